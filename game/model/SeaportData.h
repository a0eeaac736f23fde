#pragma once
// The seaport: its construction, its storage of product, food and water, and the port orders on offer.
#include "game/common/RewardData.h"
#include "game/model/OrderData.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {

// One job drawn from a port-order card, built in stages from the seaport storage.
struct PortOrder : OrderBase {
    // The card it was drawn from.
    std::string PortOrderID;
    int Level = 0;
    // Its place in SeaportData.Orders.
    int Index = 0;
    int RequireProduct = 0;
    int RequireFood = 0;
    int RequireWater = 0;
    int CurrentProduct = 0;
    int CurrentFood = 0;
    int CurrentWater = 0;
    int CurrentStage = 0;
    int NextStage = 0;
    // Seconds.
    int BuildTime = -1;
    bool BuildComplete = false;
    int64_t TriggerBuildTime = -1;
    // Seconds.
    int64_t BonusTimeBySkipAds = 0;
    int BuiltTime = 0;
    int WaitToBuildTime = -1;
    int LimitTimeToComplete = -1;
    int LimitTimeToChoose = -1;
    int64_t TriggerChooseTime = -1;
    // Above 0 marks an express order.
    int64_t TriggerCreateTime = -1;
    std::vector<RewardOrderData> Rewards;
    bool Completed = false;
    bool IsExpired = false;
};
BOOST_DESCRIBE_STRUCT(PortOrder, (OrderBase),
                      (PortOrderID, Level, Index, RequireProduct, RequireFood, RequireWater, CurrentProduct,
                       CurrentFood, CurrentWater, CurrentStage, NextStage, BuildTime, BuildComplete, TriggerBuildTime,
                       BonusTimeBySkipAds, BuiltTime, WaitToBuildTime, LimitTimeToComplete, LimitTimeToChoose,
                       TriggerChooseTime, TriggerCreateTime, Rewards, Completed, IsExpired))

struct SeaportData {
    // The storage capacities: the first row of ConfigSeaportPortStorage, 0 without one.
    int MaxProduct() const;
    int MaxFood() const;
    int MaxWater() const;
    // Written beside the fields for whoever reads the store; not read back.
    template <class F>
    void ForEachDerived(F&& add) const {
        add("MaxProduct", MaxProduct());
        add("MaxFood", MaxFood());
        add("MaxWater", MaxWater());
    }
    // After a load: the phases within the table and in step with each other, no empty order or order of a card
    // without a row, each order at its own place with its stages within its card's, and the chosen order still the
    // one chosen. True when anything changed.
    bool Mend();

    // Ticks at which the running phase build started; 0 or less: none runs.
    int64_t TriggerBuildTime = 0;
    bool TriggerBuildComplete = false;
    // The ID of the last phase built, and so the index of the next phase row.
    int CurrentPhaseToUnlock = 0;
    // Build orders delivered; a phase may be built while CurrentPhaseToUnlock is below it.
    int NextCurrentPhaseToUnlock = 0;
    // The highest phase unlocked; 0: the seaport is not available yet.
    int UnlockToPhaseId = 0;
    bool BuildSeaportComplete = false;
    int CurrentProduct = 0;
    int CurrentFood = 0;
    int CurrentWater = 0;
    int BuildPortOrderCompleted = 0;
    // Finished story missions of the kind that cards may depend on.
    std::vector<int> MissionsCompleted;
    // Seconds before the next seaport order is asked for; 0 or less: not counting.
    float CooldownTimeToCreateOrder = -1;
    std::vector<std::shared_ptr<PortOrder>> Orders;
    // The chosen order in Orders; -1: none.
    int OrderIndex = -1;
};
BOOST_DESCRIBE_STRUCT(SeaportData, (),
                      (TriggerBuildTime, TriggerBuildComplete, CurrentPhaseToUnlock, NextCurrentPhaseToUnlock,
                       UnlockToPhaseId, BuildSeaportComplete, CurrentProduct, CurrentFood, CurrentWater,
                       BuildPortOrderCompleted, MissionsCompleted, CooldownTimeToCreateOrder, Orders, OrderIndex,
                       MaxProduct, MaxFood, MaxWater))

} // namespace Quillon
