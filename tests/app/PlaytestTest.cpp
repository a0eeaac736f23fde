/*
 * Each test starts a real game through Playtest, sends it text commands and checks both the
 * one-line JSON answers and what the game felt. The fixture gives the test an empty scene and a
 * save folder named after it, and Answer is the way in for nearly every command. Effects are
 * watched from inside the game: scene systems record input, subscriptions record application
 * events and button clicks, and DriverHooks supplies world objects. The start scene and the hooks
 * are static, so they outlive one game and have to be put back before the next test.
 */
#include "tools/playtest/Playtest.h"
#include "engine/base/Input.h"
#include "engine/base/Store.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/host/DriverHooks.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct PlaytestTest : ::testing::Test {
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("playtest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed may have left a save here, and the game would start from it. A
        // folder that does not exist is no error.
        fs::remove_all(folder);
        options.saveDir = folder / "save";
        options.assets = SUNPRESS_SOURCE_DIR "/assets";
        Game::SetStartScene([](Scene&) {}); // each test builds what it needs
        std::string error;
        playtest = Playtest::Start(options, "", &error);
        // A fatal failure here skips the test body but still runs TearDown, where resetting an
        // empty pointer does nothing.
        ASSERT_TRUE(playtest) << error;
    }
    void TearDown() override {
        // The game goes before its folder, so nothing is still using the save when the files are
        // deleted.
        playtest.reset();
        Game::SetStartScene(nullptr);
        fs::remove_all(folder);
    }

    // Runs one command and parses its answer, checking that it is a single line holding an object
    // with "ok". These are soft checks: an unreadable line comes back as a null Json, whose "ok"
    // then equals neither true nor false, so the caller's comparison fails as well.
    Json Answer(std::string_view command) {
        std::string line = playtest->Execute(command);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        auto answer = ParseJson(line);
        EXPECT_TRUE(answer && answer->is_object() && answer->contains("ok")) << line;
        return answer ? *answer : Json();
    }
    Scene& GetScene() { return playtest->GetGame().GetScene(); }

    fs::path folder;
    PlaytestOptions options;
    std::unique_ptr<Playtest> playtest;
};
} // namespace

TEST_F(PlaytestTest, EveryCommandGetsOneLineAndBadOnesSayWhy) {
    struct Case {
        const char* command;
        const char* error; // null when it succeeds
    };
    // The cases run in this order against one game, so a refused command must leave it able to
    // take the next. The tap at 1280 marks the edge: the screen is 1280 wide, so x may be at most
    // just below that.
    const Case cases[] = {
        {"wait 0.5", nullptr},
        {"wait", "expects S"},
        {"wait -1", "negative"},
        {"wait soon", "not a number"},
        {"wait 1 2", "unexpected 2"},
        {"tap 10 10", nullptr},
        {"tap 10", "expects Y"},
        {"tap 1280 5", "off the screen"},
        {"hold 5 5 0.2", nullptr},
        {"drag 10 10 200 300", nullptr},
        {"drag 10 10 2000 300", "leaves the screen"},
        {"pinch 100", nullptr},
        {"pinch -300", "meet"},
        {"wheel -2", nullptr},
        {"back", nullptr},
        {"back twice", "unexpected"},
        {"type Hello there", nullptr},
        {"type", "expects TEXT"},
        {"away 60", nullptr},
        {"monkey 2", nullptr},
        {"monkey", "expects S"},
        {"get", "expects KEY"},
        {"press Nothing", "no reachable button"},
        {"stats now", "unexpected"},
        {"juggle 3", "unknown command: juggle"},
        {"", "no command"},
    };
    for (const Case& c : cases) {
        Json answer = Answer(c.command);
        EXPECT_EQ(answer["ok"], c.error == nullptr) << c.command << ": " << answer.dump();
        if (!c.error) continue;
        // Only a fragment of the message is compared, so the wording around it may change. A
        // missing "error" reads as an empty string and fails.
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos) << answer.dump();
    }
}

