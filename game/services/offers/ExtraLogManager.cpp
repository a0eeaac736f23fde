/*
 * Runs a loop of two timers held in turn by interval: a wait that ticks down in half-second steps,
 * then a show that is checked every frame. HandleExtraLog starts the wait and hands over to
 * HandleExpriteCooldown, which leads back to the wait when the time is up. Accept breaks the loop
 * and leaves the crates in the saved record; Complete and Cancel start it again through Reset. The
 * saved start time, not a counter, measures the show.
 */
#include "game/services/offers/ExtraLogManager.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/model/UserData.h"
#include "game/services/WorldPort.h"
#include "game/services/offers/OfferTimers.h"
#include "game/services/progression/TutorialManager.h"

#include <algorithm>
#include <memory>

using namespace Quillon;

namespace {
constexpr float TickSeconds = 0.5f;

std::shared_ptr<ExtraLogData> Data() { return UserData::ExtraLogData.Value(); }
} // namespace

void ExtraLogManager::Init() {
    if (!TutorialManager::Instance().IsPassTutorial(TutorialStep::PurchaseVehicle2)) return;
    const auto data = Data();
    if (!data || data->RemainingLog != 0) return;
    // An offer shown before a restart comes back for the rest of its time.
    if (ExpireCooldown() > 0) {
        HandleExpriteCooldown();
        return;
    }
    Reset();
    HandleExtraLog(false);
}

float ExtraLogManager::ExpireCooldown() const {
    const auto data = Data();
    if (!data) return 0;
    // Counted from the saved start, so time away from the game is used up too: shown at second 100
    // and read at second 106, 9 of the 15 are left. The -1 from Accept gives an end long past,
    // hence 0.
    const int64_t end = data->TriggerTicks + static_cast<int64_t>(DURATION_WHEN_APPEAR) * ticks::PerSecond;
    return std::max(static_cast<float>(ticks::ToSeconds(end - Time::NowLocalTicks())), 0.0f);
}

int ExtraLogManager::Amount() const {
    const auto data = Data();
    return data ? data->Amount : 0;
}

void ExtraLogManager::Accept() {
    WaitWatchAds = false;
    if (auto data = Data()) {
        data->TriggerTicks = -1;
        data->RemainingLog = data->Amount;
        UserData::ExtraLogData.Raise();
    }
    cooldownTimeToDisplayExtraLog = 0;
    CanActiveExtraLog.Set(false);
    CooldownTimeExpireExtraLog.Set(0);
    // Without this release the next frame would find 0 seconds left and WaitWatchAds false, and
    // Reset would wipe the crates just stored in RemainingLog.
    interval.Release();
}

void ExtraLogManager::Cancel() {
    Reset();
    HandleExtraLog(false);
}

void ExtraLogManager::Complete() {
    Reset();
    HandleExtraLog(true);
}

void ExtraLogManager::Reset() {
    interval.Release();
    cooldownTimeToDisplayExtraLog = 0;
    CanActiveExtraLog.Set(false);
    CooldownTimeExpireExtraLog.Set(0);
    WaitWatchAds = false;
    if (auto data = Data()) {
        data->Clear();
        UserData::ExtraLogData.Raise();
    }
}

// The wait for the next offer. A due offer waits for room in the raw warehouse rather than being dropped.
void ExtraLogManager::HandleExtraLog(bool complete) {
    cooldownTimeToDisplayExtraLog =
        complete ? Random::Range(DURATION_WHEN_COMPLETE_RANDOM_FROM, DURATION_WHEN_COMPLETE_RANDOM_TO + 1)
                 : Random::Range(DURATION_WHEN_CANCEL_RANDOM_FROM, DURATION_WHEN_CANCEL_RANDOM_TO + 1);
    interval = OfferTimers::Every(TickSeconds, [this] {
        cooldownTimeToDisplayExtraLog -= TickSeconds;
        // The count goes on below 0 while the warehouse is full. A wait of 30.2 s falls due on the
        // 61st tick.
        if (cooldownTimeToDisplayExtraLog > 0 || WorldPort::Get().IsRawWarehouseFull()) return;
        if (auto data = Data()) {
            data->Amount = Random::Range(LOG_RANDOM_FROM, LOG_RANDOM_TO + 1);
            data->TriggerTicks = Time::NowLocalTicks();
            UserData::ExtraLogData.Raise();
        }
        CooldownTimeExpireExtraLog.Set(ExpireCooldown());
        HandleExpriteCooldown();
    });
}

// The offer on show; it does not run out while its popup is open.
void ExtraLogManager::HandleExpriteCooldown() {
    CanActiveExtraLog.Set(true);
    interval = OfferTimers::EveryFrame([this] {
        CooldownTimeExpireExtraLog.Set(ExpireCooldown());
        if (CooldownTimeExpireExtraLog.Value() > 0 || WaitWatchAds) return;
        CanActiveExtraLog.Set(false);
        interval.Release();
        Reset();
        HandleExtraLog(false);
    });
}
