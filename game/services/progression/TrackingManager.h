#pragma once
// The one router of what the player or the chain just did: each report becomes progress of the story missions, of
// the battle pass and its experience, and a few tutorial triggers. It keeps no state and sends nothing to analytics.
// Report after the record has changed: the handlers read the new values.
//
//     TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::EarnResource,
//                                       {amount, RewardType::Coin});
#include "framework/core/Lifetime.h"
#include "game/common/RewardData.h"
#include "game/data/ConfigChest.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Every caller passes Main; no handler reads it.
enum class TrackingPlacement { Main = 0, Event = 1 };
BOOST_DESCRIBE_ENUM(TrackingPlacement, Main, Event)

// The numbers are fixed.
enum class TrackingBehavior {
    UnlockMachine = 0,
    UpgradeMachine = 1,
    UnlockManager = 2,
    UpgradeManager = 3,
    HireWorker = 4,
    ChopTree = 5,
    PlantTree = 6,
    ProduceProduct = 7,
    CompleteOrder = 8,
    CompleteWorkshopOrder = 9,
    PurchaseForest = 10,
    WorldPrestige = 11,
    BuildSeaportComplete = 12,
    OpenSpecialDeliveryBox = 13,
    SpendResource = 15,
    EarnResource = 16,
    OpenChest = 17,
    OpenEventLeaderBoard = 18,
    UnlockEvolvePortOrder = 19,
    Count = 20, // a count, no behaviour
};
BOOST_DESCRIBE_ENUM(TrackingBehavior, UnlockMachine, UpgradeMachine, UnlockManager, UpgradeManager, HireWorker,
                    ChopTree, PlantTree, ProduceProduct, CompleteOrder, CompleteWorkshopOrder, PurchaseForest,
                    WorldPrestige, BuildSeaportComplete, OpenSpecialDeliveryBox, SpendResource, EarnResource, OpenChest,
                    OpenEventLeaderBoard, UnlockEvolvePortOrder, Count)

// One value of a report. Ids are read during the call only, so a view of the caller's text is enough; the handlers
// take their own copy, since what they change may be where the caller's text lives.
using TrackingValue = std::variant<std::string_view, int, double, RewardType, ProductType, ChestType>;

class TrackingManager : public Quillon::Single<TrackingManager> {
public:
    // The values by behaviour, in this order:
    //   UnlockMachine, UpgradeMachine: machine id      UnlockManager, UpgradeManager: manager id
    //   ProduceProduct: amount (int), ProductType      PurchaseForest: vineyard id
    //   WorldPrestige: the new map's Index (int)       OpenChest: ChestType
    //   SpendResource, EarnResource: amount (double), RewardType
    // and none for the others. A value of the wrong kind reads as empty; an unknown behaviour does nothing.
    void Track(TrackingPlacement placement, TrackingBehavior behavior, std::initializer_list<TrackingValue> data = {});

    // The handlers, for callers that report one behaviour directly.
    void Track_UnlockMachine(TrackingPlacement placement, const std::string& machineId);
    void Track_UpgradeMachine(TrackingPlacement placement, const std::string& machineId);
    void Track_UnlockManager(TrackingPlacement placement, const std::string& managerId);
    void Track_UpgradeManager(TrackingPlacement placement, const std::string& managerId);
    void Track_HireWorker(TrackingPlacement placement);
    void Track_ChopTree(TrackingPlacement placement);
    void Track_PlantTree(TrackingPlacement placement);
    void Track_ProduceProduct(TrackingPlacement placement, int amount, ProductType type);
    void Track_CompleteOrder(TrackingPlacement placement);
    void Track_CompleteWorkshopOrder(TrackingPlacement placement);
    void Track_PurchaseForest(TrackingPlacement placement, const std::string& vineyardId);
    void Track_WorldPrestige(TrackingPlacement placement, int mapIndex);
    void Track_BuildSeaportComplete(TrackingPlacement placement);
    void Track_OpenSpecialDeliveryBox(TrackingPlacement placement);
    void Track_SpendResource(TrackingPlacement placement, double amount, RewardType type);
    void Track_EarnResource(TrackingPlacement placement, double amount, RewardType type);
    void Track_OpenChest(TrackingPlacement placement, ChestType type);
    void Track_UnlockEvolvePortOrder(TrackingPlacement placement);

private:
    friend class Quillon::Single<TrackingManager>;
    TrackingManager() = default;

    // The managers at the level of this one or above count for the OwnManager missions of that level.
    void TrackOwnManager(const std::string& managerId);
};
