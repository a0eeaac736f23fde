/*
 * Runs named debug actions from a panel of buttons. OnEvent handles the toggle and OK itself and
 * hands other event names to RunCheat, which looks them up in a table of small functions that
 * unpack the text parameters and call the game's services. InitUI records the panel in a static
 * reference that the map's product check reads, and wires one touch handler to both dragging and
 * opening. Closing the card also brings back the nodes listed as switched off.
 */
#include "game/ui/cheats/Screen_CheatView.h"

#include "engine/base/Screen.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/Canvas.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigVehicle.h"
#include "game/platform/cheats/CheatManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/VehicleService.h"
#include "game/world/input/TouchHandler.h"
#include "game/world/map/Map.h"
#include "game/world/stores/JuiceWarehouse.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

REGISTER_COMPONENT(Screen_CheatView)

namespace {
using Params = std::vector<std::string>;

std::string Param(const Params& params, size_t i, std::string fallback = {}) {
    if (i < params.size()) return params[i];
    return fallback;
}

// Missing or empty text gives the fallback, and so does text that is no number or too large for an
// int, since stoi throws on both. Leading digits are enough: "12abc" gives 12.
int IntParam(const Params& params, size_t i, int fallback) {
    const std::string text = Param(params, i);
    if (text.empty()) return fallback;
    try {
        return std::stoi(text);
    } catch (...) {
        return fallback;
    }
}

// An unknown id gives null, which AddPreset1 tests before it uses the row.
const Quillon::ConfigMachineData* MachineRow(const std::string& id) {
    const auto& index = Quillon::ConfigMachine::Instance().Index();
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &it->second;
}

// The cheats a button can name, with the parameters it passes.
const std::map<std::string, std::function<void(const Params&)>, std::less<>>& Cheats() {
    // The table is built once, on the first call. A key must match the button's event name letter
    // for letter, the capital K in "UnlocKTree" included, or the button does nothing.
    static const std::map<std::string, std::function<void(const Params&)>, std::less<>> cheats = {
        {"AddAllManagerPart", [](const Params& p) { CheatManager::AddAllManagerPart(IntParam(p, 0, 1)); }},
        {"AddManagerPart", [](const Params& p) { CheatManager::AddManagerPart(Param(p, 0), IntParam(p, 1, 1)); }},
        {"UnlockAllManager", [](const Params&) { CheatManager::UnlockAllManager(); }},
        {"UnlockManager", [](const Params& p) { CheatManager::UnlockManager(Param(p, 0)); }},
        {"UpgradeAllManager", [](const Params&) { CheatManager::UpgradeAllManager(); }},
        {"UpgradeManager", [](const Params& p) { CheatManager::UpgradeManager(Param(p, 0)); }},
        {"UpgradeAllMachine", [](const Params&) { CheatManager::UpgradeAllMachine(); }},
        {"UpgradeMachine", [](const Params& p) { CheatManager::UpgradeMachine(Param(p, 0)); }},
        {"EvolveAllMachine", [](const Params&) { CheatManager::EvolveAllMachine(); }},
        {"AddIncome", [](const Params&) { CheatManager::AddIncome(); }},
        {"HireHarvester", [](const Params&) { CheatManager::HireHarvester(); }},
        {"UpgradeHarvester", [](const Params&) { CheatManager::UpgradeHarvester(); }},
        {"HirePlanter", [](const Params&) { CheatManager::HirePlanter(); }},
        {"UpgradePlanter", [](const Params&) { CheatManager::UpgradePlanter(); }},
        {"UpgradeAllVehicle", [](const Params&) { CheatManager::UpgradeAllVehicle(); }},
        {"UpgradeVehicle", [](const Params& p) { CheatManager::UpgradeVehicle(Param(p, 0)); }},
        {"AddTreePart", [](const Params& p) { CheatManager::AddTreePart(Param(p, 0), IntParam(p, 1, 1)); }},
        {"UnlocKTree", [](const Params& p) { CheatManager::UnlocKTree(Param(p, 0)); }},
        {"UpgradeTree", [](const Params& p) { CheatManager::UpgradeTree(Param(p, 0)); }},
        {"EquipTree", [](const Params& p) { CheatManager::EquipTree(Param(p, 0), Param(p, 1)); }},
        {"AddAndEquipTree", [](const Params& p) { CheatManager::AddAndEquipTree(Param(p, 0), Param(p, 1)); }},
        {"NextMap", [](const Params&) { CheatManager::NextMap(); }},
        {"AddProductByCheat",
         [](const Params& p) {
             // Without a map, or on a map without this warehouse, the cheat does nothing.
             Map* map = Map::Instance();
             if (auto* juice = map ? map->JuiceWarehouse() : nullptr)
                 juice->AddProductByCheat(IntParam(p, 0, 0), IntParam(p, 1, 0), IntParam(p, 2, 0));
         }},
        {"AddPreset1", [](const Params&) { Screen_CheatView::AddPreset1(); }},
    };
    return cheats;
}
} // namespace

bool Screen_CheatView::Open() {
    if (!CheatManager::PanelAllowed()) return false;
    Show(ShowType::Push, Layer);
    return true;
}

