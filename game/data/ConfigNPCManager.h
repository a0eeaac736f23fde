#pragma once
// The manager cards: each manager's role, value and costs per level and how its card becomes available; the storage
// manager's figures per level; and three tables that ship with the set but that play does not read.
#include "framework/core/ConfigTable.h"
#include "game/data/ConfigMachine.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

// What makes a card that is not unlocked yet available.
enum class ManagerUnlockType {
    None = 0,
    LogTransport = 1,   // 50 crates carried by the grape wagons
    ProductPackage = 2, // 30 packages carried to the packing bench
    OrderProcessed = 3, // 5 orders delivered
    MachineUnlock = 4,  // its machine built
    MapUnlock = 5,      // from map UnlockAtMap on, until unlocked
};
BOOST_DESCRIBE_ENUM(ManagerUnlockType, None, LogTransport, ProductPackage, OrderProcessed, MachineUnlock, MapUnlock)

namespace Quillon {

// The per-level lists hold MaxLevel + 1 entries, entry L for level L; level 0 is a card not unlocked yet.
// UpgradeCost[L] stars and CardCost[L + 1] cards take a manager from L to L + 1.
struct ConfigNPCManagerData {
    std::string ID;
    ::MachineType MachineType{};
    std::string Name;
    std::string Description;
    ::Rarity Rarity{};
    std::string PrefabPath;
    std::string AvatarId;
    // A BuffEffect name; for sales managers also an AttributeType name.
    std::string BuffValueType;
    int UnlockCost = 0;
    std::vector<int> UpgradeCost;
    std::vector<float> UpgradeValue;
    std::vector<int> CardCost;
    int MaxLevel = 0;
    int CardType = 0;
    // A SupervisorType number.
    int SupervisorType = 0;
    std::string NickName;
    std::string EffectName;
    // Renders the value in place of {0}.
    std::string ValueFormat;
    ::AreaInCharge AreaInCharge{};
    ::ManagerUnlockType ManagerUnlockType{};
    int UnlockAtMap = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigNPCManagerData, (),
                      (ID, MachineType, Name, Description, Rarity, PrefabPath, AvatarId, BuffValueType, UnlockCost,
                       UpgradeCost, UpgradeValue, CardCost, MaxLevel, CardType, SupervisorType, NickName, EffectName,
                       ValueFormat, AreaInCharge, ManagerUnlockType, UnlockAtMap))
QUILLON_TABLE(ConfigNPCManager, ConfigNPCManagerData, Keys<&ConfigNPCManagerData::ID>,
              Groups<&ConfigNPCManagerData::Rarity>);

// The card ladder of managers without a value list.
struct ConfigNPCManagerUpgradeRequireData {
    int ID = 0;
    int Level = 0;
    int NumPartNeed = 0;
    int NumCoinNeed = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigNPCManagerUpgradeRequireData, (), (ID, Level, NumPartNeed, NumCoinNeed))
QUILLON_TABLE(ConfigNPCManagerUpgradeRequire, ConfigNPCManagerUpgradeRequireData,
              Keys<&ConfigNPCManagerUpgradeRequireData::ID>);

// Per manager level: the store's capacity, the cap of a recurring order and the seconds between recurring orders.
struct ConfigNPCStorageManagerData {
    int ID = 0;
    std::string NpcManagerId;
    std::vector<int> StorageCapacity;
    std::vector<int> MaxQuantity;
    std::vector<float> Frequency;
};
BOOST_DESCRIBE_STRUCT(ConfigNPCStorageManagerData, (), (ID, NpcManagerId, StorageCapacity, MaxQuantity, Frequency))
QUILLON_TABLE(ConfigNPCStorageManager, ConfigNPCStorageManagerData, Keys<&ConfigNPCStorageManagerData::ID>);

struct ConfigNPCManagerUpgradeBoostIncomeData {
    int Level = 0;
    double Income = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigNPCManagerUpgradeBoostIncomeData, (), (Level, Income))
QUILLON_TABLE(ConfigNPCManagerUpgradeBoostIncome, ConfigNPCManagerUpgradeBoostIncomeData);

struct ConfigNPCStorageManagerUpgradeStatData {
    int ID = 0;
    std::string NpcManagerId;
    int Level = 0;
    int StorageCapacity = 0;
    int RecurringOrder = 0;
    int MaxQuantity = 0;
    std::string Value;
    float Frequency = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigNPCStorageManagerUpgradeStatData, (),
                      (ID, NpcManagerId, Level, StorageCapacity, RecurringOrder, MaxQuantity, Value, Frequency))
QUILLON_TABLE(ConfigNPCStorageManagerUpgradeStat, ConfigNPCStorageManagerUpgradeStatData,
              Keys<&ConfigNPCStorageManagerUpgradeStatData::ID>);

struct ConfigNPCDriverManagerData {
    std::string ID;
    float Speed = 0;
    int Capacity = 0;
    int AutomateOnLevel = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigNPCDriverManagerData, (), (ID, Speed, Capacity, AutomateOnLevel))
QUILLON_TABLE(ConfigNPCDriverManager, ConfigNPCDriverManagerData, Keys<&ConfigNPCDriverManagerData::ID>);

} // namespace Quillon
