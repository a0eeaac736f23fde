#pragma once
// The fourteen-day battle pass: 500 EXP a level, a free and a premium reward for each level of the table, a loop
// reward for every level past the last, and the day's missions that pay EXP. When a pass ends, whatever can still be
// claimed is granted before the next one starts.
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "framework/core/Lifetime.h"
#include "game/common/RewardData.h"
#include "game/data/ConfigBattlePassReward.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Quillon {
struct BattlePassMissionProgress;
}

class BattlePassManager : public Quillon::Single<BattlePassManager> {
public:
    static constexpr int DURATION_IN_DAYS = 14;
    static constexpr int EXP_EACH_NORMAL_ORDER = 1;
    static constexpr int EXP_EACH_SEAPORT_ORDER = 5;

    // Once at start-up: the reward tables, and the frame tick when a scene runs. The tick waits for the current map's
    // coin record, so a pass that ended while the player was away pays out only once the map manager has started.
    void Init();
    void LoadRewardConfig();
    // "Gem|50" or "Chest|1|Premium": a RewardType name or number, a value and an optional id. Nothing for an empty
    // text or one of fewer than two parts, or one that does not read.
    static std::optional<RewardData> ParseRewardData(std::string_view raw);

    const OrderedMap<int, RewardData>& FreeRewards() const { return _freeRewards; }
    const OrderedMap<int, RewardData>& PremiumRewards() const { return _premiumRewards; }
    // The level under which the loop reward is kept: the table's highest level + 1.
    int LoopLevel() const { return _loopLevel; }

    // Every frame: a pass past its end is closed and the next started; otherwise the day's missions renew after
    // local midnight.
    void Update();

    // Claims. The screen offers a level only when it is reached and not claimed; the level is recorded either way,
    // and a level without a reward grants nothing.
    std::vector<RewardResultData> ClaimReward(int level, bool isPremium, const Ref<Node>& fxAnchor = {});
    // One loop reward for each level reached past the last one taken; nothing when none is due.
    std::vector<RewardResultData> ClaimLoopReward(bool isPremium, const Ref<Node>& fxAnchor = {});
    std::vector<RewardResultData> ClaimAllRewardAvailable();
    // Some reached level has a reward left to claim on either track; empty cells count as taken.
    bool HasRewardAvailable() const;

    // The pass.
    void EndBattlePass();
    void ResetBattlePass();
    void ResetDailyMissions();

    // The day's missions and EXP.
    void IncreaseMissionProgress(BattlePassMissionType type, double increaseValue, std::string_view objectID);
    void ReplaceMissionProgress(BattlePassMissionType type, double replaceValue, std::string_view objectID);
    void AddExp(int amount);
    void FinishMission(int missionID);
    // What the screen charges for 500 EXP: 100 gems, and 50 more for each level bought in this pass.
    int64_t GemToBuyEXP() const;

private:
    friend class Quillon::Single<BattlePassManager>;
    BattlePassManager() = default;

    void IterateOverCurrentMissions(BattlePassMissionType type,
                                    const std::function<void(Quillon::BattlePassMissionProgress&)>& updateAction,
                                    std::string_view objectID);
    bool CanCheckExpiry() const;

    OrderedMap<int, RewardData> _freeRewards;
    OrderedMap<int, RewardData> _premiumRewards;
    int _loopLevel = 0;
    Subscription _tick;
};
