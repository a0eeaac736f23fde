#pragma once
// The products in flight when the game was left: what lay in the stores, grew on the vines, sat in the machines and
// rode on the vehicles. The map writes it on focus loss and quit; each object reads its own part back when the map
// starts.
#include "engine/base/OrderedMap.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

// One crate, barrel or package.
struct SaveProductData {
    ::ProductType ProductType = ::ProductType::Product_0;
    // The kind of vineyard the grapes came from; the model is chosen by it.
    std::string KindOfVineyardID;
    bool LastProduct = false;
    double CoinValue = 0;
    // An order values the product at CoinValue x LogValue.
    float LogValue = 0;
    bool IsPackaged = false;
    // A package: what it holds, and how many.
    ::ProductType ProductContainType = ::ProductType::Product_0;
    int QuantityProductContain = 0;
};
BOOST_DESCRIBE_STRUCT(SaveProductData, (),
                      (ProductType, KindOfVineyardID, LastProduct, CoinValue, LogValue, IsPackaged, ProductContainType,
                       QuantityProductContain))

// One vine cell.
struct SaveOriginalProductData {
    bool IsEmpty = false;
    std::string KindOfVineyardID;
    bool IsFinish = false;
    // Seconds in the current growth step, and in the growth as a whole.
    float CurrentTime = 0;
    float CurrentTimeInProgress = 0;
    int CurrentProgress = 0;
    double CoinValue = 0;
    float LogValue = 0;
    // An empty cell that still has its root planted.
    bool HasRoot = false;
};
BOOST_DESCRIBE_STRUCT(SaveOriginalProductData, (),
                      (IsEmpty, KindOfVineyardID, IsFinish, CurrentTime, CurrentTimeInProgress, CurrentProgress,
                       CoinValue, LogValue, HasRoot))

// One machine's work in progress. The four positions name the chain links it took from and delivers to; they are
// written only while the machine is busy.
struct SaveMachineData {
    // The products are made and wait to be delivered.
    bool IsFinishedProduct = false;
    std::vector<SaveProductData> Products;
    int BeginStorageIndex = 0;
    int BeginSubStorageIndex = 0;
    int DestinationStorageIndex = 0;
    int DestinationSubStorageIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SaveMachineData, (),
                      (IsFinishedProduct, Products, BeginStorageIndex, BeginSubStorageIndex, DestinationStorageIndex,
                       DestinationSubStorageIndex))

struct InGameData {
    // Empties the snapshot and raises its key.
    void Clear();

    // Store id -> one list per sub-store, in sub-store order.
    OrderedMap<std::string, std::vector<std::vector<SaveProductData>>> Storages;
    // Vineyard id -> one entry per vine cell, in cell order.
    OrderedMap<std::string, std::vector<SaveOriginalProductData>> Vineyards;
    // Vehicle id, "_" and copy index (as "RawGrapeWapon_1") -> its cargo.
    OrderedMap<std::string, std::vector<SaveProductData>> Vehicles;
    OrderedMap<std::string, SaveMachineData> Machines;
    // The raw-grape wagons, keyed as Vehicles: seconds left before each falls asleep.
    OrderedMap<std::string, float> RawGrapeWapons;
};
BOOST_DESCRIBE_STRUCT(InGameData, (), (Storages, Vineyards, Vehicles, Machines, RawGrapeWapons))

} // namespace Quillon