TEST_F(PlaytestTest, InputGoesThroughTheQueueAFrameAtATime) {
    // Each frame's input, written as a finger would feel it.
    std::vector<std::string> frames;
    GetScene().AddSystem(FrameStage::Updates, [&] {
        std::string frame;
        // The order of these checks fixes the order of words in a frame's string, which the
        // expected values below rely on.
        if (Input::PrimaryPressedThisFrame()) frame += "press ";
        if (Input::PrimaryReleasedThisFrame()) frame += "release ";
        if (Input::TouchCount() == 2) frame += "two ";
        if (Input::WheelDelta() != 0) frame += "wheel ";
        if (Input::BackPressed()) frame += "back ";
        frame += Input::TextTyped();
        // Quiet frames are dropped, so the expected lists do not depend on how many a command
        // runs. A press and release within one frame would still show, as the single entry "press
        // release ".
        if (!frame.empty()) frames.push_back(frame);
    });
    struct Case {
        const char* command;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"tap 100 200", {"press ", "release "}},
        {"wheel 1", {"wheel "}},
        {"back", {"back "}},
        {"type hi", {"hi"}},
    };
    for (const Case& c : cases) {
        frames.clear();
        EXPECT_EQ(Answer(c.command)["ok"], true) << c.command;
        EXPECT_EQ(frames, c.frames) << c.command;
    }
    // The wheel, back and type commands came after the tap and must not have moved the pointer
    // from where it was.
    EXPECT_EQ(Input::PrimaryPosition(), glm::vec2(100, 200));

    frames.clear();
    Answer("pinch 100");
    // Fatal, because front and back need a non-empty list. Three entries mean at least one frame
    // with both fingers down between landing and lifting.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.front(), "press two ") << "both fingers land together";
    EXPECT_EQ(frames.back(), "release two ");
}

TEST_F(PlaytestTest, AwayGoesToTheBackgroundWhileTheClockMovesOn) {
    std::vector<std::string> raised;
    auto focus = Application::FocusChanged.Subscribe([&](bool f) { raised.push_back(f ? "focus" : "no focus"); });
    auto pause = Application::PauseChanged.Subscribe([&](bool p) { raised.push_back(p ? "pause" : "resume"); });
    Answer("wait 1");
    const int64_t before = Time::NowUtcTicks();
    EXPECT_EQ(Answer("away 3600")["ok"], true);
    // The events nest: focus is lost before the pause and returns after the resume.
    EXPECT_EQ(raised, (std::vector<std::string>{"no focus", "pause", "resume", "focus"}));
    EXPECT_GE(Time::NowUtcTicks() - before, 3600 * ticks::PerSecond);
    // The clock must jump the whole 3600 seconds, while the command's own frames may add less than
    // one second.
    EXPECT_LT(Time::NowUtcTicks() - before, 3601 * ticks::PerSecond);
}

TEST_F(PlaytestTest, StatsCountSinceTheyWereLastAsked) {
    Answer("wait 1");
    Json first = Answer("stats");
    EXPECT_GE(first["frames"].get<int>(), 60);
    EXPECT_EQ(first["nodes"], GetScene().NodeCount());
    EXPECT_TRUE(first["errors"].is_number());
    EXPECT_GT(first["frame_us"]["max"].get<double>(), 0);
    EXPECT_LE(first["frame_us"]["median"].get<double>(), first["frame_us"]["p99"].get<double>());
    Json second = Answer("stats");
    // The frame count is a running total that asking does not clear, and equal values also show
    // that stats runs no frame itself. The timings do start afresh, hence the maximum of 0 below.
    EXPECT_EQ(second["frames"], first["frames"]);
    EXPECT_EQ(second["frame_us"]["max"], 0) << "no frames since the last time";
}

TEST_F(PlaytestTest, LookListsObjectsThroughTheWorldsHook) {
    Json bare = Answer("look");
    for (const char* key : {"screens", "texts", "buttons", "objects"})
        EXPECT_TRUE(bare.contains(key)) << key;
    EXPECT_TRUE(bare["objects"].empty());
    DriverHooks::Objects = [] { return std::vector<TappableObject>{{"Crusher", {640, 400}}}; };
    Json hooked = Answer("look");
    // Cleared before the checks, so the hook cannot reach a later test even if one of them fails.
    DriverHooks::Objects = nullptr;
    EXPECT_EQ(hooked["objects"], Json::parse(R"([{"id": "Crusher", "point": [640.0, 400.0]}])"));
}

TEST_F(PlaytestTest, TouchTapsAWorldObjectWhereItShows) {
    std::vector<glm::vec2> pressed;
    GetScene().AddSystem(FrameStage::Updates, [&] {
        if (Input::PrimaryPressedThisFrame()) pressed.push_back(Input::PrimaryPosition());
    });
    DriverHooks::Objects = [] { return std::vector<TappableObject>{{"Crusher", {640, 400}}}; };
    Json touched = Answer("touch Crusher");
    Json missing = Answer("touch Boiler");
    DriverHooks::Objects = nullptr;
    EXPECT_TRUE(touched["ok"]) << touched;
    // Compared after both commands, so a tap made by the refused touch would show up as a second
    // entry.
    EXPECT_EQ(pressed, std::vector<glm::vec2>{glm::vec2(640, 400)});
    EXPECT_FALSE(missing["ok"]);
    EXPECT_NE(missing["error"].get<std::string>().find("Boiler"), std::string::npos);
}

