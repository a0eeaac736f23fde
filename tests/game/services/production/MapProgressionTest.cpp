/*
 * Follows a player along the campaign: the first start, the paid move to the next map, a move that
 * was cut short, and the end of the series. UnlockNextMap pays and changes MapId, and building the
 * new map is a separate step that can follow at once, on request through DoLoadMap, or at the next
 * start. Until that step has run, the coins still read as the old map's. The recorded port calls
 * are compared as whole lists, so a changed order fails as surely as a missing call.
 */
#include "ProductionTestSupport.h"

#include "game/services/production/BuffManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/MapService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"

#include <algorithm>

using Quillon::UserData;

namespace {
bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
// Returns a copy, so a list taken before a move doesn't change with it.
std::vector<std::string> Owned() { return UserData::MachineData.Value()->Owner; }
} // namespace

TEST_F(ProductionTest, ANewPlayerStartsOnTheFirstMapWithItsPossessions) {
    Start();
    EXPECT_EQ(UserData::MapId.Value(), "map1");
    EXPECT_EQ(UserData::Gold.Value(), MapManager::BEGIN_MAP_GOLD);
    const auto& maps = UserData::MapData.Value()->Owner;
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps.at("map1").MapId, 1);
    EXPECT_EQ(maps.at("map1").TotalCoin, 0);
    EXPECT_EQ(UserData::OrderData.Value()->CooldownTime, 0);
    // Only possession rows whose FromMapIndex has been reached are granted, which is why the
    // planter of index 3 counts 0 below.
    EXPECT_EQ(Owned(), (std::vector<std::string>{"belt"}));
    EXPECT_EQ(VehicleService::Instance().NumVerhicle("wagon"), 1);
    EXPECT_EQ(NPCOfVineyardService::Instance().Number("picker"), 1);
    EXPECT_EQ(NPCOfVineyardService::Instance().Number("planter"), 0);
    EXPECT_EQ(UserData::VineyardData.Value()->Owner, (std::vector<std::string>{"vy1"}));
    EXPECT_EQ(world->calls, (std::vector<std::string>{"CreateMap:map1"}));
    EXPECT_EQ(platform->calls, (std::vector<std::string>{"Funnel:map1:start"}));
    // 1.5 is the income multiplier in the first map's row.
    EXPECT_DOUBLE_EQ(BuffManager::Instance().GetAllBuffIncome(), 1.5);

    Restart();
    EXPECT_EQ(UserData::MapData.Value()->Owner.size(), 1u);
    EXPECT_EQ(UserData::Gold.Value(), MapManager::BEGIN_MAP_GOLD);
    // A second start on the same save grants nothing again, so there is still one wagon and no new
    // funnel entry.
    EXPECT_EQ(VehicleService::Instance().NumVerhicle("wagon"), 1);
    EXPECT_EQ(world->calls, (std::vector<std::string>{"CreateMap:map1"}));
    EXPECT_TRUE(platform->calls.empty());
}

