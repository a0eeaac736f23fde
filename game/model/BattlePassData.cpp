/*
 * Restarts a pass, sets up its daily missions from their table rows and works out whether a reward
 * is waiting. Reset and HasRewardAvailable must be given the same loopLevel, since the loop marks
 * stored by one are compared by the other.
 */
#include "game/model/BattlePassData.h"

#include "game/data/ConfigBattlePassReward.h"

#include <algorithm>

namespace Quillon {

namespace {
bool Holds(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}
} // namespace

void BattlePassData::Reset(int loopLevel) {
    ClaimedFreeRewards.clear();
    ClaimedPremiumRewards.clear();
    Exp = 0;
    BuyEXPByGoldTimes = 0;
    MaxFreeRewardLevelClaimed = 0;
    MaxPremiumRewardLevelClaimed = 0;
    LastLoopFreeRewardLevelClaimed = loopLevel - 1;
    LastLoopPremiumRewardLevelClaimed = loopLevel - 1;
}

void BattlePassData::AddMission(int id) {
    const auto& rows = ConfigBattlePassMission::Instance().Index();
    auto row = rows.find(id);
    // An id without a row is ignored; a known one replaces any progress already held.
    if (row == rows.end()) return;
    BattlePassMissionProgress progress;
    progress.ID = id;
    progress.RequireAmount = row->second.Amount;
    progress.DailyRemaining = row->second.DailyCount;
    CurrentMissions.insert_or_assign(id, progress);
}

bool BattlePassData::HasRewardAvailable(int loopLevel) const {
    const int level = Level();
    const int lastTableLevel = std::min(level, loopLevel - 1);
    for (int at = 1; at <= lastTableLevel; ++at)
        if (!Holds(ClaimedFreeRewards, at) || !Holds(ClaimedPremiumRewards, at)) return true;
    if (level < loopLevel) return false;
    // With loopLevel 31, Reset stores 30, so 15000 EXP (level 31) gives 30 >= 30 and the first
    // loop reward waits.
    return level - 1 >= LastLoopFreeRewardLevelClaimed || level - 1 >= LastLoopPremiumRewardLevelClaimed;
}

} // namespace Quillon