TEST_F(PlaytestTest, PlayRunsTheGameForItsTimeAndReadsOnlyAds) {
    const int64_t before = playtest->Frames();
    EXPECT_TRUE(Answer("play 2")["ok"]);
    // Two seconds at 60 frames each make 120; one fewer is allowed for rounding.
    EXPECT_GE(playtest->Frames() - before, 119);
    EXPECT_TRUE(Answer("play 1 ads")["ok"]);
    EXPECT_FALSE(Answer("play 1 fast")["ok"]);
}

TEST_F(PlaytestTest, PressTapsTheFirstReachableButtonByNameOrEvent) {
    Scene& scene = GetScene();
    auto canvas = [&](const char* name, int order) -> Node& {
        Node& node = scene.CreateNode(name);
        node.SetLayer(Layers::UI);
        node.AddComponent<Canvas>().SortOrder = order;
        return node;
    };
    auto box = [&](const char* name, Node& parent, glm::vec2 at) -> Node& {
        Node& node = scene.CreateNode(name, &parent);
        auto& rect = node.AddComponent<RectTransform>();
        rect.AnchoredPosition = at;
        rect.SizeDelta = {200, 100};
        node.AddComponent<RoundedBox>();
        return node;
    };
    Node& hud = canvas("Hud", 0);
    Button& covered = box("Buy", hud, {-300, 0}).AddComponent<Button>();
    covered.Events = {"BuyCrusher"};
    Button& open = box("Buy", hud, {300, 0}).AddComponent<Button>();
    // Same place and size as the first Buy button, but on a canvas with sort order 10 against 0,
    // so it covers that button completely and leaves the one at x 300 free.
    box("Panel", canvas("Popup", 10), {-300, 0});
    int coveredClicks = 0, openClicks = 0;
    auto a = covered.OnClick.Subscribe([&] { ++coveredClicks; });
    auto b = open.OnClick.Subscribe([&] { ++openClicks; });
    Answer("wait 0.1");

    Json look = Answer("look");
    EXPECT_EQ(look["screens"], Json::parse(R"({"UI": ["Hud", "Popup"]})"));
    ASSERT_EQ(look["buttons"].size(), 2u) << look.dump();
    EXPECT_EQ(look["buttons"][0]["event"], "BuyCrusher");
    EXPECT_EQ(look["buttons"][0]["reachable"], false);
    EXPECT_EQ(look["buttons"][1]["reachable"], true);
    // The rect is left, top, width and height in screen pixels. From the screen's centre at (640,
    // 400), left is 640 + 300 - 100 = 840 and top is 400 - 50 = 350.
    EXPECT_EQ(look["buttons"][1]["rect"], Json::parse("[840.0, 350.0, 200.0, 100.0]"));

    // Both buttons answer to this name and the covered one is listed first, so a click on the open
    // one shows that unreachable matches are passed over.
    EXPECT_EQ(Answer("press Buy")["ok"], true);
    EXPECT_EQ(openClicks, 1);
    EXPECT_EQ(Answer("press BuyCrusher")["ok"], false) << "the panel covers it";
    EXPECT_EQ(coveredClicks, 0);
}

TEST_F(PlaytestTest, EndOfInputQuitsAndCommitsAfterTheQuitHandlers) {
    playtest->GetGame().GetStore().Set("greeting", "hello");
    // Written only while quitting, so finding it on disk later proves that the commit comes after
    // the handlers.
    auto quitting = Application::Quitting.Subscribe([&] { playtest->GetGame().GetStore().Set("farewell", "bye"); });
    // Four lines go in and three answers come out: Serve skips the blank one, although Execute
    // answers an empty command with an error. The end of the stream then quits the game.
    std::istringstream in("get greeting\n\nget nothing\nwait 0.1\n");
    std::ostringstream out;
    playtest->Serve(in, out);
    EXPECT_EQ(out.str(), "{\"ok\":true,\"value\":\"hello\"}\n"
                         "{\"ok\":true,\"value\":null}\n"
                         "{\"ok\":true}\n");
    EXPECT_TRUE(playtest->Finished());
    EXPECT_EQ(Answer("wait 1")["error"], "the game has quit");
    // The game has to let go of its store before the same folder is opened again; what is read
    // below comes from disk.
    playtest.reset();

    std::string error;
    auto store = Store::Open(folder / "save", &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->Get("farewell"), "bye");
}

TEST_F(PlaytestTest, ShotDrawsOffscreenToAPicture) {
    const fs::path file = folder / "shot.png";
    Json answer = Answer("shot " + file.string());
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_TRUE(answer["draw_calls"].is_number());
    EXPECT_TRUE(answer["triangles"].is_number());
    Image picture = Image::Load(file.string());
    EXPECT_EQ(picture.width, options.width);
    EXPECT_EQ(picture.height, options.height);
    // The parent folder does not exist, and the command must report the failed write instead of
    // claiming a picture.
    EXPECT_EQ(Answer("shot " + (folder / "missing" / "shot.png").string())["ok"], false);
}
