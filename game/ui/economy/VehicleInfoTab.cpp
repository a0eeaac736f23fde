/*
 * Builds the vehicle info tab by pairing table rows with groups by position; each group clones its
 * template once per row it needs and keeps the clones in its list. Init only appends, so it is
 * meant to run once per group.
 */
#include "game/ui/economy/VehicleInfoTab.h"

#include "engine/scene/Instantiate.h"
#include "game/data/ConfigVehicle.h"
#include "game/ui/economy/Tab_VehicleView.h"
#include "game/ui/economy/VehicleInfoTabItem.h"

#include <glm/glm.hpp>

REGISTER_COMPONENT(VehicleInfoGroupView)
REGISTER_COMPONENT(VehicleInfoTab)

void VehicleInfoGroupView::AddItem(int type, const std::string& id) {
    if (!_baseItem || !_holder) return;
    Ref<Node> copy = Clone(*_baseItem, _holder.Get());
    if (!copy) return;
    copy->SetActive(true);
    copy->SetLocalScale(glm::vec3(1));
    auto* item = copy->GetComponent<VehicleInfoTabItem>();
    if (!item) return;
    // The type travels as an int because the header declares VehicleInfoTab, which owns the enum,
    // after this class.
    item->Init(static_cast<VehicleInfoTab::ItemType>(type), id);
    _items.emplace_back(item);
}

void VehicleInfoGroupView::Init(const std::string& id) {
    AddItem(static_cast<int>(VehicleInfoTab::ItemType::TRAIN), id);
    const auto& rows = Quillon::ConfigVehicle::Instance().Index();
    auto row = rows.find(id);
    // A limit of 1, or an id the table lacks, gives the train row alone; 2 or more adds the hire
    // row.
    if (row != rows.end() && row->second.MaxQuantity >= 2)
        AddItem(static_cast<int>(VehicleInfoTab::ItemType::HIRE), id);
}

void VehicleInfoTab::Init() {
    if (_managerGroup) _managerGroup->Init(Tab_VehicleView::DriverIds());
    const auto& vehicles = Quillon::ConfigVehicle::Instance().dataArray();
    for (size_t i = 0; i < vehicles.size() && i < _groupVehicle.size(); ++i)
        if (_groupVehicle[i]) _groupVehicle[i]->Init(vehicles[i].ID);
}
