#pragma once
// The flash sale: once the storage manager is strong enough, an icon offers a rush of customer orders whenever the
// juice warehouse is at least 35 % full. Its rewarded ad doubles the speed of the vehicles that carry goods to storage
// and to customers for 120 s (more with the managers' FlashSalePlus), and meanwhile the orders come without their
// cooldown. The start of a running sale is saved in FlashSaleTriggerTick, so that it survives a restart.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"

#include <string>
#include <vector>

class FlashSaleManager : public Quillon::Single<FlashSaleManager> {
public:
    static inline float PROCESSTIME_RATE = 2.0f;
    // Seconds
    static inline float DURATION_WHEN_CANCEL_RANDOM_FROM = 120;
    static inline float DURATION_WHEN_CANCEL_RANDOM_TO = 150;
    static inline float DURATION_WHEN_COMPLETE_RANDOM_FROM = 420;
    static inline float DURATION_WHEN_COMPLETE_RANDOM_TO = 420;
    static inline float PERCENT_CAPACITY = 35;
    static inline float DURATION = 120;
    static inline const std::string NPC_MANAGER_TO_UNLOCK = "Mng_Storage";
    static constexpr int LEVEL_NPC_MANAGER_TO_UNLOCK = 3;

    // When the map starts and when the wagon-buying tutorial step is done: resumes a running sale, or waits.
    void Init();
    // The storage manager is owned at level 3 or more.
    bool IsUnlock() const;
    // Seconds a sale lasts, the managers' bonus included.
    float GetDuration() const;
    // Whole seconds left of the running sale; 0 when none runs.
    float FlashSaleCooldown() const;

    // After the popup's ad, and at start-up for a sale still running.
    void AcceptFlashSale();
    // The popup was closed.
    void CancelFlashSale();
    // The next map: ends a running sale, and nothing runs until Init.
    void Reset();

    // The icon is shown.
    Reactive<bool> CanActiveFlashSale;
    // A sale is running; the orders read it.
    Reactive<bool> ActiveFlashSale;
    // Seconds left of the running sale.
    Reactive<float> CooldownTime;

private:
    friend class Quillon::Single<FlashSaleManager>;
    FlashSaleManager() = default;

    void HandleTriggerFlashSale();
    void AddBuff();
    void RemoveBuff();

    std::vector<std::string> idsAffectedSpeed;
    float cooldownTimeToDisplay = 0;
    Subscription interval;
    Subscription disposable;
    bool isUnlock = false;
};