void Screen_CheatView::InitUI() {
    BaseView::InitUI();
    // The newest panel takes over the static reference.
    s_instance = Ref<Screen_CheatView>(this);
    // The check captures nothing and goes through the static reference, so it can outlive the
    // panel: once the panel is gone it answers false.
    Map::IsCheatProductOn = [] { return s_instance && s_instance->CheatProduct; };
    ShowContainer();
    if (auto* touch = GetNode().GetComponentInChildren<TouchHandler>(true)) {
        // The node and the handler are both switched on here, so the prefab may keep them off.
        touch->GetNode().SetActive(true);
        touch->SetEnabled(true);
        // One handler serves both gestures: a drag moves the toggle, a tap opens or closes the
        // card.
        touch->InitTouchHandler([this](glm::vec2 previous, glm::vec2 current) { DragToggle(previous, current); }, 10,
                                {}, [this](glm::vec2) { OnClickCheat(); });
    }
    // A build for players never shows it, however it came to be made.
    if (!CheatManager::PanelAllowed()) GetNode().SetActive(false);
}

void Screen_CheatView::ShowContainer() {
    if (Container) Container->SetActive(_isOpen);
}

void Screen_CheatView::OnClickCheat() {
    _isOpen = !_isOpen;
    ShowContainer();
    // Only closing goes on from here; opening leaves the listed nodes as they are.
    if (_isOpen) return;
    for (const Ref<Node>& node : _objectsOff) {
        if (!node) continue;
        // The drawables are enabled one by one as well, because activating a node does not enable
        // components that were disabled by themselves. The cast is needed because SetEnabled is
        // called through Component.
        for (Drawable3D* drawable : node->GetComponentsInChildren<Drawable3D>(true))
            if (auto* component = dynamic_cast<Component*>(drawable)) component->SetEnabled(true);
        node->SetActive(true);
    }
    // Emptied so that the next closing does not bring back nodes that something else has hidden
    // since.
    _objectsOff.clear();
}

void Screen_CheatView::DragToggle(glm::vec2 previous, glm::vec2 current) {
    if (!Toggle) return;
    // Dividing by the scale turns screen pixels into canvas units: at scale 2, a 20 pixel drag
    // moves the toggle by 10.
    const float s = Canvas::ScaleFactor();
    const glm::vec2 size = Toggle->SizeDelta;
    const auto* panel = GetNode().GetComponent<RectTransform>();
    const float left = panel ? panel->AnchoredPosition.x : 0;
    const float screenWidth = static_cast<float>(Screen::Width()) / s;
    const float screenHeight = static_cast<float>(Screen::Height()) / s;
    // Screen pixels grow downward; the toggle's place, from the top left corner, grows upward.
    glm::vec2 at = Toggle->AnchoredPosition;
    at.x += (current.x - previous.x) / s;
    at.y -= (current.y - previous.y) / s;
    // Half the toggle's size is kept free at each edge, as the position is its centre. With a
    // screen 1080 wide, a toggle 100 wide and no panel offset, x stays between 50 and 1030. The
    // panel's own offset is taken off the right limit.
    at.x = std::max(size.x / 2, std::min(at.x, screenWidth - size.x / 2 - left));
    // Here the top is 0 and the bottom negative: 1920 high with a toggle of 100 keeps y between
    // -1870 and -50.
    at.y = std::max(-screenHeight + size.y / 2, std::min(at.y, -size.y / 2));
    Toggle->AnchoredPosition = at;
}

bool Screen_CheatView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                               const EventParams& eventParams) {
    if (eventName == "ToggleCheat")
        OnClickCheat();
    else if (eventName == "OK")
        OnClickOK();
    else
        RunCheat(eventName, eventParams);
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_CheatView::RunCheat(const std::string& name, const EventParams& params) {
    const auto& cheats = Cheats();
    // OnEvent can pass on any name, so one that is not in the table is ignored.
    if (auto it = cheats.find(name); it != cheats.end()) it->second(params);
}

void Screen_CheatView::AddPreset1() {
    Map* map = Map::Instance();
    // Without a map the preset stops before it grants anything.
    if (!map) return;
    for (int i = 0; i < 3; ++i) {
        map->Cheat_BuyVintager();
        // Each purchase on the map is linked to the production chain straight away, before the
        // next one is made.
        map->LinkToProductionChain();
    }
    for (int i = 0; i < 2; ++i) {
        map->BuyVinedresser();
        map->LinkToProductionChain();
    }
    map->BuyRawGrapeWapon();
    map->LinkToProductionChain();
    // These machines are only unlocked here; three of them are built and bought at the end, after
    // the income and currencies have been granted.
    for (const char* id : {"SortAndCleanMachine_2", "CrusherMachine_1", "CrusherMachine_2", "CrusherMachine_3"})
        if (const auto* row = MachineRow(id)) map->UnlockMachine(*row);
    CheatManager::AddIncome();
    CheatManager::AddAllManagerPart(999);
    for (const char* id : {"Mng_Wagon", "Mng_SortNClean_1", "Mng_Crusher_1", "Mng_Storage", "Mng_WheelBarrow5"})
        CheatManager::UnlockManager(id);
    CheatManager::AddIncome(4.611686018427388e18);
    CheatManager::AddCurrencies(CheatManager::HugeCurrency);
    // Each vehicle in the config gets seven upgrade calls.
    for (const auto& row : Quillon::ConfigVehicle::Instance().dataArray())
        for (int i = 0; i < 7; ++i)
            VehicleService::Instance().Upgrade(row.ID);
    for (const char* id : {"CrusherMachine_1", "CrusherMachine_2", "CrusherMachine_3"}) {
        MachineService::Instance().Build(id);
        // The map may have gone with a map change that a purchase set off.
        map = Map::Instance();
        // If the map has gone, the remaining ids are still built through the service and only the
        // purchase on the map is skipped.
        if (const auto* row = MachineRow(id); row && map) map->BuyMachine(*row);
    }
}
