#pragma once
// The battle pass in progress: its dates, the EXP earned, the rewards claimed and today's missions.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace Quillon {

struct BattlePassMissionProgress {
    // The ConfigBattlePassMission id.
    int ID = 0;
    // Progress toward the current completion.
    double CurrentAmount = 0;
    double RequireAmount = 0;
    // Completions still possible today.
    int DailyRemaining = 0;
};
BOOST_DESCRIBE_STRUCT(BattlePassMissionProgress, (), (ID, CurrentAmount, RequireAmount, DailyRemaining))

struct BattlePassData {
    static constexpr int EXP_PER_LEVEL = 500;

    // Every 500 EXP is a level.
    int Level() const { return Exp / EXP_PER_LEVEL + 1; }
    // The stored form carries the level after the fields, for whoever reads the save; it is worked out again on
    // reading.
    template <class F>
    void ForEachDerived(F&& add) const {
        add("Level", Level());
    }

    // A new pass: nothing claimed, no EXP, the loop rewards taken up to the last level of the table. The caller
    // raises.
    void Reset(int loopLevel);
    // Today's run of the mission: no progress, its goal and its daily completions from the row. The caller raises.
    void AddMission(int id);
    // Some reached level of the table has a reward unclaimed, or a loop reward is waiting.
    bool HasRewardAvailable(int loopLevel) const;

    // The current pass; 0 before the first.
    int ID = 0;
    int64_t StartTimeInTicks = 0;
    // 0 starts the first pass at the first check.
    int64_t ExpireTimeInTicks = 0;
    // The next local midnight, when the daily missions renew.
    int64_t MissionExpireTimeInTicks = 0;
    std::vector<int> ClaimedFreeRewards;
    std::vector<int> ClaimedPremiumRewards;
    int MaxFreeRewardLevelClaimed = 0;
    int MaxPremiumRewardLevelClaimed = 0;
    int LastLoopFreeRewardLevelClaimed = 0;
    int LastLoopPremiumRewardLevelClaimed = 0;
    int Exp = 0;
    int BuyEXPByGoldTimes = 0;
    OrderedMap<int, BattlePassMissionProgress> CurrentMissions;
};
BOOST_DESCRIBE_STRUCT(BattlePassData, (),
                      (ID, StartTimeInTicks, ExpireTimeInTicks, MissionExpireTimeInTicks, ClaimedFreeRewards,
                       ClaimedPremiumRewards, MaxFreeRewardLevelClaimed, MaxPremiumRewardLevelClaimed,
                       LastLoopFreeRewardLevelClaimed, LastLoopPremiumRewardLevelClaimed, Exp, BuyEXPByGoldTimes,
                       CurrentMissions))

} // namespace Quillon
