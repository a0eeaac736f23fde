#pragma once
// The rewards, chests, missions and battle pass over small tables: one map with its coin record, three manager cards,
// a chest of each kind the roll tells apart, a few missions of every sort, and screens and analytics that only take
// notes of what they are asked.
#include "../../model/EconTestSupport.h"

#include "engine/base/Reflect.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/CoinManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RewardScreens : public ScreenPort {
public:
    struct FlyIn {
        RewardType type;
        std::optional<glm::vec2> from;
        std::string id;
        double value;
    };
    void PlayFX_Reward(RewardType type, const Ref<Node>& from, const std::string& rewardId, double rewardValue,
                       const std::vector<RewardResultData>&) override {
        std::optional<glm::vec2> at;
        if (from) at = glm::vec2(from->Position());
        flyIns.push_back({type, at, rewardId, rewardValue});
    }
    void PlayFX_IAP(const std::string& info) override { texts.push_back(info); }
    void ShowOpenChest(const std::vector<RewardResultData>& contents) override { chestScreens.push_back(contents); }

    std::vector<FlyIn> flyIns;
    std::vector<std::string> texts;
    std::vector<std::vector<RewardResultData>> chestScreens;
};

class RewardPlatform : public PlatformPort {
public:
    void LogMissionCompleted(int missionId) override { missionsLogged.push_back(missionId); }
    std::vector<int> missionsLogged;
};

class RewardsTest : public EconTest {
protected:
    using UserData = Quillon::UserData;

    void SetUp() override {
        EconTest::SetUp();
        Sheet("ConfigMap", "ID\tIndex\nMap_1\t1\nMap_2\t2\n");
        Sheet("ConfigMachine", "ID\tMachineType\nm1\t0\nCrusherMachine_1\t1\nCrusherMachine_2\t1\n");
        // Legendary supervisors give no buffs, so the cards need no machines. Mng_A and Mng_B unlock after five
        // orders; the first row never does, and stands in when no card of a chest or rarity may drop.
        Sheet("ConfigNPCManager", "ID\tRarity\tMaxLevel\tUpgradeCost\tUpgradeValue\tCardCost\tSupervisorType\t"
                                  "ManagerUnlockType\n"
                                  "Mng_Legend\t2\t2\t0;5;0\t1;2;3\t1;1;2\t4\t0\n"
                                  "Mng_A\t0\t2\t0;5;0\t1;2;3\t1;1;2\t4\t3\n"
                                  "Mng_B\t0\t2\t0;5;0\t1;2;3\t1;1;2\t4\t3\n");
        Sheet("ConfigChest", "ID\tChestType\tCost\tCardTypeAmountRandomRange\tCardIDRandomRange\t"
                             "CardAmountRandomRange\tCardValue\tStarRandomRange\tCoin\tMaxRewardSlotAmount\n"
                             "Free\t0\t20\t1;2\tMng_A;Mng_B\t2;4\t1;2;3\t3;8\t10\t3\n"
                             // Three cards in two kinds, and nothing else in the two slots left.
                             "Premium\t1\t50\t2;2\tMng_A;Mng_B\t3;3\t1;2\t\t0\t4\n"
                             // Nine cards of value 1 in two kinds cannot be made: no cards, stars only.
                             "Biz\t2\t10\t2;2\tMng_A\t9;9\t1\t5;5\t0\t2\n"
                             "Captain\t3\t0\t2;2\t\t2;2\t1\t\t0\t2\n"
                             // One kind, no cards of its type, eight slots of coins or nothing.
                             "Workshop\t4\t0\t1;1\t\t1;1\t1\t\t10\t9\n");
        Sheet("ConfigPortOrder", "ID\tContractPiece\tUnlockAtMap\tDependencyMissionID\nPO_A\t4\t1\t0\n");
        Sheet("ConfigSeaportPortStorage", "Product\tFood\tWater\n100\t100\t100\n");
        Sheet("ConfigTimeTravelToken", "ID\tPrice\tTimeTravelInMinutes\nTime60\t30\t60\n");
        Sheet("ConfigMission", "ID\tType\tRequireID\tAmount\tRewardType\tRewardAmount\tRewardID\tActive\n"
                               "1\t4\t\t3\t2\t10\t\ttrue\n"
                               "2\t5\t\t20\t2\t20\t\ttrue\n"
                               "3\t9\t\t5\t0\t500\t\ttrue\n"
                               "4\t3\t\t2\t7\t1\tFree\ttrue\n"
                               "5\t7\t\t1\t2\t1\t\tfalse\n"
                               // Offered by hand: the tracker's targets.
                               "10\t1\tm1\t30\t2\t1\t\tfalse\n"
                               "11\t2\tCrusherMachine_2\t1\t2\t1\t\tfalse\n"
                               "12\t6\t\t1000\t2\t1\t\tfalse\n"
                               "13\t15\tGem\t1000\t2\t1\t\tfalse\n"
                               "14\t8\t1\t10\t2\t1\t\tfalse\n"
                               "15\t10\tProduct_1\t1000\t2\t1\t\tfalse\n"
                               "16\t11\tv1\t1\t2\t1\t\tfalse\n"
                               "17\t13\t2\t1\t2\t1\t\tfalse\n"
                               "18\t16\t1\t1\t2\t1\t\tfalse\n"
                               "19\t12\t\t10\t2\t1\t\tfalse\n"
                               "20\t14\t\t10\t2\t5\t\tfalse\n"
                               "21\t7\t\t10\t2\t1\t\tfalse\n"
                               "22\t3\t\t10\t2\t1\t\tfalse\n"
                               "23\t4\t\t10\t2\t1\t\tfalse\n"
                               "24\t5\t\t10\t2\t1\t\tfalse\n"
                               "25\t9\t\t10\t2\t1\t\tfalse\n");
        Sheet("ConfigBattlePassReward", "Level\tFreeReward\tPremiumReward\n"
                                        "1\tGem|10\tStar|5\n"
                                        "2\tStar|15\tGem|20\n"
                                        "3\tGold|1\tChest|1|Premium\n"
                                        "-1\tGem|1\tGem|2\n");
        // The daily login takes two renewals, so that a renewal pays no EXP of its own.
        Sheet("ConfigBattlePassMission", "ID\tType\tSubField1\tAmount\tDailyCount\tBPExp\n"
                                         "1\t1\t\t2\t1\t100\n"
                                         "2\t4\tPremium\t1000\t1\t10\n"
                                         "3\t5\tGem\t1000\t1\t10\n"
                                         "4\t6\tCoin\t1000\t1\t10\n"
                                         "5\t7\t\t1000\t1\t10\n"
                                         "6\t8\t\t1000\t1\t10\n"
                                         "7\t9\t\t1000\t1\t10\n"
                                         "8\t10\t\t1000\t1\t10\n"
                                         "9\t11\t\t1000\t1\t10\n"
                                         "10\t12\t\t1000\t1\t10\n"
                                         "11\t13\t\t1000\t1\t10\n"
                                         "12\t6\tGem\t1000\t1\t10\n");
        Sheet("ConfigTutorial", "ID\tPriority\tNextStep\n12\t1\t0\n13\t2\t0\n14\t3\t0\n20\t4\t0\n");
    }

