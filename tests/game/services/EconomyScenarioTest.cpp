// A new player's way through the economy with no world and no screens, in the order a player would take it: the first
// map, earning, building, upgrading and evolving, a worker hired, a manager card collected, unlocked and levelled, a
// chest, orders, missions and battle-pass levels, and the move to the next map. At each restart every saved key reads
// back exactly as it was written.
#include "production/ProductionTestSupport.h"

#include "engine/scene/Scene.h"
#include "framework/core/AppSettings.h"
#include "framework/core/UserContext.h"
#include "game/model/UserMachineData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/MapService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/rewards/ChestService.h"

#include <cmath>
#include <map>
#include <optional>

using Quillon::UserData;

namespace {
// Every saved key in its stored form; nothing for a null text or record.
using SaveImage = std::map<std::string, std::optional<std::string>>;

std::vector<int> Current() {
    std::vector<int> ids;
    for (const auto& [id, mission] : UserData::MissionData.Value()->CurrentMissions)
        ids.push_back(id);
    return ids;
}
} // namespace

class EconomyScenarioTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // The story's missions: build the press, hire, a manager at level 2, two orders, the second map, and one
        // that lasts.
        Sheet("ConfigMission", "ID\tType\tRequireID\tAmount\tRewardType\tRewardAmount\tRewardID\tActive\n"
                               "1\t2\tpress\t1\t7\t1\tPremium\ttrue\n"
                               "2\t4\t\t1\t1\t5\t\ttrue\n"
                               "3\t8\t2\t1\t2\t20\t\ttrue\n"
                               "4\t3\t\t2\t3\t5\t\ttrue\n"
                               "5\t13\t2\t1\t2\t15\t\ttrue\n"
                               "6\t6\t\t1000000\t2\t1\t\ttrue\n");
        // Four press-manager cards, nothing else.
        Sheet("ConfigChest", "ID\tChestType\tCost\tCardTypeAmountRandomRange\tCardIDRandomRange\t"
                             "CardAmountRandomRange\tCardValue\tStarRandomRange\tCoin\tMaxRewardSlotAmount\n"
                             "Premium\t1\t50\t1;1\tMng_Press\t4;4\t4\t\t0\t1\n");
        Sheet("ConfigBattlePassReward", "Level\tFreeReward\tPremiumReward\n"
                                        "1\tGem|10\tStar|5\n"
                                        "2\tStar|10\tGem|20\n"
                                        "-1\tGem|1\tGem|2\n");
        // The login, the first order and a manager upgrade make 550 EXP; every order adds 1 of its own.
        Sheet("ConfigBattlePassMission", "ID\tType\tSubField1\tAmount\tDailyCount\tBPExp\n"
                                         "1\t1\t\t1\t1\t100\n"
                                         "2\t9\t\t1\t1\t400\n"
                                         "3\t11\t\t1\t1\t50\n");
        // Every offer asks for two units, for 3 stars and the goods' value.
        Sheet("ConfigOrder", "ID\tOrderSize\tRewardCoinCoefficientRange\tRewardBizPoint\tLowProductivityThreshold\t"
                             "LargeLowProductivityThreshold\tProductivityThresholdIsZero\n"
                             "1\t0\t1;1\t3\t0\t2;2\t2;2\n");
        Sheet("ConfigAvatar", "ID\tAvatarType\tChat\tChatReject\n"
                              "c1\t0\thi\tbye\n"
                              "c2\t0\t\t\n"
                              "c3\t0\t\t\n");
        Sheet("ConfigTutorial", "ID\tPriority\tNextStep\n1\t1\t0\n");
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        ProductionTest::TearDown();
        scene.reset();
    }

    // The loading screen's routine, then the map's first frame as far as the economy goes.
    void Launch() {
        LoadSave();
        if (UserData::UserId.Value().value_or("").empty()) UserData::InitFirstTimeLaunchGame();
        TutorialManager::Instance().CheckAutoPassTutorialSeaportAndUpgradeFactory();
        if (UserData::InstallVersion.Value().value_or("").empty())
            UserData::InstallVersion.Set(Quillon::AppSettings::Version);
        UserData::CurrentVersion.Set(Quillon::AppSettings::Version);
        MissionManager::Instance().Init();
        BattlePassManager::Instance().Init();
        TutorialManager::Instance().Init();
        MapManager::Instance().Init();
        MapStarts();
    }
    // What the map's start does for the orders. The warehouse holds ten units of raw juice worth 10 x 2 each.
    void MapStarts() {
        world->goods.assign(10, StoredProduct{ProductType::Product_3, 10, 2, 0});
        auto& orders = OrderService::Instance();
        orders.Init();
        orders.RegisterCooldown();
        for (const auto& order : UserData::OrderData.Value()->OrdersInDelivery)
            if (order->IsProcessing) {
                orders.OrderCommand.Execute(order);
                break;
            }
        orders.TriggerRecurringOrderCommand.Execute(NPCManagerService::Instance().IsAutomationOn("Mng_Store"));
    }
    // The game is closed (stamping the time), stays closed for a while and starts again. Every saved key must read
    // back as it was written, and the start itself must change none.
    void QuitAndRelaunch(double awaySeconds) {
        UserData::LastOnlineTime.Set(Now());
        UserData::LastOnlineTime.Raise();
        const SaveImage held = Held();
        const SaveImage stored = InStore();
        for (const auto& [key, text] : stored)
            EXPECT_EQ(text, held.at(key)) << key << " was changed without being saved";
        NextRun();
        Advance(awaySeconds);
        InstallPorts();
        Launch();
        EXPECT_EQ(InStore(), stored);
        const SaveImage back = Held();
        for (const auto& [key, text] : held)
            EXPECT_EQ(back.at(key), text) << key << " reads back otherwise";
    }

    // Frames of a tenth of a second, the clock moving with them.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock->Advance(0.1);
            scene->RunFrame(0.1f);
        }
    }

    static SaveImage Held() {
        SaveImage image;
        for (const std::string& key : UserData::Keys()) {
            Quillon::Property* property = Quillon::UserContext::Instance().Get(key);
            image[key] = !property || property->IsNull() ? std::nullopt : std::optional(property->Text());
        }
        return image;
    }
    SaveImage InStore() const {
        SaveImage image;
        for (const std::string& key : UserData::Keys())
            if (auto text = store->Get(key)) image[key] = *text;
        return image;
    }

    static Quillon::OrderData& Orders() { return *UserData::OrderData.Value(); }
    static Quillon::BattlePassData& Pass() { return *UserData::BattlePassData.Value(); }

    std::unique_ptr<Scene> scene;
};

