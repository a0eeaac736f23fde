// The main screen over a stand-in world, under the top bar, with every feature button unlocked, three real missions
// in the strip (one of them done) and a driver asleep, at the design size, at 4:3 and at the widest screen, with no
// label clipped. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "MainHudFixture.h"

#include "engine/base/Log.h"
#include "game/model/MissionData.h"
#include "game/model/OrderData.h"
#include "game/services/progression/MissionManager.h"

#include <string>
#include <vector>

using Quillon::UserData;

namespace {
struct MainGameShotsTest : MainHudFixture {
    MainGameShotsTest() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
        AddStandInWorld();
    }
    ~MainGameShotsTest() override { Log::SetSink({}); }

    std::vector<std::string> problems;
};
} // namespace

TEST_F(MainGameShotsTest, TheHudWithMissionsUnderWay) {
    REQUIRE_GL();
    MissionManager::Instance().Init();
    auto& missions = *UserData::MissionData.Value();
    missions.IsUnlockMissionListButton = true;
    auto first = missions.CurrentMissions.begin();
    first->second.CurrentAmount = first->second.RequireAmount;
    std::next(first)->second.CurrentAmount = std::next(first)->second.RequireAmount / 2;
    UserData::MissionData.Raise();
    // The lessons on the way are behind the player, so that no step starts over the picture.
    PassUpTo(TutorialStep::WakeDriverSecond1);
    CoinManager::Instance().AddIncome(48250, false);
    MainGameView& view = Open();
    view.CheckSleepVehicles(1);
    RunFor(0.5f);
    ShootAtEverySize("maingame", 0.2f);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Every icon of the right-hand column at once, as when all the offers run together on a map with a seaport.
TEST_F(MainGameShotsTest, TheHudAtItsBusiest) {
    REQUIRE_GL();
    PassUpTo(TutorialStep::WakeDriverSecond1);
    MainGameView& view = Open();
    for (const char* path : {"SafeArea/Right/Column", "SafeArea/Right/Offers"}) {
        Node* column = view.GetNode().Find(path);
        ASSERT_TRUE(column) << path;
        for (Node* icon : column->Children())
            icon->SetActive(true);
    }
    view.NotiSeaport->SetActive(true);
    // A delivery just begun while the next customers count down: its truck and bar stack over the countdown.
    auto& orders = *UserData::OrderData.Value();
    orders.CooldownTime = 42;
    orders.OrdersInDelivery = {Quillon::Order::Make(Quillon::OrderBy::Random, ProductType::Product_3, 4)};
    UserData::OrderData.Raise();
    RunFor(0.5f);
    ShootAtEverySize("maingame-busy", 0.2f);
    EXPECT_TRUE(problems.empty()) << problems.front();
}
