/*
 * Hosts two tabs, of which SwitchTab shows one at a time, and reads its opening parameters by
 * position: first the tab, then optionally the id to scroll to. InitUI initialises both tabs and
 * collects the production vehicles before it picks the tab, and the scroll follows from a timer.
 * UpdateView sets the notification marks by asking the services whether any machine can be built
 * or any vehicle bought or upgraded.
 */
#include "game/ui/economy/Screen_StructureView.h"

#include "engine/scene/Scene.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigVehicle.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/VehicleService.h"
#include "game/ui/economy/TabFromParam.h"
#include "game/world/camera/MainCamera.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_StructureView)

namespace {
// Several nodes can carry the same tab's mark, so they are switched together; unset entries are
// skipped.
void ShowAll(const std::vector<Ref<Node>>& marks, bool on) {
    for (const Ref<Node>& mark : marks)
        if (mark) mark->SetActive(on);
}
} // namespace

void Screen_StructureView::Open(Screen_StructureTab tab, const std::string& id) {
    ViewParams parameters{tab};
    // An empty id is left out altogether, so ScrollToParameter sees a single parameter and stops.
    if (!id.empty()) parameters.emplace_back(id);
    Show(ShowType::Change, ViewLayerType::Main, std::move(parameters));
}

void Screen_StructureView::InitUI() {
    BaseView::InitUI();
    if (_tabMachine) _tabMachine->Init();
    if (_tabVehicle) _tabVehicle->Init();
    // Cleared first so that another InitUI does not list the vehicles twice.
    _vehicles.clear();
    for (const Quillon::ConfigVehicleData& row : Quillon::ConfigVehicle::Instance().dataArray())
        if (row.VehicleInchargeType == VehicleInchargeType::Production) _vehicles.push_back(row.ID);
    const ViewParams& parameters = GetData();
    _tab = parameters.empty() ? Screen_StructureTab::Machine : TabFromParam<Screen_StructureTab>(parameters[0]);
    // The lists have their sizes only after two frames of layout.
    GetScene().Timers().AfterFrames(2, [this] { ScrollToParameter(); }).AddTo(*this);
    SwitchTab(_tab);
}

void Screen_StructureView::ScrollToParameter() {
    const ViewParams& parameters = GetData();
    if (parameters.size() < 2) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly: a bare string literal is held as const char* and scrolls nowhere, so
    // callers wrap the id in std::string.
    const auto* id = std::any_cast<std::string>(&parameters[1]);
    if (!id) return;
    if (_tab == Screen_StructureTab::Vehicle && _tabVehicle) _tabVehicle->GoTo(*id);
    if (_tab == Screen_StructureTab::Machine && _tabMachine) _tabMachine->GoTo(*id);
}

// Both tabs stay alive and are only switched on or off, so changing tabs needs no new Init.
// Content and button looks are set from the same two flags and cannot disagree.
void Screen_StructureView::SwitchTab(Screen_StructureTab tab) {
    _tab = tab;
    const bool machine = tab == Screen_StructureTab::Machine;
    const bool vehicle = tab == Screen_StructureTab::Vehicle;
    if (_tabMachine) _tabMachine->GetNode().SetActive(machine);
    if (_tabVehicle) _tabVehicle->GetNode().SetActive(vehicle);
    if (_machineTabSelected) _machineTabSelected->SetActive(machine);
    if (_vehicleTabSelected) _vehicleTabSelected->SetActive(vehicle);
}

void Screen_StructureView::UpdateView() {
    BaseView::UpdateView();
    ShowAll(_machineNotifications, CanDoOnMachineTab());
    ShowAll(_vehicleNotifications, CanDoOnVehicleTab());
}

bool Screen_StructureView::CanDoOnMachineTab() const {
    const MachineService& machines = MachineService::Instance();
    const auto& rows = Quillon::ConfigMachine::Instance().dataArray();
    // One machine has to pass both tests; one that can only be unlocked and another that can only
    // be built do not light the mark together.
    return std::any_of(rows.begin(), rows.end(), [&](const Quillon::ConfigMachineData& row) {
        return machines.CanUnlock(row.ID) && machines.CanBuild(row.ID);
    });
}

// Looks only at the ids gathered in InitUI, so before that the list is empty and the answer is
// false.
bool Screen_StructureView::CanDoOnVehicleTab() const {
    VehicleService& vehicles = VehicleService::Instance();
    return std::any_of(_vehicles.begin(), _vehicles.end(),
                       [&](const std::string& id) { return vehicles.CanUpgrade(id) || vehicles.CanBuy(id).first; });
}

bool Screen_StructureView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                   const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "CloseScreen_Structure")
        Close(nullptr, true);
    else if (eventName == "Screen_Structure_Vehicle")
        SwitchTab(Screen_StructureTab::Vehicle);
    else if (eventName == "Screen_Structure_Machine")
        SwitchTab(Screen_StructureTab::Machine);
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_StructureView::OnEnabled() {
    BaseView::OnEnabled();
    // This screen hides the world completely, so drawing it would be wasted; OnDisabled has to
    // switch it back on.
    MainCamera::Rendering(false);
}

void Screen_StructureView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
