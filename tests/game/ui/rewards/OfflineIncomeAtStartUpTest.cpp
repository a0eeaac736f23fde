// The offline income in the running game: the real start scene over a save left 45 minutes ago opens the income
// screen once the main screen is up; the valley's own focus-loss save keeps the leaving time while it is shown; and
// after it is collected, going away for five minutes and coming back opens it again. It and the tutorial's lessons
// take turns: neither opens over the other.
#include "../../../framework/core/TestStoreFolder.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Lifetime.h"
#include "framework/core/SystemInstall.h"
#include "framework/ui/ViewManager.h"
#include "game/model/UserData.h"
#include "game/platform/InstallPlatform.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/GameScreenPort.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/rewards/Screen_OfflineRewardView.h"
#include "game/world/map/Map.h"
#include "game/world/map/MapWorldPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using Quillon::UserData;
using Quillon::UI::ViewLayerType;

namespace {
struct OfflineIncomeAtStartUpTest : ::testing::Test, TestStoreFolder {
    void SetUp() override {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        AssetCache::Clear();
        Quillon::Lifetime::TeardownAll();
        Screen::SetSize(1280, 800);
        Input::Clear();
        Application::Reset();
        int64_t noon = 0;
        ticks::ParseIso("2026-01-05T12:00:00", noon);
        clock = std::make_shared<VirtualClock>(noon);
        Time::InstallClock(clock);
        Time::Reset();
        MakeStoreFolder("offline-startup");
        OpenStore();
        ASSERT_TRUE(store);
        // A player past the tutorial (but for the lesson left waiting) whose first map earns 100 coins a minute,
        // gone for 45 minutes.
        std::string completed;
        for (int step = 1; step <= 51; ++step)
            if (step != static_cast<int>(waiting)) completed += (completed.empty() ? "" : ",") + std::to_string(step);
        const std::string queue = waiting == TutorialStep::None ? "" : std::to_string(static_cast<int>(waiting));
        store->Set("UserId", "3f0e2a61-7d4b-4c55-9a1e-5b2c8d9e0f11");
        store->Set("TutorialData", R"({"Completed":[)" + completed + R"(],"WaitingSteps":[)" + queue + "]}");
        store->Set("MapId", "Map_1");
        store->Set("MapData", R"({"Owner":{"Map_1":{"MapId":1,"TotalCoin":500,"CoinPerMin":100}}})");
        store->Set("LastOnlineTime", std::to_string(noon - 45 * ticks::PerMinute));
        scene = std::make_unique<Scene>();
        ::UISystem::Install(*scene);
        AnimationSystems::Install(*scene);
        Quillon::SystemInstall::Boot(*scene, *store);
        InstallPlatform(*scene);
        MapWorldPort::Install();
        GameScreenPort::Install();
        Instantiate("Scenes/Main");
    }
    void TearDown() override {
        scene.reset();
        Map::SetInstance(nullptr);
        Quillon::Lifetime::TeardownAll();
        RemoveStoreFolder();
        Application::Reset();
        Time::InstallClock(std::make_shared<SystemClock>());
    }

    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            Input::BeginFrame();
            scene->RunFrame(1.0f / 60);
        }
        return done();
    }
    // To the back and in front again, the clock moved on meanwhile; the frame between reads the new time.
    void Away(double seconds) {
        Application::FocusChanged.Notify(false);
        clock->Advance(seconds);
        RunUntil([] { return false; }, 1.0f / 60);
        Application::FocusChanged.Notify(true);
    }
    static Screen_OfflineRewardView* Shown() { return Screen_OfflineRewardView::Find(ViewLayerType::Highest); }
    void Press(const std::string& name) {
        glm::vec2 at{-1};
        for (auto& button : ::UISystem::Buttons(*scene))
            if ((button.name == name || std::ranges::find(button.events, name) != button.events.end()) &&
                button.reachable)
                at = {button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2};
        ASSERT_GE(at.x, 0) << "no reachable " << name;
        for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            InputEvent tap;
            tap.kind = kind;
            tap.position = at;
            Input::Queue(tap);
            RunUntil([] { return false; }, 1.0f / 60);
        }
    }

    static TutorialStep Lesson() { return TutorialManager::Instance().CurrentStep(); }

    // A lesson queued in the save, or none.
    TutorialStep waiting = TutorialStep::None;
    std::shared_ptr<VirtualClock> clock;
    std::unique_ptr<Scene> scene;
};

// The orders lesson waits in the save: it starts as soon as the main screen is free.
struct OfflineIncomeWithALessonTest : OfflineIncomeAtStartUpTest {
    void SetUp() override {
        waiting = TutorialStep::GetOrder;
        OfflineIncomeAtStartUpTest::SetUp();
    }
};
} // namespace

TEST_F(OfflineIncomeAtStartUpTest, TheIncomeOpensAfterStartUpIsKeptWhileShownAndComesBackAfterTimeAway) {
    ASSERT_TRUE(RunUntil([] { return MainGameView::Find(ViewLayerType::Main) != nullptr; }, 20));
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }, 1.0f)) << "no income screen after start-up";
    const double reward = Shown()->RewardCoinOffline();
    EXPECT_GT(reward, 0);
    EXPECT_NE(Shown()->_incomeLimitDesc->Value.find("away for 0H 45M"), std::string::npos)
        << Shown()->_incomeLimitDesc->Value;

    // Going to the back while it is shown: the valley saves, but the leaving time stays.
    const int64_t left = UserData::LastOnlineTime.Value();
    Away(10);
    RunUntil([] { return false; }, 1.0f);
    EXPECT_EQ(UserData::LastOnlineTime.Value(), left);
    EXPECT_EQ(Quillon::UI::ViewManager::Instance()->GetViewCount(ViewLayerType::Highest), 1);

    const double coins = CoinManager::Instance().TotalCoin();
    Press("Continue");
    RunUntil([] { return Shown() == nullptr; }, 1.0f);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), coins + reward);

    Away(5 * 60);
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }, 1.0f)) << "coming back did not offer the income";
    EXPECT_NE(Shown()->_incomeLimitDesc->Value.find("away for 0H 5M"), std::string::npos)
        << Shown()->_incomeLimitDesc->Value;
}

TEST_F(OfflineIncomeWithALessonTest, TheIncomeAndALessonTakeTurns) {
    ASSERT_TRUE(RunUntil([] { return MainGameView::Find(ViewLayerType::Main) != nullptr; }, 20));
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }, 1.0f)) << "no income screen after start-up";
    RunUntil([] { return false; }, 2.0f);
    EXPECT_EQ(Lesson(), TutorialStep::None) << "the waiting lesson started under the income screen";

    Press("Continue");
    ASSERT_TRUE(RunUntil([] { return Lesson() == TutorialStep::GetOrder; }, 2.0f)) << "the lesson never came";
    RunUntil([] { return false; }, 1.5f);

    // Back after a while in the middle of the lesson: the income waits until the lesson's step is done.
    Away(5 * 60);
    RunUntil([] { return false; }, 2.0f);
    EXPECT_EQ(Shown(), nullptr) << "the income screen opened over the lesson";
    EXPECT_EQ(Lesson(), TutorialStep::GetOrder);
    Press("Order");
    EXPECT_EQ(Lesson(), TutorialStep::None);
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }, 1.0f)) << "the income was lost to the lesson";
    EXPECT_NE(Shown()->_incomeLimitDesc->Value.find("away for 0H 5M"), std::string::npos)
        << Shown()->_incomeLimitDesc->Value;
}
