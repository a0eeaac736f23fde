#pragma once
// The build list of the current map, a full screen on two tabs: the machines of the chain to build, and the vehicles
// with their managers, upgrades and purchases. Each tab carries a mark while something on it can be done. It replaces
// the main game screen on the Main layer and the world is not drawn while it is open. It can open on either tab and
// scroll to one machine or vehicle two frames after opening, once the lists have their sizes.
//
//     Screen_StructureView::Open(Screen_StructureTab::Machine, "CrusherMachine_2");
//     Screen_StructureView::Show(ShowType::Change, ViewLayerType::Main, {Screen_StructureTab::Vehicle,
//                                                                        std::string("WheelBarrow_3")});
//
// Events: "CloseScreen_Structure", "Screen_Structure_Machine", "Screen_Structure_Vehicle".
#include "game/services/ScreenPort.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/economy/Tab_MachineView.h"
#include "game/ui/economy/Tab_VehicleView.h"

#include <string>
#include <vector>

class Screen_StructureController : public Quillon::UI::Controller {};

class Screen_StructureView : public GameScreen<Screen_StructureView, Screen_StructureController> {
public:
    Ref<Tab_MachineView> _tabMachine;
    Ref<Tab_VehicleView> _tabVehicle;
    std::vector<Ref<Node>> _machineNotifications;
    std::vector<Ref<Node>> _vehicleNotifications;
    // The tab buttons' selected looks.
    Ref<Node> _machineTabSelected;
    Ref<Node> _vehicleTabSelected;

    // Changes the screen in on the Main layer; an empty id scrolls nowhere.
    static void Open(Screen_StructureTab tab, const std::string& id = {});

    void InitUI() override;
    void UpdateView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    void SwitchTab(Screen_StructureTab tab);

    Screen_StructureTab CurrentTab() const { return _tab; }
    // The ids of the vehicles the production chain runs on.
    const std::vector<std::string>& Vehicles() const { return _vehicles; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ScrollToParameter();
    bool CanDoOnMachineTab() const;
    bool CanDoOnVehicleTab() const;

    std::vector<std::string> _vehicles;
    Screen_StructureTab _tab = Screen_StructureTab::Machine;
};
BOOST_DESCRIBE_STRUCT(Screen_StructureView, (BaseView),
                      (_tabMachine, _tabVehicle, _machineNotifications, _vehicleNotifications, _machineTabSelected,
                       _vehicleTabSelected))
