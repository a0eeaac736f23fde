// A new player follows the guided tutorial from the welcome to the first planter by taps alone, on the real start
// scene, screens and valley, driven by the playtest on its virtual clock: the guide's next button, taps on the plot
// and the belt, and the buttons each step lifts through the guide's dimmer.
#include "tools/playtest/Playtest.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TutorialScenarioTest : ::testing::Test {
    void SetUp() override { Launch(1280, 800); }
    void TearDown() override {
        playtest.reset();
        fs::remove_all(folder);
    }
    void Launch(int width, int height) {
        playtest.reset();
        folder = fs::path(::testing::TempDir()) / ("tutorial-" + std::to_string(width));
        fs::remove_all(folder);
        PlaytestOptions options;
        options.saveDir = folder / "save";
        options.assets = SUNPRESS_SOURCE_DIR "/assets";
        options.width = width;
        options.height = height;
        Game::SetStartScene(nullptr); // the game's own start scene
        std::string error;
        playtest = Playtest::Start(options, "", &error);
        ASSERT_TRUE(playtest) << error;
    }

    Json Do(std::string_view command) {
        const std::string line = playtest->Execute(command);
        auto answer = ParseJson(line);
        EXPECT_TRUE(answer) << line;
        return answer ? *answer : Json::object();
    }
    // Fails the test with the driver's reason.
    bool Ok(std::string_view command) {
        Json answer = Do(command);
        const bool ok = answer.value("ok", false);
        EXPECT_TRUE(ok) << command << ": " << answer.value("error", std::string());
        return ok;
    }
    int Step() {
        Json answer = Do("get TutorialData");
        if (!answer.contains("value") || !answer["value"].is_string()) return -1;
        auto record = ParseJson(answer["value"].get<std::string>());
        return record ? record->value("CurrentStep", -1) : -1;
    }
    // Plays on, a quarter of a second at a time, until the step is on show with the guide speaking (after its start
    // delay), or, for no step, until the guide has gone.
    bool WaitForStep(int step, double seconds) {
        auto reached = [&] { return Step() == step && Shows("Screen_Tutorial") == (step != 0); };
        for (double t = 0; t < seconds; t += 0.25) {
            if (reached()) return true;
            playtest->Execute("wait 0.25");
        }
        return reached();
    }
    bool Shows(std::string_view screen) {
        Json answer = Do("look");
        for (const auto& [layer, screens] : answer["screens"].items())
            for (const auto& name : screens)
                if (name.get<std::string>().starts_with(screen)) return true;
        return false;
    }
    // The steps about dozing drivers come whenever a driver first falls asleep: the player follows them and plays on.
    bool FollowDriverSteps() {
        const int step = Step();
        if (step < 23 || step > 25 || !Shows("Screen_Tutorial")) return false;
        playtest->Execute("wait 0.6");
        if (step == 23) return Ok("press CompleteTutorial");
        return Ok(step == 24 ? "press WakeButton" : "press WakeUp");
    }
    // Plays on until the step is on show, through the drivers' steps.
    bool PlayOnUntil(int step, double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            if (WaitForStep(step, 0)) return true;
            if (!FollowDriverSteps()) playtest->Execute("wait 0.5");
        }
        return WaitForStep(step, 0);
    }
    // The guide's next button, once its bubble has popped in.
    bool Next() {
        playtest->Execute("wait 0.6");
        return Ok("press CompleteTutorial");
    }
    // Presses until the step moves on; false when it has not after that many presses.
    bool PressUntilPast(std::string_view button, int step, int presses) {
        for (int i = 0; i < presses && Step() == step; ++i) {
            playtest->Execute("wait 0.3");
            if (!Ok("press " + std::string(button))) return false;
        }
        return Step() != step;
    }

    fs::path folder;
    std::unique_ptr<Playtest> playtest;
};

} // namespace

