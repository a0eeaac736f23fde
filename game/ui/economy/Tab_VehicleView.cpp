/*
 * Fills the vehicle tab from the config tables and works out where to scroll for a given vehicle.
 * Init pairs table rows with the scene's groups by position, and each group stores its vehicle's
 * ID. VehicleIndex later searches those IDs, so Init has to run before GoTo can find a particular
 * group.
 */
#include "game/ui/economy/Tab_VehicleView.h"

#include "engine/animation/Tweens.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigVehicle.h"

#include <algorithm>

REGISTER_COMPONENT(Tab_VehicleGroup)
REGISTER_COMPONENT(Tab_VehicleView)

void Tab_VehicleGroup::Init(const std::string& id) {
    ID = id;
    if (_upgradeItem) _upgradeItem->Init(Tab_VehicleItem::ItemType::UPGRADE, id);
    const auto& rows = Quillon::ConfigVehicle::Instance().Index();
    // An id missing from the table counts as a single vehicle, so the buy row is left
    // uninitialised.
    const bool many = rows.contains(id) && rows.at(id).MaxQuantity > 1;
    if (many && _buyItem) _buyItem->Init(Tab_VehicleItem::ItemType::BUY, id);
}

std::vector<std::string> Tab_VehicleView::DriverIds() {
    std::vector<std::string> drivers;
    for (const Quillon::ConfigNPCManagerData& row : Quillon::ConfigNPCManager::Instance().dataArray())
        if (row.MachineType == MachineType::Wagon || row.MachineType == MachineType::WheelBarrow5)
            drivers.push_back(row.ID);
    return drivers;
}

void Tab_VehicleView::Init() {
    if (_managerGroup) _managerGroup->Init(DriverIds());
    const auto& vehicles = Quillon::ConfigVehicle::Instance().dataArray();
    for (size_t i = 0; i < vehicles.size() && i < _groupVehicle.size(); ++i)
        if (_groupVehicle[i]) _groupVehicle[i]->Init(vehicles[i].ID);
}

const std::vector<Ref<NpcManagerCardItem>>& Tab_VehicleView::ManagerCards() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // manager group.
    static const std::vector<Ref<NpcManagerCardItem>> none;
    return _managerGroup ? _managerGroup->Items() : none;
}

int Tab_VehicleView::VehicleIndex(const std::string& vehicleID) const {
    for (size_t i = 0; i < _groupVehicle.size(); ++i)
        if (_groupVehicle[i] && _groupVehicle[i]->ID == vehicleID) return static_cast<int>(i);
    return -1;
}

// Adds up the heights above the group. With a manager row of 200, Padding.z of 10, spacing of 5
// and groups 100 and 120 high, the group at index 2 gives 200 + 10 + 105 + 125 = 440. An unknown
// vehicle has index -1, skips the loop and lands at 210, the same as the first group.
float Tab_VehicleView::ScrollTarget(const std::string& vehicleID) const {
    const int index = VehicleIndex(vehicleID);
    const float spacing = _layout ? _layout->Spacing : 0;
    const auto* group = _managerGroup ? _managerGroup->GetNode().GetComponent<RectTransform>() : nullptr;
    float y = (group ? group->Size().y : 0) + (_layout ? _layout->Padding.z : 0);
    for (int i = 0; i < index; ++i) {
        const auto* rect = _groupVehicle[i] ? _groupVehicle[i]->GetNode().GetComponent<RectTransform>() : nullptr;
        y += (rect ? rect->Size().y : 0) + spacing;
    }
    return std::max(y, 0.0f);
}

void Tab_VehicleView::GoTo(const std::string& vehicleID) {
    if (!_content) return;
    Tweens::AnchorMove(*_content, {_content->AnchoredPosition.x, ScrollTarget(vehicleID)}, 0.25f);
}
