#pragma once
// One vehicle kind as the world and the screens see it: speed and capacity (from levels, or from its manager card),
// how many this map allows, and what buying and upgrading cost.
#include "game/data/ConfigVehicle.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

class UserNPCManager;

class UserVehicle {
public:
    // Both vehicle tables must have the id. The limit comes from the current map's row.
    UserVehicle(std::string id, int level);
    void Upgrade(int level) { _level = level; }
    void Buy() {}
    void Dispose() {}

    const std::string& Id() const { return _id; }
    const ConfigVehicleData& VehicleData() const { return _vehicle; }
    const ConfigVehicleUpgradeData& Data() const { return _data; }
    VehicleType Type() const { return _data.VehicleType; }
    int Level() const { return _level; }

    // Stats, read afresh each time.
    float Speed() const;
    float ManagerSpeedInc() const;
    int Capacity() const;
    int CapacityMax() const;
    // 0 when the current map does not list the vehicle.
    int MaxQuantity() const { return _maxQuantity; }

    // The owned manager card of the vehicle, or null.
    std::shared_ptr<UserNPCManager> OwnedNpcManager() const;
    bool UnlockManager() const { return OwnedNpcManager() != nullptr; }

    // Buying the copy that makes atQuantity: (affordable, price), or (false, -1) past this map's limit.
    double CostBuy();
    std::pair<bool, double> CanBuy(int atQuantity);
    double CostBuyAtLevel() const { return _costBuyAtLevel; }
    // Upgrading costs UpgradeCostBase x UpgradeCostRate^level, at the current level.
    double CostUpgrade();
    bool CanUpgrade();
    double CostUpgradeAtLevel() const { return _costUpgradeAtLevel; }
    bool AtMaxLevel() const;
    bool AtMaxQuantity() const;

    // Kept for the screens; the game sets them but acts on neither.
    bool AutomateOn = false;
    bool Automatable = false;

private:
    std::string _id;
    ConfigVehicleData _vehicle;
    ConfigVehicleUpgradeData _data;
    int _level = 1;
    int _maxQuantity = 0;
    std::vector<int> _capacityMilestones;
    std::vector<int> _capacityIncreases;
    double _costBuyAtLevel = 0;
    double _costUpgradeAtLevel = 0;
};

} // namespace Quillon
