#pragma once
// The double-money offer: each rewarded ad banks an hour of doubled income for every worker and machine, up to six
// hours, running down in wall-clock time also while the game is closed. Three ads make the premium chest claimable
// once; it resets eight hours after the claim. Unlocked once the player owns a raw-grape wagon. The state is the
// save key DoubleMoneyData; every change the screens should see raises it.
#include "engine/base/Signal.h"
#include "engine/base/Time.h"
#include "framework/core/Lifetime.h"
#include "game/common/GameEvents.h"

#include <cstdint>
#include <string>

class DoubleMoneyController : public Quillon::Single<DoubleMoneyController>, public Object {
public:
    static constexpr int COOLDOWN_BIG_CHEST = 8;      // hours
    static constexpr int DURATION_AFFECT_PER_ADS = 1; // hours
    static constexpr int MAX_ACCUMULATE_TIME = 6;     // hours
    static inline const std::string CHEST_REWARD_ID = "Premium";
    static inline const std::string UNLOCK_VEHICLE = "RawGrapeWapon";

    // Once per run, when the game starts; later calls do nothing.
    void Init();
    // The next map forfeits the banked time and the chest's cooldown.
    void Reset();
    // Debug panel: a fresh record.
    void CheatReset();

    // The ads
    // Latched once a raw-grape wagon is owned or bought.
    bool IsUnlock();
    bool CanWatchAds() { return IsUnlock(); }
    // Shows the rewarded ad; the reward is WatchAdsDone. A failed or skipped ad grants nothing.
    void WatchAds();
    // One mark towards the chest and an hour more of boost; the buff follows at the timer's next tick.
    void WatchAdsDone();

    // The premium chest
    bool IsUnlockBigChest() const;
    bool CanCollectBig() const;
    // The main screen's badge.
    bool HasNoti() const { return IsUnlockBigChest() && CanCollectBig(); }
    // Grants one premium chest and opens it on the spot; nothing unless CanCollectBig.
    void CollectBigChest();

    // Read by the screens, which refresh on every raise of DoubleMoneyData
    int64_t DurationPerAds() const { return _durationPerAds; }
    int64_t CooldownBigChest() const { return _cooldownBigChest; }
    int64_t MaxAccuTime() const { return _maxAccuTime; }
    // Banked boost ticks still to run.
    int64_t TickAccumulate() const;
    // Ticks until a claimed chest resets; never below 0.
    int64_t ChestCooldownRemain() const;
    bool IsBuffActive() const { return activeBuff; }

private:
    friend class Quillon::Single<DoubleMoneyController>;
    DoubleMoneyController() = default;

    void UpdateState();
    void UpdateTimeAccumulate();
    void UpdateBuff();
    void IntervalState();
    void OnMapEventHandler(const MapEvent& evt);

    // Init sets them again; they hold before it, so that a reading before the game's start is right.
    int64_t _durationPerAds = DURATION_AFFECT_PER_ADS * ticks::PerHour;
    int64_t _cooldownBigChest = COOLDOWN_BIG_CHEST * ticks::PerHour;
    int64_t _maxAccuTime = MAX_ACCUMULATE_TIME * ticks::PerHour;
    Subscription interval;
    bool init = false;
    bool activeBuff = false;
    bool isUnlock = false;
    bool _listening = false;
};
