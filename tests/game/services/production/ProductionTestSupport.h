/*
 * Prepares each production test with its own config tables and with recording ports in place of
 * the real world, screens and platform. SetUp writes the tables and installs the ports but loads
 * nothing, so a test can load and start the services step by step. Most tests call Start instead,
 * and Restart begins another run on the same save with empty recorders. Coins and missions are
 * supplied through the helpers, and the recorders keep their calls as strings in the order they
 * came, so tests can compare whole sequences.
 */
#pragma once
// The production services on a small campaign of three maps: a belt, a press line of three machines and a second
// press, a wagon bought by the copy and a cart bought by the level, a picker and a planter, three vineyards growing
// two trees, and managers of each role. The ports record what the services ask of the world, the screens and the
// platform, and every map event is written down as "Type:id".
#include "../../model/EconTestSupport.h"

#include "engine/base/Object.h"
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/ScreenPort.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/MapManager.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

struct RecordingWorld : WorldPort {
    // The map's ID goes into the entry, so a test can tell which map was built and not just that
    // one was.
    void CreateMap(const Quillon::ConfigMapData& row) override { calls.push_back("CreateMap:" + row.ID); }
    void DestroyMap() override { calls.push_back("DestroyMap"); }
    void BackCameraToInitPoint() override { calls.push_back("BackCamera"); }
    // The position is dropped: tests can count the effects but not see where they played.
    void PlayCoinEffect(const glm::vec3&) override { calls.push_back("CoinEffect"); }
    // The juice warehouse holds what the test puts in it.
    std::vector<StoredProduct> JuiceWarehouseProducts() override { return goods; }
    std::vector<std::string> calls;
    std::vector<StoredProduct> goods;
};

struct RecordingScreens : ScreenPort {
    void ShowLoadMap() override { calls.push_back("ShowLoadMap"); }
    void CloseLoadMap() override { calls.push_back("CloseLoadMap"); }
    void ShowMainGame() override { calls.push_back("ShowMainGame"); }
    // Only the reward type is kept; the node, the text, the amount and the results are ignored.
    void PlayFX_Reward(RewardType type, const Ref<Node>&, const std::string&, double,
                       const std::vector<RewardResultData>&) override {
        // The second argument is the text used when the value has no described name. The
        // std::string in front makes the + join text, since two plain character pointers can't be
        // added.
        calls.push_back(std::string("FlyIn:") + boost::describe::enum_to_string(type, "?"));
    }
    std::vector<std::string> calls;
};

struct RecordingPlatform : PlatformPort {
    void LogMapFunnel(const std::string& mapId, const std::string& mapAction) override {
        // Gives entries such as "Funnel:map1:start".
        calls.push_back("Funnel:" + mapId + ":" + mapAction);
    }
    void ClearAndCacheLogInfos() override { calls.push_back("ClearAndCache"); }
    std::vector<std::string> calls;
};

class MapEventLog : public Object {
public:
    void OnMapEvent(const MapEvent& event) {
        // Gives lines such as "BuildMachine:press".
        lines.push_back(std::string(boost::describe::enum_to_string(event.MapEventName, "?")) + ":" + event.Id);
    }
    std::vector<std::string> lines;
};

class ProductionTest : public EconTest {
protected:
    void SetUp() override {
        // The base comes first, because WriteCampaign relies on what it sets up to write the
        // sheets.
        EconTest::SetUp();
        WriteCampaign();
        InstallPorts();
    }

    // Defaults, the stored keys and the mend pass, then the start of the map manager, as the loading screen does.
    void Start() {
        // Loading has to come first: the map manager decides from the loaded data which map to
        // build and whether a move is still to be completed.
        LoadSave();
        MapManager::Instance().Init();
    }
    // The game ends and starts again on the same save.
    void Restart() {
        NextRun();
        // New recorders replace the old ones, so after a restart the lists hold only the calls of
        // the new run. A reference kept to an earlier list doesn't follow.
        InstallPorts();
        Start();
    }

