/*
 * Drives the sale through a wait, an offer and a running sale, with interval holding the timer of
 * the wait or of the sale. HandleTriggerFlashSale counts down cooldownTimeToDisplay and shows the
 * offer, AcceptFlashSale runs the sale and then goes back to the wait, and CancelFlashSale goes
 * back without a sale. The wait has to be set before HandleTriggerFlashSale is called. The saved
 * start tick tells whether a sale can be resumed, and -1 marks none.
 */
#include "game/services/offers/FlashSaleManager.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/services/WorldPort.h"
#include "game/services/offers/OfferTimers.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/BuffManager.h"
#include "game/services/progression/TutorialManager.h"

#include <algorithm>
#include <cmath>

using namespace Quillon;

namespace {
constexpr float TickSeconds = 0.5f;
// A running sale is looked at every this many frames.
constexpr int SaleCheckFrames = 15;

bool IsSaleVehicle(const std::string& id) {
    return id == "WheelBarrow_4" || id == "WheelBarrow_5" || id == "DeliveryTruck";
}

void SetTriggerTick(int64_t tick) {
    UserData::FlashSaleTriggerTick.Set(tick);
    UserData::FlashSaleTriggerTick.Raise();
}
} // namespace

void FlashSaleManager::Init() {
    if (!TutorialManager::Instance().IsPassTutorial(TutorialStep::PurchaseVehicle2)) return;
    // Exists is asked first, so that the hook answers false instead of reaching for a manager that
    // is gone.
    OrderService::Instance().FuncFlashSaleActive = [] {
        return FlashSaleManager::Exists() && FlashSaleManager::Instance().ActiveFlashSale.Value();
    };
    idsAffectedSpeed.clear();
    for (const ConfigVehicleData& row : ConfigVehicle::Instance().dataArray())
        if (IsSaleVehicle(row.ID)) idsAffectedSpeed.push_back(row.ID);
    cooldownTimeToDisplay = Random::Range(DURATION_WHEN_COMPLETE_RANDOM_FROM, DURATION_WHEN_COMPLETE_RANDOM_TO);
    isUnlock = IsUnlock();
    if (isUnlock) {
        disposable.Release();
        // A saved start with time left is a sale cut off by a restart. AcceptFlashSale then keeps
        // the old start, because it stamps a new one only over a tick of 0 or less.
        if (FlashSaleCooldown() > 0)
            AcceptFlashSale();
        else
            HandleTriggerFlashSale();
        return;
    }
    disposable = UserData::NPCManagerData.Subscribe([this](const std::shared_ptr<NPCManagerData>&) {
        // The flag is set before the wait starts, so a further change of the managers cannot start
        // a second one.
        if (isUnlock || !IsUnlock()) return;
        isUnlock = true;
        disposable.Release();
        HandleTriggerFlashSale();
    });
}

bool FlashSaleManager::IsUnlock() const {
    const auto managers = UserData::NPCManagerData.Value();
    if (!managers) return false;
    auto owned = managers->Owner.find(NPC_MANAGER_TO_UNLOCK);
    return owned != managers->Owner.end() && owned->second >= LEVEL_NPC_MANAGER_TO_UNLOCK;
}

float FlashSaleManager::GetDuration() const {
    const auto [present, bonus] = BuffManager::Instance().GetBuff(BuffEffect::FlashSalePlus);
    return present ? DURATION + bonus : DURATION;
}

float FlashSaleManager::FlashSaleCooldown() const {
    // Both ticks are cut to whole seconds before the subtraction: a 120 s sale started at second
    // 1000 has 90 left at second 1030. The mark -1 divides to 0, which puts the end far in the
    // past and gives 0.
    const int64_t left = static_cast<int64_t>(GetDuration()) +
                         UserData::FlashSaleTriggerTick.Value() / ticks::PerSecond -
                         Time::NowLocalTicks() / ticks::PerSecond;
    return static_cast<float>(std::max<int64_t>(left, 0));
}

void FlashSaleManager::AcceptFlashSale() {
    interval.Release();
    AddBuff();
    CanActiveFlashSale.Set(true);
    ActiveFlashSale.Set(true);
    if (UserData::FlashSaleTriggerTick.Value() <= 0) SetTriggerTick(Time::NowLocalTicks());
    CooldownTime.Set(FlashSaleCooldown());
    interval = OfferTimers::EveryNFrames(SaleCheckFrames, [this] {
        CooldownTime.Set(FlashSaleCooldown());
        if (CooldownTime.Value() > 0) return;
        CanActiveFlashSale.Set(false);
        ActiveFlashSale.Set(false);
        interval.Release();
        // Drawn before HandleTriggerFlashSale, which counts from whatever it finds here; a value
        // used up by the last wait would make the next offer due at the first tick.
        cooldownTimeToDisplay = Random::Range(DURATION_WHEN_COMPLETE_RANDOM_FROM, DURATION_WHEN_COMPLETE_RANDOM_TO);
        RemoveBuff();
        HandleTriggerFlashSale();
    });
}

void FlashSaleManager::CancelFlashSale() {
    SetTriggerTick(-1);
    CanActiveFlashSale.Set(false);
    ActiveFlashSale.Set(false);
    interval.Release();
    cooldownTimeToDisplay = Random::Range(DURATION_WHEN_CANCEL_RANDOM_FROM, DURATION_WHEN_CANCEL_RANDOM_TO);
    HandleTriggerFlashSale();
}

// The buff goes before the list of its vehicles does, or it would outlive the map.
void FlashSaleManager::Reset() {
    RemoveBuff();
    idsAffectedSpeed.clear();
    interval.Release();
    disposable.Release();
    cooldownTimeToDisplay = 0;
    CanActiveFlashSale.Set(false);
    ActiveFlashSale.Set(false);
    CooldownTime.Set(0);
    isUnlock = false;
    // With the start wiped, Init on the next map finds no sale to resume.
    SetTriggerTick(-1);
}

// The wait, then a look at the juice warehouse every tick until it is full enough. The offer then stays until the
// player answers it.
void FlashSaleManager::HandleTriggerFlashSale() {
    SetTriggerTick(-1);
    interval = OfferTimers::Every(TickSeconds, [this] {
        cooldownTimeToDisplay -= TickSeconds;
        if (cooldownTimeToDisplay > 0) return;
        // The port gives a fraction and PERCENT_CAPACITY is in hundredths: 0.346 becomes 34.6,
        // rounds to 35 and passes.
        const float percent = WorldPort::Get().JuiceWarehouseCapacityPercent() * 100.0f;
        // Halves go to the even neighbour: 34.5 is 34.
        if (std::nearbyint(percent) < PERCENT_CAPACITY) return;
        CooldownTime.Set(0);
        CanActiveFlashSale.Set(true);
        interval.Release();
    });
}

// The vehicles hear the change of their buffs and recompute their speed.
void FlashSaleManager::AddBuff() {
    BuffManager::Instance().AddBuffTargets(BuffManager::FLASH_SALE_DOUBLE_SPEED, idsAffectedSpeed,
                                           {{AttributeType::Speed, PROCESSTIME_RATE}});
}

void FlashSaleManager::RemoveBuff() {
    // Takes the buff off the ids now in the list, so the list must still be the one AddBuff used.
    BuffManager::Instance().RemoveBuffTargets(BuffManager::FLASH_SALE_DOUBLE_SPEED, idsAffectedSpeed);
}