TEST_F(EconomyScenarioTest, ANewPlayerPlaysTheFirstMapThroughToTheNextAndEverySaveReadsBack) {
    // The services are made afresh at every start, so none is held across one.
    // A new player on the first map with its start possessions.
    Launch();
    EXPECT_EQ(UserData::UserId.Value().value_or("").size(), 36u);
    EXPECT_EQ(UserData::InstallVersion.Value(), Quillon::AppSettings::Version);
    EXPECT_EQ(UserData::MapId.Value(), "map1");
    EXPECT_EQ(UserData::Gold.Value(), 30);
    EXPECT_EQ(UserData::OfflineLimit.Value(), 120);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(UserData::MachineData.Value()->Owner, (std::vector<std::string>{"belt"}));
    EXPECT_EQ(Current(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(UserData::TutorialData.Value()->WaitingSteps, std::vector<TutorialStep>{TutorialStep::Introduce});

    // The first second: the pass begins with the day's login, and the first customers come.
    Run(1);
    EXPECT_EQ(Pass().ID, 1);
    EXPECT_EQ(Pass().Exp, 100);
    ASSERT_EQ(Orders().OrdersRandom.size(), 3u);

    // Earning, building and upgrading.
    CoinManager::Instance().AddIncome(glm::vec3(0), 4000);
    MachineService::Instance().Build("press");
    EXPECT_TRUE(MachineService::Instance().IsOwned("press"));
    MachineService::Instance().Upgrade("belt");
    MachineService::Instance().Upgrade("belt");
    EXPECT_EQ(MachineService::Instance().UserMachineData("belt")->Level(), std::make_pair(3, 1));
    EXPECT_DOUBLE_EQ(Coins(), 4000 - 600 - 40 - 80);
    EXPECT_EQ(events->lines.back(), "UpgradeMachine:belt");

    // The press mission pays a chest, which holds the press manager's cards.
    ASSERT_FALSE(MissionManager::Instance().FinishMission(1).empty());
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Premium"), 1);
    ASSERT_TRUE(ChestService::Instance().OpenChest("Premium"));
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Premium"), 0);
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_Press"), 4);
    NPCManagerService::Instance().Unlock("Mng_Press");
    EXPECT_EQ(NPCManagerService::Instance().GetOwnedInfo("Mng_Press")->Level(), 1);
    EXPECT_EQ(Current(), (std::vector<int>{2, 3, 4}));

    // Evolving the press up to its first milestone, which the level-1 manager opens.
    double evolveCost = 0;
    for (int level = 1; level < 10; ++level)
        evolveCost += 100 * std::pow(1.1, level + 1);
    const double beforeEvolve = Coins();
    for (int step = 0; step < 9; ++step)
        MachineService::Instance().UpgradeEvolve("press");
    auto press = MachineService::Instance().UserMachineData("press");
    EXPECT_EQ(press->Level(), std::make_pair(1, 10));
    EXPECT_EQ(press->EvolveLevelIndex(), 0);
    EXPECT_EQ(events->lines.back(), "EvolveMachine:press");
    EXPECT_NEAR(Coins(), beforeEvolve - evolveCost, 1e-6);

    // Hiring: the second picker is free, the third costs 100.
    NPCOfVineyardService::Instance().Hire("picker");
    CoinManager::Instance().AddIncome(glm::vec3(0), 100);
    NPCOfVineyardService::Instance().Hire("picker");
    EXPECT_EQ(NPCOfVineyardService::Instance().Number("picker"), 3);
    MissionManager::Instance().FinishMission(2);
    EXPECT_EQ(UserData::Star.Value(), 5);

    // The manager to level 2 for 3 cards and 5 stars; its mission pays gems.
    NPCManagerService::Instance().Upgrade("Mng_Press");
    EXPECT_EQ(NPCManagerService::Instance().GetOwnedInfo("Mng_Press")->Level(), 2);
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_Press"), 0);
    EXPECT_EQ(UserData::Star.Value(), 0);
    MissionManager::Instance().FinishMission(3);
    EXPECT_EQ(UserData::Gem.Value(), 20);
    EXPECT_EQ(Current(), (std::vector<int>{4, 5, 6}));

    // Two orders taken from the board: the first delivered and waiting to be claimed, the second half delivered, and
    // the batch still standing.
    auto first = Orders().OrdersRandom[0];
    auto second = Orders().OrdersRandom[1];
    OrderService::Instance().AcceptOrder(first);
    OrderService::Instance().AcceptOrder(second);
    OrderService::Instance().UpdateOrderInProcess({{ProductType::Product_Packed, 0, 0, 2}});
    EXPECT_EQ(Orders().OrdersCompleted, std::vector<OrderService::OrderPtr>{first});
    EXPECT_TRUE(second->IsProcessing);
    OrderService::Instance().UpdateOrderInProcess({{ProductType::Product_Packed, 0, 0, 1}});
    EXPECT_EQ(second->ProductOrderData->Quantity, 1);
    EXPECT_EQ(Orders().OrdersRandom.size(), 3u);

    // What the machines make per minute, as the world reports it.
    CoinManager::Instance().ContributeCoin("belt", MachineService::Instance().UserMachineData("belt")->Income());
    CoinManager::Instance().ContributeCoin("press", press->Income());
    const double perMinute = CoinManager::Instance().IncomePerMin();
    EXPECT_GT(perMinute, 0);
    EXPECT_EQ(CoinManager::Instance().CurrentMapData()->CoinPerMin, perMinute);

    Run(30);
    QuitAndRelaunch(30 * 60);
    press = MachineService::Instance().UserMachineData("press");
    ASSERT_TRUE(press);
    EXPECT_EQ(press->Level(), std::make_pair(1, 10));
    EXPECT_EQ(press->EvolveLevelIndex(), 0);
    EXPECT_EQ(NPCManagerService::Instance().GetOwnedInfo("Mng_Press")->Level(), 2);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().GetOfflaneRewardInfo().Coins, perMinute * 30);

    // The delivered order is claimed, which ends the batch; the half-delivered one goes on where it stood.
    ASSERT_EQ(Orders().OrdersCompleted.size(), 1u);
    const double beforeClaim = Coins();
    OrderService::Instance().ClaimOrder(Orders().OrdersCompleted.front());
    EXPECT_EQ(UserData::Star.Value(), 3);
    EXPECT_DOUBLE_EQ(Coins(), beforeClaim + 2 * 10 * 2);
    EXPECT_TRUE(Orders().OrdersRandom.empty());
    EXPECT_EQ(Orders().CooldownTime, OrderService::BaseCooldownTimeToGetNewOrder);
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    auto resumed = Orders().OrdersInDelivery.front();
    EXPECT_TRUE(resumed->IsProcessing);
    OrderService::Instance().UpdateOrderInProcess({{ProductType::Product_Packed, 0, 0, 1}});
    ASSERT_EQ(Orders().OrdersCompleted, std::vector<OrderService::OrderPtr>{resumed});
    OrderService::Instance().ClaimOrder(resumed);
    EXPECT_TRUE(Orders().OrdersCompleted.empty());
    EXPECT_EQ(UserData::Star.Value(), 6);
    ASSERT_FALSE(MissionManager::Instance().FinishMission(4).empty());
    EXPECT_EQ(UserData::Gold.Value(), 35);

    // The day's login, the first order and the manager upgrade; the second order's mission is done for the day.
    EXPECT_EQ(Pass().Exp, 100 + 50 + 400 + 1 + 1);
    EXPECT_EQ(Pass().Level(), 2);
    BattlePassManager::Instance().ClaimReward(1, false);
    BattlePassManager::Instance().ClaimReward(2, false);
    EXPECT_EQ(UserData::Gem.Value(), 30);
    EXPECT_EQ(UserData::Star.Value(), 16);

    // A second vineyard, bought in table order.
    CoinManager::Instance().AddIncome(glm::vec3(0), 2500);
    VineyardService::Instance().BuyVineyard("vy2");
    EXPECT_EQ(UserData::VineyardData.Value()->Owner, (std::vector<std::string>{"vy1", "vy2"}));

    // The next map: its coins are a threshold, its gold is spent.
    CoinManager::Instance().AddIncome(glm::vec3(0), 5000);
    VehicleService::Instance().Buy("wagon");
    EXPECT_EQ(VehicleService::Instance().NumVerhicle("wagon"), 2);
    ASSERT_TRUE(MapService::Instance().CanUnlockNextMap().Can);
    const double leftOnFirstMap = Coins();
    MapService::Instance().UnlockNextMap(true);
    OrderService::Instance().Clear();
    MapStarts();
    Run(1);
    EXPECT_EQ(UserData::MapId.Value(), "map2");
    EXPECT_EQ(UserData::Gold.Value(), 15);
    EXPECT_EQ(Coins(), MapManager::BEGIN_MAP_COIN);
    const auto& maps = UserData::MapData.Value()->Owner;
    EXPECT_EQ(maps.at("map1").TotalCoin, leftOnFirstMap);
    EXPECT_EQ(maps.at("map2").MapId, 2);
    EXPECT_EQ(UserData::MachineData.Value()->Owner, (std::vector<std::string>{"belt", "press2"}));
    EXPECT_EQ(VehicleService::Instance().NumVerhicle("wagon"), 1);
    EXPECT_EQ(NPCManagerService::Instance().GetOwnedInfo("Mng_Press")->Level(), 2);
    EXPECT_EQ(screens->calls.back(), "ShowMainGame");
    ASSERT_FALSE(MissionManager::Instance().FinishMission(5).empty());
    EXPECT_EQ(UserData::Gem.Value(), 45);
    EXPECT_EQ(UserData::MissionData.Value()->ClaimedMissions, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Current(), std::vector<int>{6});
    EXPECT_GT(UserData::MissionData.Value()->CurrentMissions.at(6).CurrentAmount, 0);

    Run(5);
    QuitAndRelaunch(60);
    EXPECT_EQ(UserData::MapId.Value(), "map2");
    EXPECT_EQ(Coins(), MapManager::BEGIN_MAP_COIN);
    EXPECT_EQ(Pass().Level(), 2);
    EXPECT_EQ(Pass().ClaimedFreeRewards, (std::vector<int>{1, 2}));

    // Away for longer than the pass lasts: its unclaimed premium levels pay out on the first frame, and the next
    // pass starts with the day's login. The offline pay stops at the limit.
    QuitAndRelaunch(15 * 24 * 3600);
    EXPECT_EQ(CoinManager::Instance().GetOfflaneRewardInfo().CreditedTicks, 120 * ticks::PerMinute);
    Run(1);
    EXPECT_EQ(Pass().ID, 2);
    EXPECT_EQ(Pass().Exp, 100);
    EXPECT_TRUE(Pass().ClaimedFreeRewards.empty());
    EXPECT_EQ(UserData::Star.Value(), 16 + 5);
    EXPECT_EQ(UserData::Gem.Value(), 45 + 20);
    EXPECT_EQ(Orders().OrdersRandom.size(), 3u);
}