    // The save read and the ports installed; with the map, its coin record made as the map manager leaves it.
    void Start(bool withMap = true) {
        LoadSave();
        screens = std::make_shared<RewardScreens>();
        ScreenPort::Install(screens);
        platform = std::make_shared<RewardPlatform>();
        PlatformPort::Install(platform);
        if (withMap) EnterFirstMap();
    }
    void EnterFirstMap() {
        UserData::MapId.Set("Map_1");
        UserData::MapId.Raise();
        Quillon::UserMapData map;
        map.MapId = 1;
        UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
        UserData::MapData.Raise();
        CoinManager::Instance().Init();
    }

    // The cards Mng_A and Mng_B may drop from here on.
    void OpenCardsOfFiveOrders() {
        UserData::UnlockManagerData.Value()->OrderProcessed = 5;
        UserData::UnlockManagerData.Raise();
    }

    static double Sum(const std::vector<RewardResultData>& result, RewardType type) {
        double sum = 0;
        for (const auto& line : result)
            if (line.RewardType == type) sum += line.Value;
        return sum;
    }
    static size_t Count(const std::vector<RewardResultData>& result, RewardType type) {
        return static_cast<size_t>(std::count_if(
            result.begin(), result.end(), [&](const RewardResultData& line) { return line.RewardType == type; }));
    }
    static RewardData Reward(RewardType type, double value, std::string id = "") {
        RewardData reward;
        reward.RewardType = type;
        reward.Value = value;
        reward.ID = std::move(id);
        return reward;
    }

    std::shared_ptr<RewardScreens> screens;
    std::shared_ptr<RewardPlatform> platform;
};
