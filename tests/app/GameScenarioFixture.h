#pragma once
// The real game, its start scene, assets and store, driven through the playtest driver on a folder of the test's own:
// started and started again as a player would, its save edited while it is closed, and asked what the store holds.
#include "tools/playtest/Playtest.h"

#include "engine/base/Json.h"
#include "engine/base/Store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct GameScenarioFixture : ::testing::Test {
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            std::filesystem::path(::testing::TempDir()) / (std::string(test->test_suite_name()) + "-" + test->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        playtest.reset();
        std::filesystem::remove_all(folder);
    }

    // Starts the game on the test's folder: the first time a new player, later the same player again.
    void Start() {
        playtest.reset();
        PlaytestOptions options;
        options.saveDir = folder / "save";
        options.assets = SUNPRESS_SOURCE_DIR "/assets";
        options.frame = frame;
        if (!clock.empty()) options.clock = clock;
        Game::SetStartScene(nullptr); // the game's own start scene
        std::string error;
        playtest = Playtest::Start(options, "", &error);
        ASSERT_TRUE(playtest) << error;
    }
    // With the game closed, the save is changed as the edit says; then the game starts again.
    void EditSave(const std::function<void(Store&)>& edit) {
        playtest.reset();
        std::string error;
        auto store = Store::Open(folder / "save", &error);
        ASSERT_TRUE(store) << error;
        edit(*store);
        store->Commit();
        store.reset();
        Start();
    }
    // The tutorial record of a player who has done every step up to the one given, with nothing else pending.
    static std::string TutorialDoneTo(int lastStep) {
        std::string completed;
        for (int step = 1; step <= lastStep; ++step)
            completed += (step > 1 ? "," : "") + std::to_string(step);
        return R"({"CurrentStep":0,"NonBlockingSteps":[],"WaitingSteps":[],"Completed":[)" + completed +
               R"(],"HireWorkerAttributeRemainingTime":0})";
    }
    // A record of a closed store, or an empty object.
    static Json Read(Store& store, std::string_view key) {
        auto text = store.Get(key);
        auto record = text ? ParseJson(*text) : std::nullopt;
        return record ? *record : Json::object();
    }

    // One command; a refusal fails the test.
    Json Do(std::string_view command) {
        if (!playtest) {
            ADD_FAILURE() << command << ": the game is not running";
            return Json::object();
        }
        const std::string line = playtest->Execute(command);
        auto answer = ParseJson(line);
        EXPECT_TRUE(answer && answer->value("ok", false)) << command << ": " << line;
        return answer ? *answer : Json::object();
    }
    bool Play(double seconds) { return Do("play " + std::to_string(seconds)).value("ok", false); }
    // A record of the running game's store, or an empty object.
    Json Record(std::string_view key) {
        const std::string text = Text(key);
        auto record = text.empty() ? std::nullopt : ParseJson(text);
        return record ? *record : Json::object();
    }
    // Whether a screen whose asset name starts so is up, on any layer.
    bool Shows(const std::string& screen) {
        const Json answer = Do("look");
        for (const auto& [layer, screens] : answer["screens"].items())
            for (const auto& name : screens)
                if (name.get<std::string>().starts_with(screen)) return true;
        return false;
    }
    // A key's text as stored, or "" when it is not.
    std::string Text(std::string_view key) {
        Json answer = Do("get " + std::string(key));
        return answer.contains("value") && answer["value"].is_string() ? answer["value"].get<std::string>() : "";
    }

    // The frame the game runs at; set before Start.
    double frame = 1.0 / 30;
    // The local time at the next start, as the playtest's clock takes it; the playtest's own default when empty.
    std::string clock;
    std::filesystem::path folder;
    std::unique_ptr<Playtest> playtest;
};