TEST_F(TutorialScenarioTest, ANewPlayerFollowsTheGuideToTheFirstPlanterByTapsAlone) {
    ASSERT_TRUE(WaitForStep(1, 15)) << "the welcome never came";
    // What the player taps for each step the guide shows. The steps come in the order the valley calls for them: the
    // plot may run bare, or a driver doze off, before the belt is grand enough for the press.
    auto actionFor = [](int step) -> std::string {
        switch (step) {
        case 5:
        case 15:
            return "touch Vineyard_1";
        case 6:
        case 9:
        case 16:
            return "press Button"; // the hire or buy button the step lifts; every other one lies under the dimmer
        case 8:
        case 13:
            return "press Structure";
        case 11:
            return "touch SortAndCleanMachine_1";
        case 12:
            return "press Upgrade";
        case 14:
            return "press Build";
        case 24:
            return "press WakeButton";
        case 25:
            return "press WakeUp";
        default:
            return "press CompleteTutorial";
        }
    };
    // The press's steps (13 and 14) wait for the belt at level 25, longer than this run plays; the rest of the first
    // seventeen are all here.
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17};
    auto allDone = [&] {
        auto record = ParseJson(Do("get TutorialData").value("value", std::string("{}")));
        if (!record) return false;
        const auto& done = (*record)["Completed"];
        return std::all_of(expected.begin(), expected.end(),
                           [&](int step) { return std::find(done.begin(), done.end(), step) != done.end(); });
    };
    std::vector<int> seen;
    for (int round = 0; round < 4800 && !allDone(); ++round) {
        const int step = Step();
        if (step != 0 && Shows("Screen_Tutorial")) {
            if (seen.empty() || seen.back() != step) seen.push_back(step);
            playtest->Execute("wait 0.6");
            ASSERT_TRUE(Ok(actionFor(step))) << "at step " << step;
            playtest->Execute("wait 0.3");
            continue;
        }
        // Between steps the player wakes a dozing driver and, once the guide has shown the belt's upgrades, keeps
        // upgrading it as the coins come in.
        playtest->Execute("wait 0.5");
        if (std::find(seen.begin(), seen.end(), 12) == seen.end()) {
            playtest->Execute("press WakeButton");
            continue;
        }
        if (round % 10 == 9) playtest->Execute("press ClosePopup_MachineInfoView");
        if (Do("press Upgrade").value("ok", false)) continue;
        playtest->Execute("press WakeButton");
        playtest->Execute("touch SortAndCleanMachine_1");
    }
    std::string order;
    for (int step : seen)
        order += std::to_string(step) + " ";
    EXPECT_TRUE(allDone()) << "steps shown: " << order;
    for (int step : expected)
        EXPECT_NE(std::find(seen.begin(), seen.end(), step), seen.end()) << step << " was never shown; " << order;
    const std::string stats = playtest->Execute("stats");
    EXPECT_NE(stats.find("\"errors\":0"), std::string::npos) << stats;
}

// The guide over the real valley at the three sizes, for a person to look at: the welcome, and a step that waits for
// a tap on the world. Only with SUNPRESS_SHOT_DIR set.
TEST_F(TutorialScenarioTest, TheGuideOverTheValleyAtEverySize) {
    const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set SUNPRESS_SHOT_DIR to look at the pictures";
    for (auto [width, height] : {std::pair{1280, 800}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Launch(width, height);
        ASSERT_TRUE(WaitForStep(1, 15));
        playtest->Execute("wait 0.6");
        const std::string size = std::to_string(width);
        Ok("shot " + std::string(dir) + "/valley-welcome-" + size + ".png");
        for (int step = 1; step <= 4; ++step)
            ASSERT_TRUE(Next());
        playtest->Execute("wait 0.6");
        Ok("shot " + std::string(dir) + "/valley-plot-" + size + ".png");
        Json look = Do("look");
        for (const auto& label : look["texts"])
            EXPECT_FALSE(label.value("clipped", false)) << size << ": " << label.value("text", std::string());
    }
}