    // Adds to the balance rather than setting it: Give(599) and then Give(1) makes 600. The false
    // keeps the coin flight out of the screen calls, but the change of balance is still announced.
    void Give(double coins) { CoinManager::Instance().AddIncome(coins, false); }
    double Coins() const { return CoinManager::Instance().TotalCoin(); }
    // A story mission of the test campaign put on offer, and its progress.
    void Offer(int missionId) {
        // The mission joins the list with progress 0. It is called after Start, since it changes
        // the loaded data.
        Quillon::UserData::MissionData.Value()->AddMission(missionId, 0);
        // The list is changed inside the object that the key holds, which the key can't notice, so
        // the raise has to be made by hand.
        Quillon::UserData::MissionData.Raise();
    }
    double Progress(int missionId) const {
        // Throws when the mission isn't among the current ones, which fails the test instead of
        // reading as 0.
        return Quillon::UserData::MissionData.Value()->CurrentMissions.at(missionId).CurrentAmount;
    }

    // The test shares these recorders with the installed ports, so it can read the calls and clear
    // the lists between steps.
    std::shared_ptr<RecordingWorld> world;
    std::shared_ptr<RecordingScreens> screens;
    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<MapEventLog> events;

    // Fresh recording ports for this run.
    void InstallPorts() {
        world = std::make_shared<RecordingWorld>();
        screens = std::make_shared<RecordingScreens>();
        platform = std::make_shared<RecordingPlatform>();
        WorldPort::Install(world);
        ScreenPort::Install(screens);
        PlatformPort::Install(platform);
        events = std::make_unique<MapEventLog>();
        WorldPort::Events().AddEventHandler(EVENT_HANDLER(*events, OnMapEvent));
    }

private:
    // Each sheet is tab-separated text with the column names in its first row. Lists within a cell
    // are split by semicolons and pairs are written key=value. An empty cell still needs its tab,
    // or the values after it move into the wrong column.
    void WriteCampaign() {
        // The third map stands between the others: the series follows Index, not the table order.
        Sheet("ConfigMap", "ID\tPath\tIndex\tCoinNeed\tGoldNeed\tInComeMultiplier\tVehicleMaxQuantity\t"
                           "ManagerAutomationLvlNeed\n"
                           "map1\tMaps/One\t1\t0\t0\t1.5\twagon=3;cart=1\tMng_Wagon=2;Mng_Wagon_2=5\n"
                           "map3\tMaps/Three\t3\t9000\t50\t4\twagon=3;cart=1\t\n"
                           "map2\tMaps/Two\t2\t5000\t20\t2.5\twagon=3;cart=1\tMng_Wagon=4\n");
        // FromMapIndex is the first map on which a row applies. The wagon stands in two rows, for
        // index 1 and index 2, to show that the second map still gives one wagon. The planter at
        // index 3 is there to be absent on the first two maps.
        Sheet("ConfigOriginalPossession", "ID\tObjectInProductionType\tObjectID\tFromMapIndex\n"
                                          "1\t0\tvy1\t1\n"
                                          "2\t2\tpicker\t1\n"
                                          "3\t3\twagon\t1\n"
                                          "4\t4\tbelt\t1\n"
                                          "5\t1\tstore1\t1\n"
                                          "6\t3\twagon\t2\n"
                                          "7\t4\tpress2\t2\n"
                                          "8\t2\tplanter\t3\n");
        // The dependencies run from belt to press to vat to boiler, and press2 stands alone on the
        // second map. The belt's limit of 3 lets a test reach the top with two upgrades. A manager
        // of -1 means none.
        Sheet("ConfigMachine", "ID\tMachineType\tNPCManagerId\tCoin\tUnlockAtMap\tDependencyMachineID\t"
                               "FollowMachineID\tMaxLevelUpgrade\tMaxLevelEvolve\tMachineName\n"
                               "belt\t0\t-1\t0\t1\t\t\t3\t40\tBelt\n"
                               "press\t1\tMng_Press\t600\t1\tbelt\tvat\t100\t40\tPress\n"
                               "vat\t2\t-1\t1000\t1\tpress\tboiler\t100\t40\tVat\n"
                               "boiler\t3\t-1\t2000\t1\tvat\t\t100\t40\tBoiler\n"
                               "press2\t1\t-1\t0\t2\t\t\t100\t40\tSecond press\n");
        // ID_NPC holds machine ids here. The belt's cost base 10 and rate 2 give the 40 and 80
        // coins that the upgrade test pays.
        Sheet("ConfigUpgradeMachines", "ID_NPC\tMachineType\tIncomeBase\tIncomeRate\tCostBase\tCostRate\t"
                                       "UpgradeLevelMultiplier\tIncomeMultiplier\n"
                                       "belt\t0\t10\t2\t10\t2\t10;25\t1;2\n"
                                       "press\t1\t50\t10\t100\t1.5\t10;25\t1;2\n"
                                       "vat\t2\t100\t20\t200\t1.5\t10;25\t1;2\n"
                                       "boiler\t3\t200\t40\t400\t1.5\t10;25\t1;2\n"
                                       "press2\t1\t80\t10\t100\t1.5\t10;25\t1;2\n");
        // At evolve level 1 the press takes 6.5 - 0.5 = 6 seconds and press2 4.5 - 0.5 = 4, which
        // makes whole rates of 10 and 15 a minute.
        Sheet("ConfigEvolveMachines", "ID_NPC\tCostBase\tCostRate\tProcessingTimeBase\tProcessingTimeDecreseRate\n"
                                      "belt\t100\t1.1\t5.1\t0.1\n"
                                      "press\t100\t1.1\t6.5\t0.5\n"
                                      "vat\t100\t1.1\t6.5\t0.5\n"
                                      "boiler\t100\t1.1\t6.5\t0.5\n"
                                      "press2\t100\t1.1\t4.5\t0.5\n");
        // Milestones and manager levels pair up by position: evolve level 10 asks for manager
        // level 1, 20 for 2 and 30 for 3. Keep both lists the same length.
        Sheet("ConfigMapEvolve", "Id\tMapId\tMachineId\tEvolveMilstone\tManagerLevelRequire\n"
                                 "1\tmap1\tbelt\t10;20;30\t1;2;3\n"
                                 "2\tmap1\tpress\t10;20;30\t1;2;3\n"
                                 "3\tmap1\tvat\t10;20;30\t1;2;3\n"
                                 "4\tmap1\tboiler\t10;20;30\t1;2;3\n"
                                 "5\tmap2\tbelt\t10;20;30\t1;2;3\n"
                                 "6\tmap2\tpress\t10;20;30\t1;2;3\n"
                                 "7\tmap2\tvat\t10;20;30\t1;2;3\n"
                                 "8\tmap2\tpress2\t10;20;30\t1;2;3\n");
        // These limits agree with the VehicleMaxQuantity cells of the maps. The cart has no
        // manager.
        Sheet("ConfigVehicle", "ID\tMaxQuantity\tManagerId\n"
                               "wagon\t3\tMng_Wagon\n"
                               "cart\t1\t\n");
        // The wagon's MaxLevel of 1 leaves only more copies to buy, up to 3. The cart is limited
        // to one copy but has 5 levels, so it can only grow by level.
        Sheet("ConfigVehicleUpgrade",
              "ID\tVehicleType\tUpgradeCostBase\tUpgradeCostRate\tSpeedBase\tSpeedIncreaseRate\t"
              "PurchaseCostBase\tPurchaseCostRate\tMaxLevel\tCapacityBase\n"
              "wagon\t0\t0\t0\t2\t0\t100\t10\t1\t4\n"
              "cart\t1\t50\t2\t3\t0.5\t200\t1\t5\t2\n");
        // Quantity and Cost pair up by position, such as 5 for 400, and so need equal lengths. The
        // planter's table does the same.
        Sheet("ConfigHarvester", "ID_NPC\tIncomeBase\tIncomeRate\tTrainCostBase\tTrainCostRate\tQuantity\tCost\t"
                                 "AtkBase\tAtkRate\tAtkMax\tAspdBase\tAspdRate\tAspdMax\n"
                                 "picker\t0\t1.1\t10\t2\t3;5;8\t100;400;900\t5\t0.5\t40\t1\t0.02\t3\n");
        Sheet("ConfigPlanter", "ID_NPC\tIncomeBase\tIncomeRate\tTrainCostBase\tTrainCostRate\tQuantity\tCost\n"
                               "planter\t0\t1.1\t10\t2\t1;2\t10;120\n");
        Sheet("ConfigNPC", "ID\tMaxLevel\tNPCType\n"
                           "picker\t10\t0\n"
                           "planter\t10\t0\n");
        // vy1 and vy2 share a kind, so the three vineyards lead to only two trees. vy1 costs
        // nothing and is also the starting possession.
        Sheet("ConfigVineyard", "ID\tDefaultKindVineYard\tCostUnlock\n"
                                "vy1\tkindA\t0\n"
                                "vy2\tkindA\t2500\n"
                                "vy3\tkindB\t1000\n");
        Sheet("ConfigKindOfVineyard", "ID\tTreeId\n"
                                      "kindA\ttreeA\n"
                                      "kindB\ttreeB\n");
        // Rarity links a tree to its upgrade rows. treeA buffs the press, while treeB has no
        // target and no rows among the upgrade stats.
        Sheet("ConfigTree", "ID_TREE\tRarity\tMaxLevel\tHP\tIncomeBase\tBuffTarget\n"
                            "treeA\t0\t3\t10\t2\tpress\n"
                            "treeB\t1\t3\t30\t4\t\n");
        // Rarity 0 has a row for each of three levels. Rarity 1 has a row for level 1 alone,
        // although treeB's MaxLevel is 3.
        Sheet("ConfigTreeUpgrade", "ID\tRarity\tLevel\tPartNeed\tStar\n"
                                   "1\t0\t1\t10\t5\n"
                                   "2\t0\t2\t20\t10\n"
                                   "3\t0\t3\t30\t15\n"
                                   "4\t1\t1\t5\t5\n");
        Sheet("ConfigTreeUpgradeStat", "ID\tTreeId\tLevel\tBuff\tBuffValue\n"
                                       "1\ttreeA\t1\t2\t1.2\n"
                                       "2\ttreeA\t2\t2\t1.3\n"
                                       "3\ttreeA\t3\t2\t1.4\n");
        // The lists hold four entries against a MaxLevel of 3, and the 5 stars for the step from
        // level 1 to 2 are the second entry of UpgradeCost. The id Mng_Wagon_2 contains Mng_Wagon
        // on purpose, because the automation test depends on that overlap. Both wagon managers
        // share area 5.
        Sheet("ConfigNPCManager", "ID\tMachineType\tBuffValueType\tUpgradeCost\tUpgradeValue\tCardCost\tMaxLevel\t"
                                  "SupervisorType\tAreaInCharge\tManagerUnlockType\tUnlockAtMap\n"
                                  "Mng_Press\t1\tMachineManager\t0;5;10;0\t1;1.5;2;2.5\t1;2;3;4\t3\t0\t1\t4\t1\n"
                                  "Mng_Wagon\t4\tVehicleManager\t0;5;10;0\t1;1.2;1.4;1.6\t1;2;3;4\t3\t3\t5\t1\t1\n"
                                  "Mng_Wagon_2\t4\tVehicleManager\t0;5;10;0\t1;1.2;1.4;1.6\t1;2;3;4\t3\t3\t5\t0\t1\n"
                                  "Mng_Store\t5\tStorageManager\t0;5;10;0\t1;1.1;1.2;1.3\t1;2;3;4\t3\t2\t4\t2\t1\n"
                                  "Mng_Sales\t0\tBizMiner\t0;5;10;0\t0.1;0.2;0.3;0.4\t1;2;3;4\t3\t1\t6\t3\t1\n");
        Sheet("ConfigNPCStorageManager", "ID\tNpcManagerId\tStorageCapacity\tMaxQuantity\tFrequency\n"
                                         "1\tMng_Store\t0;10;20;30\t0;1;2;3\t0;60;50;40\n");
        // Agrees with the one part that the tests collect before an unlock.
        Sheet("ConfigNPCManagerUpgradeRequire", "ID\tLevel\tNumPartNeed\tNumCoinNeed\n"
                                                "1\t1\t1\t0\n");
        // store2 names its manager twice so that the area list has a duplicate to drop.
        Sheet("ConfigStorage", "ID\tNpcManagerId\n"
                               "store1\tMng_Store\n"
                               "store2\tMng_Store;Mng_Store\n");
        // Missions that show what the services report: the map of index 2 reached, one manager at level 1 or
        // above, a machine built.
        Sheet("ConfigMission", "ID\tType\tRequireID\tAmount\tActive\n"
                               "1\t13\t2\t1\ttrue\n"
                               "2\t8\t1\t5\ttrue\n"
                               "3\t2\tpress\t1\ttrue\n"
                               "4\t4\t\t3\ttrue\n");
    }
};
