/*
 * Runs the pass record in UserData::BattlePassData against two configuration tables, rewards by
 * level and missions by id. A frame tick compares the clock with two deadlines and either ends the
 * pass or renews the day's missions. Progress reports go through one shared walk that finishes a
 * filled mission; its EXP is paid through RewardService, whose grant can report back into the same
 * walk. Claims record the level first and then look the reward up in the maps LoadRewardConfig
 * fills, so that method has to run before a pass is claimed or ended.
 */
#include "game/services/progression/BattlePassManager.h"

#include "engine/base/Reflect.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/TextFormat.h"
#include "game/common/DebugLog.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/rewards/RewardService.h"
#include "game/services/rewards/SaturatingCast.h"

#include <algorithm>

using namespace Quillon;

namespace {

bool Holds(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Missions of these types count only reports about the object their row names.
bool MatchesObject(BattlePassMissionType type) {
    return type == BattlePassMissionType::OpenChest || type == BattlePassMissionType::SpendResource ||
           type == BattlePassMissionType::EarnResource;
}

void Append(std::vector<RewardResultData>& all, std::vector<RewardResultData> more) {
    all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

void BattlePassManager::Init() {
    // The tables come before the tick: an Update that ends a pass claims from the reward maps and
    // hands _loopLevel to the next pass.
    LoadRewardConfig();
    if (Scene::HasCurrent()) _tick = Scene::Current().Timers().EveryFrame([this] { Update(); });
}

// Rebuilds both maps from nothing, so it can be run again. The row with level -1 holds the loop
// reward, whose key is the highest level plus one; that is known only after the last row, so the
// reward is set aside during the walk. With levels 1 to 30 and a -1 row, it ends up under 31.
void BattlePassManager::LoadRewardConfig() {
    _loopLevel = 0;
    _freeRewards.clear();
    _premiumRewards.clear();
    std::optional<RewardData> loopFree;
    std::optional<RewardData> loopPremium;
    for (const ConfigBattlePassRewardData& row : ConfigBattlePassReward::Instance().dataArray()) {
        if (row.Level == -1) {
            loopFree = ParseRewardData(row.FreeReward);
            loopPremium = ParseRewardData(row.PremiumReward);
            continue;
        }
        // A cell that does not parse leaves no entry, which later reads as nothing to grant. When
        // two rows share a level, the later readable cell wins.
        if (auto free = ParseRewardData(row.FreeReward)) _freeRewards.insert_or_assign(row.Level, *free);
        if (auto premium = ParseRewardData(row.PremiumReward)) _premiumRewards.insert_or_assign(row.Level, *premium);
        // The level counts even when both its cells are empty, so the loop reward cannot land on a
        // level of the table.
        _loopLevel = std::max(_loopLevel, row.Level);
    }
    _loopLevel += 1;
    if (loopFree) _freeRewards.insert_or_assign(_loopLevel, *loopFree);
    if (loopPremium) _premiumRewards.insert_or_assign(_loopLevel, *loopPremium);
}

std::optional<RewardData> BattlePassManager::ParseRewardData(std::string_view raw) {
    if (raw.empty()) return std::nullopt;
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t end = raw.find('|', start);
        // At the last part end is npos, and substr then takes the rest of the text. "Gem|50" is
        // cut at 3 into "Gem", then from 4 to the end into "50".
        parts.push_back(raw.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() < 2) return std::nullopt;
    RewardData reward;
    // The first part is tried as a name, and a number there replaces the result. Parts after the
    // third are ignored.
    std::optional<RewardType> type = EnumFromName<RewardType>(parts[0]);
    if (auto number = TextFormat::ParseInteger<int>(parts[0])) type = static_cast<RewardType>(*number);
    auto value = TextFormat::ParseDouble(parts[1]);
    if (!type || !value) {
        DebugLog::LogError("Battle pass reward does not read: " + std::string(raw));
        return std::nullopt;
    }
    reward.RewardType = *type;
    reward.Value = *value;
    if (parts.size() > 2) reward.ID = std::string(parts[2]);
    return reward;
}

// The end of the pass is tested first, because EndBattlePass renews the missions too and the
// second test would have nothing left to do. Both comparisons are strict: the tick equal to a
// deadline still belongs to the old period.
void BattlePassManager::Update() {
    if (!CanCheckExpiry()) return;
    const int64_t now = Time::NowLocalTicks();
    auto pass = UserData::BattlePassData.Value();
    if (pass->ExpireTimeInTicks < now) {
        EndBattlePass();
        return;
    }
    if (pass->MissionExpireTimeInTicks < now) {
        ResetDailyMissions();
        UserData::BattlePassData.Raise();
    }
}

bool BattlePassManager::CanCheckExpiry() const {
    // The map manager makes the coin record last; before it, what a pass pays out would have nowhere to go.
    return CoinManager::Exists() && CoinManager::Instance().CurrentMapData() != nullptr;
}

// Does not test whether the level is reached or still unclaimed; the caller has to. The claim is
// recorded and raised before the grant, so whatever the grant sets off already finds the level
// taken.
std::vector<RewardResultData> BattlePassManager::ClaimReward(int level, bool isPremium, const Ref<Node>& fxAnchor) {
    auto pass = UserData::BattlePassData.Value();
    (isPremium ? pass->ClaimedPremiumRewards : pass->ClaimedFreeRewards).push_back(level);
    UserData::BattlePassData.Raise();
    const auto& rewards = isPremium ? _premiumRewards : _freeRewards;
    auto reward = rewards.find(level);
    if (reward == rewards.end()) return {};
    return RewardService::Instance().Collect({reward->second}, fxAnchor, true);
}

std::vector<RewardResultData> BattlePassManager::ClaimLoopReward(bool isPremium, const Ref<Node>& fxAnchor) {
    auto pass = UserData::BattlePassData.Value();
    int& lastClaimed = isPremium ? pass->LastLoopPremiumRewardLevelClaimed : pass->LastLoopFreeRewardLevelClaimed;
    const int level = pass->Level();
    // With the last loop reward taken at level 32 and the pass at 35, three are due. The mark
    // moves to 35 before the first grant, so a claim made during the grants finds nothing due.
    const int due = level - lastClaimed;
    if (due <= 0) return {};
    lastClaimed = level;
    std::vector<RewardResultData> results;
    // Each round also adds _loopLevel to the claimed list, which can therefore hold that level
    // several times; what has been taken is told by the last claimed level, not by the list.
    for (int n = 0; n < due; ++n)
        Append(results, ClaimReward(_loopLevel, isPremium, fxAnchor));
    return results;
}

std::vector<RewardResultData> BattlePassManager::ClaimAllRewardAvailable() {
    auto pass = UserData::BattlePassData.Value();
    std::vector<RewardResultData> results;
    // The loop level is left out because its claims are counted, not looked up. With a loop level
    // of 31, a pass at 33 walks 1 to 30 and one at 12 walks 1 to 12.
    const int lastTableLevel = std::min(pass->Level(), _loopLevel - 1);
    for (int level = 1; level <= lastTableLevel; ++level) {
        if (!Holds(pass->ClaimedFreeRewards, level)) Append(results, ClaimReward(level, false));
        if (!Holds(pass->ClaimedPremiumRewards, level)) Append(results, ClaimReward(level, true));
    }
    if (pass->Level() >= _loopLevel) {
        Append(results, ClaimLoopReward(false));
        Append(results, ClaimLoopReward(true));
    }
    return results;
}

// Like the record's rule, except that a level whose cell on a track is empty has nothing to claim there: the screen
// shows no button for it, so counting it would keep the dots lit for good.
bool BattlePassManager::HasRewardAvailable() const {
    const auto pass = UserData::BattlePassData.Value();
    const int level = pass->Level();
    const int lastTableLevel = std::min(level, _loopLevel - 1);
    auto due = [&](const OrderedMap<int, RewardData>& rewards, const std::vector<int>& claimed, int at) {
        return rewards.find(at) != rewards.end() && !Holds(claimed, at);
    };
    for (int at = 1; at <= lastTableLevel; ++at)
        if (due(_freeRewards, pass->ClaimedFreeRewards, at) || due(_premiumRewards, pass->ClaimedPremiumRewards, at))
            return true;
    if (level < _loopLevel) return false;
    const bool loopFree = _freeRewards.find(_loopLevel) != _freeRewards.end();
    const bool loopPremium = _premiumRewards.find(_loopLevel) != _premiumRewards.end();
    return (loopFree && level > pass->LastLoopFreeRewardLevelClaimed) ||
           (loopPremium && level > pass->LastLoopPremiumRewardLevelClaimed);
}

void BattlePassManager::EndBattlePass() {
    // The claims must come before ResetBattlePass, which starts the record over under a new ID. An
    // ID of 0 has no pass behind it, so nothing is claimed and the first pass gets ID 1.
    if (UserData::BattlePassData.Value()->ID > 0) ClaimAllRewardAvailable();
    ResetBattlePass();
    ResetDailyMissions();
    UserData::BattlePassData.Raise();
}

// Does not raise the record; the caller does that once its other changes are made. The end lies
// fourteen full days after this moment, not at a midnight.
void BattlePassManager::ResetBattlePass() {
    const int64_t now = Time::NowLocalTicks();
    auto pass = UserData::BattlePassData.Value();
    pass->ID += 1;
    pass->Reset(_loopLevel);
    pass->StartTimeInTicks = now;
    pass->ExpireTimeInTicks = now + DURATION_IN_DAYS * ticks::PerDay;
}

void BattlePassManager::ResetDailyMissions() {
    auto pass = UserData::BattlePassData.Value();
    pass->MissionExpireTimeInTicks = ticks::NextMidnight(Time::NowLocalTicks());
    pass->CurrentMissions.clear();
    for (const auto& [id, row] : ConfigBattlePassMission::Instance().Index())
        pass->AddMission(id);
    // The login is reported after the list is refilled, so it counts for the new day's missions
    // and not for those just cleared.
    IncreaseMissionProgress(BattlePassMissionType::DailyLogin, 1, "");
}

// A mission that is already full is left alone. At 8 of 10, a report of 5 gives 13 and finishes
// it: with repeats left it restarts at 0 and the extra 3 are lost, otherwise the walk cuts it back
// to 10.
void BattlePassManager::IncreaseMissionProgress(BattlePassMissionType type, double increaseValue,
                                                std::string_view objectID) {
    IterateOverCurrentMissions(
        type,
        [increaseValue](BattlePassMissionProgress& mission) {
            if (mission.CurrentAmount < mission.RequireAmount) mission.CurrentAmount += increaseValue;
        },
        objectID);
}

// Sets the amount outright, so a smaller value lowers a mission that is not yet full.
void BattlePassManager::ReplaceMissionProgress(BattlePassMissionType type, double replaceValue,
                                               std::string_view objectID) {
    IterateOverCurrentMissions(
        type,
        [replaceValue](BattlePassMissionProgress& mission) {
            if (mission.CurrentAmount < mission.RequireAmount) mission.CurrentAmount = replaceValue;
        },
        objectID);
}

void BattlePassManager::IterateOverCurrentMissions(BattlePassMissionType type,
                                                   const std::function<void(BattlePassMissionProgress&)>& updateAction,
                                                   std::string_view objectID) {
    auto pass = UserData::BattlePassData.Value();
    const auto& rows = ConfigBattlePassMission::Instance().Index();
    std::vector<int> stale;
    // A finished mission's grant reports its EXP, which walks these missions again inside this walk. The inner walk
    // erases only missions without a row, and this walk never stands on one while it grants, so the place it holds
    // stays valid.
    for (auto mission = pass->CurrentMissions.begin(); mission != pass->CurrentMissions.end(); ++mission) {
        auto row = rows.find(mission->first);
        if (row == rows.end()) {
            stale.push_back(mission->first);
            continue;
        }
        if (row->second.Type != type) continue;
        // For the types listed in MatchesObject the report must name the row's SubField1; for the
        // others objectID is ignored.
        if (MatchesObject(type) && objectID != row->second.SubField1) continue;
        BattlePassMissionProgress& progress = mission->second;
        updateAction(progress);
        if (progress.CurrentAmount >= progress.RequireAmount && progress.DailyRemaining >= 1)
            FinishMission(mission->first);
        progress.CurrentAmount = std::min(progress.CurrentAmount, progress.RequireAmount);
    }
    // Erased after the walk, since erasing the entry the iterator stands on would invalidate it.
    // An id the inner walk has already removed is simply not found.
    for (int id : stale)
        pass->CurrentMissions.erase(id);
    UserData::BattlePassData.Raise();
}

void BattlePassManager::AddExp(int amount) {
    auto pass = UserData::BattlePassData.Value();
    // The total stops at the limit of its type instead of overflowing.
    pass->Exp = SaturatingAdd(pass->Exp, amount);
    UserData::BattlePassData.Raise();
}

// Pays one completion and does nothing when the mission is off the list, has no repeats left today
// or has no row. It does not check the amount; the walk has done so before calling.
void BattlePassManager::FinishMission(int missionID) {
    auto pass = UserData::BattlePassData.Value();
    auto mission = pass->CurrentMissions.find(missionID);
    if (mission == pass->CurrentMissions.end() || mission->second.DailyRemaining < 1) return;
    const auto& rows = ConfigBattlePassMission::Instance().Index();
    auto row = rows.find(missionID);
    if (row == rows.end()) return;
    // Counted down before the grant: the EXP it pays is reported back into this walk.
    mission->second.DailyRemaining -= 1;
    // With repeats left the mission starts again from zero. After the last one it keeps its amount
    // and so stays shown as full until the daily reset.
    if (mission->second.DailyRemaining > 0) mission->second.CurrentAmount = 0;
    RewardData exp;
    exp.RewardType = RewardType::BattlePassExp;
    exp.Value = row->second.BPExp;
    RewardService::Instance().Collect({exp}, {}, false);
}

// With no purchase yet the price is 100, after two it is 200. The count is widened before the
// multiplication, so the product is not computed in int.
int64_t BattlePassManager::GemToBuyEXP() const {
    return 100 + 50 * static_cast<int64_t>(UserData::BattlePassData.Value()->BuyEXPByGoldTimes);
}
