/*
 * Derives a vehicle kind's speed, capacity and prices from two table rows copied at construction.
 * Upgradable vehicles follow their own level, while managed ones follow the owned manager card,
 * which is looked up at each call so that a change of card shows at once. Buffs, coins and the
 * number owned are also read at each call, but the map's limit is read only once.
 */
#include "game/model/UserVehicle.h"

#include "framework/core/DataUtil.h"
#include "game/data/ConfigMap.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/VehicleService.h"

#include <cmath>
#include <numeric>
#include <string_view>

namespace Quillon {

namespace {
double Balance() { return CoinManager::Instance().TotalCoin(); }

// The limit of the vehicle in the current map's "id=most" items; 0 when it is not listed.
int MaxQuantityOnMap(const std::string& id) {
    const auto& maps = ConfigMap::Instance().Index();
    auto map = maps.find(UserData::MapId.Value().value_or(""));
    if (map == maps.end()) return 0;
    for (std::string_view item : DataUtil::Pieces(map->second.VehicleMaxQuantity)) {
        size_t equals = item.find('=');
        // The whole text before the sign must equal the id, so "cart" does not match "cart2=3".
        // Items without a sign are skipped.
        if (equals == std::string_view::npos || item.substr(0, equals) != id) continue;
        // A number that cannot be parsed counts as a limit of 0, the same as not being listed.
        return DataUtil::ObjectGet<int>(item.substr(equals + 1)).value_or(0);
    }
    return 0;
}
} // namespace

UserVehicle::UserVehicle(std::string id, int level) : _id(std::move(id)), _level(level) {
    _vehicle = ConfigVehicle::Instance().Index().at(_id);
    _data = ConfigVehicleUpgrade::Instance().Index().at(_id);
    _capacityMilestones = DataUtil::ArrayGet<int>(_data.CapacityLevelIncrease);
    _capacityIncreases = DataUtil::ArrayGet<int>(_data.CapacityIncreaseValue);
    // Not refreshed later: after a change of map a new wrapper is needed to get the new limit.
    _maxQuantity = MaxQuantityOnMap(_id);
}

// Upgradable: base 2, rate 0.1 and level 5 give 2.5. Otherwise the base is multiplied by the
// manager's factor. The target buff multiplies either result.
float UserVehicle::Speed() const {
    float speed = _data.SpeedBase;
    if (Type() == VehicleType::Upgradable)
        speed += _data.SpeedIncreaseRate * static_cast<float>(_level);
    else
        speed *= ManagerSpeedInc();
    return speed * BuffManager::Instance().GetBuffTarget(_id, AttributeType::Speed);
}

// The result is a factor, so 1 is the neutral answer without a card or without a Speed attribute
// on it.
float UserVehicle::ManagerSpeedInc() const {
    auto manager = OwnedNpcManager();
    if (!manager) return 1;
    const auto& attributes = manager->GetCurrentAttributes();
    auto speed = attributes.find(AttributeType::Speed);
    return speed == attributes.end() ? 1 : speed->second;
}

int UserVehicle::Capacity() const {
    int reference = _level;
    if (Type() == VehicleType::Managable) {
        auto manager = OwnedNpcManager();
        if (!manager) return _data.CapacityBase;
        reference = manager->Level();
    }
    int capacity = _data.CapacityBase;
    // Stops at the first milestone not reached, so the list must be ascending. With base 4,
    // milestones 5, 10 and increases 2, 3, level 7 gives 6 and level 10 gives 9. A milestone
    // without a matching increase adds nothing.
    for (size_t i = 0; i < _capacityMilestones.size() && reference >= _capacityMilestones[i]; ++i)
        if (i < _capacityIncreases.size()) capacity += _capacityIncreases[i];
    return capacity;
}

int UserVehicle::CapacityMax() const {
    return std::accumulate(_capacityIncreases.begin(), _capacityIncreases.end(), _data.CapacityBase);
}

std::shared_ptr<UserNPCManager> UserVehicle::OwnedNpcManager() const {
    if (_vehicle.ManagerId.empty()) return nullptr;
    return NPCManagerService::Instance().GetOwnedInfo(_vehicle.ManagerId);
}

// The price rises with the number owned, not with the level: base 100, rate 1.2 and two owned give
// 144.
double UserVehicle::CostBuy() {
    _costBuyAtLevel =
        _data.PurchaseCostBase * std::pow(_data.PurchaseCostRate, VehicleService::Instance().NumVerhicle(_id));
    return _costBuyAtLevel;
}

// The quantity is only compared with the limit; the price follows the number owned now. With a
// limit of 3, asking for 3 gets a price and 4 is refused before the stored price is touched.
std::pair<bool, double> UserVehicle::CanBuy(int atQuantity) {
    if (_maxQuantity < atQuantity) return {false, -1};
    double cost = CostBuy();
    return {cost <= Balance(), cost};
}

double UserVehicle::CostUpgrade() {
    _costUpgradeAtLevel = _data.UpgradeCostBase * std::pow(_data.UpgradeCostRate, _level);
    return _costUpgradeAtLevel;
}

bool UserVehicle::CanUpgrade() {
    // The cost is computed last, so the stored upgrade cost stays unchanged for managed vehicles
    // and at the top level.
    return Type() == VehicleType::Upgradable && _level < _data.MaxLevel && CostUpgrade() <= Balance();
}

bool UserVehicle::AtMaxLevel() const { return Type() == VehicleType::Upgradable && _level >= _data.MaxLevel; }

// A kind the map does not list has limit 0 and so counts as full even when none is owned.
bool UserVehicle::AtMaxQuantity() const { return VehicleService::Instance().NumVerhicle(_id) >= _maxQuantity; }

} // namespace Quillon