TEST_F(ProductionTest, UnlockingTheNextMapSpendsGoldAndStartsItAfresh) {
    Start();
    Offer(1);
    // Owning the press here lets the test see further down that it is remembered after the move.
    UserData::MachineData.Value()->CheatLevel("press", 1, 1);
    Give(4999);
    // One coin short: the answer is no, but the needs are still filled in so that they can be
    // shown.
    const NextMapNeed short1 = MapService::Instance().CanUnlockNextMap();
    EXPECT_FALSE(short1.Can);
    EXPECT_EQ(short1.CoinNeed, 5000);
    EXPECT_EQ(short1.GoldNeed, 20);
    Give(1);
    ASSERT_TRUE(MapService::Instance().CanUnlockNextMap().Can);
    // Cleared so that the lists compared below hold the calls of the move alone.
    world->calls.clear();
    platform->calls.clear();

    MapService::Instance().UnlockNextMap(true);
    EXPECT_EQ(UserData::MapId.Value(), "map2");
    EXPECT_EQ(MapService::Instance().CurMapIndex(), 2);
    EXPECT_EQ(UserData::Gold.Value(), 10);
    // The 5000 coins are a condition, not a price: they stay in the first map's record and only
    // gold is paid. Each map has its own balance, and the new one begins at BEGIN_MAP_COIN.
    EXPECT_EQ(UserData::MapData.Value()->Owner.at("map1").TotalCoin, 5000);
    EXPECT_EQ(UserData::MapData.Value()->Owner.at("map2").MapId, 2);
    EXPECT_EQ(Coins(), MapManager::BEGIN_MAP_COIN);
    // Both wagon rows apply from the second map on, and one wagon comes of them.
    EXPECT_EQ(Owned(), (std::vector<std::string>{"belt", "press2"}));
    EXPECT_EQ(VehicleService::Instance().NumVerhicle("wagon"), 1);
    EXPECT_EQ(NPCOfVineyardService::Instance().Number("planter"), 0);
    // HasOwned looks beyond the current map, while the list of owned machines starts anew with
    // each map.
    EXPECT_TRUE(MachineService::Instance().HasOwned("press"));
    // The old map has to be gone before the new one is created.
    EXPECT_EQ(world->calls, (std::vector<std::string>{"DestroyMap", "CreateMap:map2", "BackCamera"}));
    EXPECT_EQ(screens->calls, (std::vector<std::string>{"ShowLoadMap", "CloseLoadMap", "ShowMainGame"}));
    EXPECT_EQ(platform->calls,
              (std::vector<std::string>{"Funnel:map1:complete", "ClearAndCache", "Funnel:map2:start"}));
    EXPECT_EQ(Progress(1), 1);
    EXPECT_DOUBLE_EQ(BuffManager::Instance().GetAllBuffIncome(), 2.5);

    Restart();
    EXPECT_EQ(Coins(), MapManager::BEGIN_MAP_COIN);
    EXPECT_EQ(UserData::MapData.Value()->Owner.at("map1").TotalCoin, 5000);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"belt", "press2"}));
}

TEST_F(ProductionTest, AMoveCutShortByTheEndOfTheGameIsCompletedAtTheNextStart) {
    Start();
    Offer(1);
    Give(5000);
    // With false the new map is chosen and saved but not built.
    MapService::Instance().UnlockNextMap(false);
    EXPECT_EQ(UserData::MapId.Value(), "map2");
    EXPECT_FALSE(Has(world->calls, "CreateMap:map2"));
    EXPECT_EQ(Coins(), 5000);

    Restart();
    // The start builds the chosen map and completes the rest of the move: balance, possessions and
    // mission.
    EXPECT_TRUE(Has(world->calls, "CreateMap:map2"));
    EXPECT_EQ(Coins(), MapManager::BEGIN_MAP_COIN);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"belt", "press2"}));
    // Else the mission for reaching the map could never finish.
    EXPECT_EQ(Progress(1), 1);
}

TEST_F(ProductionTest, AMapChosenWithoutBuildingIsBuiltOnRequest) {
    Start();
    Give(5000);
    MapService::Instance().UnlockNextMap(false, [] {});
    EXPECT_FALSE(Has(world->calls, "CreateMap:map2"));
    // Does in the same run what a restart does in the test above.
    MapService::Instance().DoLoadMap();
    EXPECT_TRUE(Has(world->calls, "CreateMap:map2"));
    EXPECT_EQ(Coins(), MapManager::BEGIN_MAP_COIN);
}

TEST_F(ProductionTest, TheLastMapHasNoNextOne) {
    Start();
    // map3 has the highest Index although it is the second row of its table.
    UserData::MapId.Set(std::string("map3"));
    UserData::MapData.Value()->Owner.insert_or_assign("map3", Quillon::UserMapData{.MapId = 3});
    EXPECT_TRUE(MapService::Instance().AtMaxMap());
    EXPECT_EQ(MapService::Instance().GetCurmapConfig().ID, "map3");
    // With more than enough coins and gold, only the lack of a next map can refuse.
    Give(1e9);
    UserData::Gold.Set(1000);
    const NextMapNeed need = MapService::Instance().CanUnlockNextMap();
    EXPECT_FALSE(need.Can);
    EXPECT_EQ(need.CoinNeed, 0);
    EXPECT_EQ(need.GoldNeed, 0);
    bool succeeded = false;
    MapService::Instance().UnlockNextMap(true, [&] { succeeded = true; });
    // The success callback must stay silent, and the gold must not be touched.
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(UserData::Gold.Value(), 1000);
    EXPECT_EQ(UserData::MapId.Value(), "map3");

    UserData::MapId.Set(std::string("nowhere"));
    // An unknown map id gives index 0 and a row with an empty ID rather than a failure.
    EXPECT_EQ(MapService::Instance().CurMapIndex(), 0);
    EXPECT_TRUE(MapService::Instance().GetCurmapConfig().ID.empty());
}
