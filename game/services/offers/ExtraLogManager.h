#pragma once
// The extra-logs offer: every so often an icon offers a free load of 20 to 30 grape crates for a rewarded ad. It
// stays 15 s, and does not run out while its popup is open. Accepted crates come in bonus wagons that the map sends,
// 16 a wagon; when they are all in, or the offer was declined or ran out, the next one is drawn after a random wait.
// The offer's state is the save key ExtraLogData.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"

class ExtraLogManager : public Quillon::Single<ExtraLogManager> {
public:
    // Seconds. A wait is drawn from FROM to TO + 1.
    static inline float DURATION_WHEN_CANCEL_RANDOM_FROM = 30;
    static inline float DURATION_WHEN_CANCEL_RANDOM_TO = 60;
    static inline float DURATION_WHEN_COMPLETE_RANDOM_FROM = 45;
    static inline float DURATION_WHEN_COMPLETE_RANDOM_TO = 90;
    static inline float DURATION_WHEN_APPEAR = 15;
    // Crates offered, both ends included.
    static inline int LOG_RANDOM_FROM = 20;
    static inline int LOG_RANDOM_TO = 30;
    // Crates one bonus wagon carries.
    static constexpr int LOG_CAPACITY = 16;

    // When the map starts and when the wagon-buying tutorial step is done. Nothing while accepted crates are still
    // on their way.
    void Init();
    // Seconds left of the offer on show; never below 0.
    float ExpireCooldown() const;
    // Crates on offer.
    int Amount() const;

    // The map accepted the offer after its ad; it sends the wagons. No wait starts until Complete.
    void Accept();
    // The popup was closed.
    void Cancel();
    // The map's last bonus wagon is done.
    void Complete();
    // Stops everything and clears the record; the next map starts it again.
    void Reset();

    // The icon is shown.
    Reactive<bool> CanActiveExtraLog;
    // Seconds left of the showing; the icon's ring shows it over DURATION_WHEN_APPEAR.
    Reactive<float> CooldownTimeExpireExtraLog;
    // The popup is open: the offer does not run out. The popup sets it.
    bool WaitWatchAds = false;

private:
    friend class Quillon::Single<ExtraLogManager>;
    ExtraLogManager() = default;

    void HandleExtraLog(bool complete);
    void HandleExpriteCooldown();

    float cooldownTimeToDisplayExtraLog = 0;
    Subscription interval;
};
