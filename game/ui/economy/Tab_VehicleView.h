#pragma once
// The vehicle tab of the structure screen: the cards of the managers who drive the vehicles in a row on top, then one
// group per vehicle kind, written in the screen in the vehicle table's order, each with its upgrade row and, for a
// kind the map allows more than one of, its buy row. It can scroll to one vehicle's group.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/economy/Tab_VehicleItem.h"
#include "game/ui/managers/ManagerGroupView.h"

#include <string>
#include <vector>

// One vehicle kind's rows.
class Tab_VehicleGroup final : public Component {
public:
    Ref<Tab_VehicleItem> _upgradeItem;
    // Absent for kinds that are owned once.
    Ref<Tab_VehicleItem> _buyItem;
    std::string ID;

    void Init(const std::string& id);
};
BOOST_DESCRIBE_STRUCT(Tab_VehicleGroup, (Component), (_upgradeItem, _buyItem))

class Tab_VehicleView final : public Component {
public:
    // The row of the drivers' manager cards, on top; GoTo scrolls past it.
    Ref<ManagerGroupView> _managerGroup;
    std::vector<Ref<Tab_VehicleGroup>> _groupVehicle;
    Ref<RectTransform> _content;
    Ref<VerticalLayoutGroup> _layout;

    void Init();
    // The managers who drive the wagons and the order barrow, in the manager table's order.
    static std::vector<std::string> DriverIds();
    void GoTo(const std::string& vehicleID);
    // The group's place; -1 when no group shows that vehicle.
    int VehicleIndex(const std::string& vehicleID) const;
    // The scroll position GoTo tweens to.
    float ScrollTarget(const std::string& vehicleID) const;

    const std::vector<Ref<NpcManagerCardItem>>& ManagerCards() const;
};
BOOST_DESCRIBE_STRUCT(Tab_VehicleView, (Component), (_managerGroup, _groupVehicle, _content, _layout))
