#pragma once
// The vehicle tab of the vehicle info screen: the cards of the managers who drive the wagons and the order barrow in
// a row on top, then one group per vehicle, in the vehicle table's order, as many as the screen has groups for.
#include "game/ui/managers/ManagerGroupView.h"

#include <string>
#include <vector>

class VehicleInfoTabItem;

// One vehicle's rows: the train row, and a hire row for a vehicle the map allows more than one of.
class VehicleInfoGroupView final : public Component {
public:
    // Written in the template.
    Ref<Text> _groupTitle;
    Ref<Node> _holder;
    // Best kept outside the shown tree.
    Ref<Node> _baseItem;

    void Init(const std::string& id);

    const std::vector<Ref<VehicleInfoTabItem>>& Items() const { return _items; }

private:
    void AddItem(int type, const std::string& id);

    std::vector<Ref<VehicleInfoTabItem>> _items;
};
BOOST_DESCRIBE_STRUCT(VehicleInfoGroupView, (Component), (_groupTitle, _holder, _baseItem))

class VehicleInfoTab final : public Component {
public:
    enum class ItemType { TRAIN = 0, HIRE = 1 };

    Ref<ManagerGroupView> _managerGroup;
    std::vector<Ref<VehicleInfoGroupView>> _groupVehicle;

    void Init();
};
BOOST_DESCRIBE_STRUCT(VehicleInfoTab, (Component), (_managerGroup, _groupVehicle))
