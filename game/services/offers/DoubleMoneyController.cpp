/*
 * Banks boost time for watched ads and spends it against the wall clock. Init settles the time
 * that passed while the game was closed, then starts a timer whose ticks run UpdateState: first
 * the banked time and the chest's cooldown, then the buff, which follows the balance that is left.
 * The saved record holds the balance, its last counted time, the ad marks and the claim, while
 * activeBuff only tells whether this run has applied the buff.
 */
#include "game/services/offers/DoubleMoneyController.h"

#include "engine/base/Time.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/WorldPort.h"
#include "game/services/offers/OfferTimers.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/VehicleService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/rewards/ChestService.h"
#include "game/services/rewards/RewardService.h"

#include <algorithm>
#include <memory>

using namespace Quillon;

namespace {
// Null when there is no record. UpdateTimeAccumulate and CollectBigChest don't check for that:
// UpdateState and CanCollectBig have done so before.
std::shared_ptr<DoubleMoneyData> Data() { return UserData::DoubleMoneyData.Value(); }
} // namespace

void DoubleMoneyController::Init() {
    if (init) return;
    _durationPerAds = DURATION_AFFECT_PER_ADS * ticks::PerHour;
    _cooldownBigChest = COOLDOWN_BIG_CHEST * ticks::PerHour;
    _maxAccuTime = MAX_ACCUMULATE_TIME * ticks::PerHour;
    UpdateState();
    IntervalState();
    WorldPort::Events().AddEventHandler(EVENT_HANDLER(*this, OnMapEventHandler));
    init = true;
}

// The banked time is forfeit; the buff goes, and a claimed chest resets, at the next tick.
void DoubleMoneyController::Reset() {
    auto data = Data();
    if (!data) return;
    data->TimeUpdateTickAccumulate = 0;
    data->TickAccumulate = 0;
    // Zero lies far more than 8 hours back, so UpdateState finds the cooldown over. The marks of
    // an unclaimed chest stay.
    data->LastTimeCollectBigChest = 0;
}

void DoubleMoneyController::CheatReset() { UserData::DoubleMoneyData.SetAndRaise(std::make_shared<DoubleMoneyData>()); }

// The ads

bool DoubleMoneyController::IsUnlock() {
    if (!isUnlock) isUnlock = VehicleService::Instance().NumVerhicle(UNLOCK_VEHICLE) > 0;
    return isUnlock;
}

void DoubleMoneyController::WatchAds() {
    PlatformPort::Get().ShowRewardedAds(RewardedAdsPlacement::DoubleMoney,
                                        [] {
                                            // The ad may end after the controller is gone, so the
                                            // callback captures nothing and looks it up again.
                                            if (DoubleMoneyController::Exists())
                                                DoubleMoneyController::Instance().WatchAdsDone();
                                        },
                                        {}, {});
}

void DoubleMoneyController::WatchAdsDone() {
    auto data = Data();
    if (!data) return;
    auto unmarked = std::find(data->OpenedAdsTime.begin(), data->OpenedAdsTime.end(), false);
    // Once all marks are set, further ads only add time.
    if (unmarked != data->OpenedAdsTime.end()) *unmarked = true;
    // With 5.5 hours banked, an ad adds only the half hour up to the cap of 6.
    data->TickAccumulate = std::min(data->TickAccumulate + _durationPerAds, _maxAccuTime);
    // A zero stamp means that nothing is counting down, so the new time would not run without
    // this.
    data->TimeUpdateTickAccumulate = Time::NowLocalTicks();
    IntervalState();
    UserData::DoubleMoneyData.Raise();
}

// The premium chest

bool DoubleMoneyController::IsUnlockBigChest() const {
    return TutorialManager::Instance().IsPassTutorial(TutorialStep::Manager3);
}

bool DoubleMoneyController::CanCollectBig() const {
    auto data = Data();
    if (!data || !IsUnlockBigChest() || data->ClaimedBigChest) return false;
    const auto& marks = data->OpenedAdsTime;
    // The size is checked too, since all_of is true for an empty list.
    return marks.size() == DoubleMoneyData::AdsForBigChest && std::all_of(marks.begin(), marks.end(), std::identity{});
}

void DoubleMoneyController::CollectBigChest() {
    if (!CanCollectBig()) return;
    auto data = Data();
    data->ClaimedBigChest = true;
    // Stamped before UpdateState, which would take an old stamp for a finished cooldown and clear
    // the claim and the marks at once.
    data->LastTimeCollectBigChest = Time::NowLocalTicks();
    UpdateState();
    RewardData chest;
    chest.RewardType = RewardType::Chest;
    chest.Value = 1;
    chest.ID = CHEST_REWARD_ID;
    RewardService::Instance().Collect(std::vector<RewardData>{chest}, {}, true);
    ChestService::Instance().OpenChestAndShow(CHEST_REWARD_ID);
    UserData::DoubleMoneyData.Raise();
}

// Read by the screens

int64_t DoubleMoneyController::TickAccumulate() const {
    auto data = Data();
    return data ? data->TickAccumulate : 0;
}

int64_t DoubleMoneyController::ChestCooldownRemain() const {
    auto data = Data();
    if (!data || !data->ClaimedBigChest) return 0;
    return std::max<int64_t>(data->LastTimeCollectBigChest + _cooldownBigChest - Time::NowLocalTicks(), 0);
}

// The clock

// Not raised: the timer raises after each tick.
void DoubleMoneyController::UpdateState() {
    auto data = Data();
    if (!data) return;
    if (IsUnlock()) {
        UpdateTimeAccumulate();
        if (data->ClaimedBigChest && Time::NowLocalTicks() - data->LastTimeCollectBigChest >= _cooldownBigChest) {
            data->ClaimedBigChest = false;
            std::fill(data->OpenedAdsTime.begin(), data->OpenedAdsTime.end(), false);
        }
    }
    UpdateBuff();
}

// A clock set back leaves the banked time alone until it passes the last counted time again.
void DoubleMoneyController::UpdateTimeAccumulate() {
    auto data = Data();
    const int64_t now = Time::NowLocalTicks();
    if (data->TimeUpdateTickAccumulate == 0 || now < data->TimeUpdateTickAccumulate) return;
    // With 60 minutes banked and the last count 20 minutes ago, 40 are left. After a longer
    // absence than the balance covers, both balance and stamp go to 0.
    data->TickAccumulate -= now - data->TimeUpdateTickAccumulate;
    data->TimeUpdateTickAccumulate = now;
    if (data->TickAccumulate <= 0) {
        data->TickAccumulate = 0;
        data->TimeUpdateTickAccumulate = 0;
    }
}

// Calls BuffManager only when the balance appears or runs out, so the ticks in between don't add
// the buff again.
void DoubleMoneyController::UpdateBuff() {
    const int64_t banked = TickAccumulate();
    if (!activeBuff && banked > 0) {
        BuffManager::Instance().BuffProductionFromAds(2);
        activeBuff = true;
    } else if (activeBuff && banked <= 0) {
        BuffManager::Instance().RemoveProductionAdsBuff();
        activeBuff = false;
    }
}

// The timer runs whether or not time is banked: a claimed chest must come back after its cooldown all the same.
void DoubleMoneyController::IntervalState() {
    interval = OfferTimers::Every(1, [this] {
        UpdateState();
        UserData::DoubleMoneyData.Raise();
    });
}

void DoubleMoneyController::OnMapEventHandler(const MapEvent& evt) {
    if (evt.MapEventName == MapEvent::MapEventType::BuyVehicle && evt.Id == UNLOCK_VEHICLE) isUnlock = true;
}
