/*
 * Listens on the UI event bus from OnStart until OnDestroyed and turns the name of a
 * MissionNavigation event into a call on the ScreenPort. Parameters are strings read by position;
 * where a branch needs one, its presence is checked and a tab name is converted to its enum value
 * before a screen opens. An event that fails a check is dropped without a message.
 */
#include "game/world/navigation/NavigationEventHandler.h"

#include "engine/base/Reflect.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/EventManager.h"
#include "game/model/UserData.h"
#include "game/services/ScreenPort.h"

#include <algorithm>

REGISTER_COMPONENT(NavigationEventHandler)

using Quillon::UI::EventParams;
using Quillon::UI::UIEventType;

namespace {
// The result points into params, so it must not be kept after the event has been handled. Null
// marks a missing parameter.
const std::string* Param(const EventParams& params, size_t index) {
    return index < params.size() ? &params[index] : nullptr;
}

bool OwnsMachine(const std::string& id) {
    const auto& owned = Quillon::UserData::MachineData.Value()->Owner;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// The tab named by the parameter; the mission rows name valid ones, anything else opens nothing.
template <class Tab>
bool TabNamed(const std::string* name, Tab& tab) {
    // A missing name and a name the enum lacks both end as nullopt, and tab is written only on
    // success.
    auto named = name ? EnumFromName<Tab>(*name) : std::nullopt;
    if (named) tab = *named;
    return named.has_value();
}

// The first parameter is the tab, the second a machine id. The Vehicle tab ignores the second; any
// other tab needs it and opens nothing when it is absent.
void ShowStructure(const EventParams& params) {
    Screen_StructureTab tab{};
    if (!TabNamed(Param(params, 0), tab)) return;
    if (tab == Screen_StructureTab::Vehicle) {
        ScreenPort::Get().ShowStructure(tab, "");
        return;
    }
    if (const std::string* machineId = Param(params, 1)) ScreenPort::Get().ShowStructure(tab, *machineId);
}
} // namespace

void NavigationEventHandler::OnStart() { Quillon::UI::EventManager::Instance().RegisterEventReceiver(*this); }

void NavigationEventHandler::OnDestroyed() {
    // At shutdown the event manager may go first, so its existence is checked before the instance
    // is asked for.
    if (Quillon::UI::EventManager::Exists()) Quillon::UI::EventManager::Instance().UnRegisterEventReceiver(*this);
}

bool NavigationEventHandler::OnEvent(Quillon::UI::IEventSender* /*sender*/, UIEventType eventType,
                                     const std::string& eventName, const EventParams& eventParams) {
    if (eventType != UIEventType::MissionNavigation) return false;
    ScreenPort& screens = ScreenPort::Get();
    if (eventName == "ShowPopup_MachineInfo") {
        const std::string* id = Param(eventParams, 0);
        if (id && OwnsMachine(*id)) screens.ShowMachineInfo(*id);
    } else if (eventName == "ShowScreen_BuildPortOrder") {
        // Until the seaport is complete this name opens nothing; the popup for building it has a
        // name of its own below.
        if (Quillon::UserData::SeaportData.Value()->BuildSeaportComplete) screens.ShowBuildPortOrder();
    } else if (eventName == "ShowScreen_FactoryInfo") {
        screens.ShowFactoryInfo();
    } else if (eventName == "ShowPopup_OrderInfo") {
        screens.ShowOrderInfo();
    } else if (eventName == "ShowScreen_Structure") {
        ShowStructure(eventParams);
    } else if (eventName == "ShowScreen_Shop") {
        screens.ShowShop();
    } else if (eventName == "ShowPopup_BuildSeaport") {
        screens.ShowBuildSeaport();
    } else if (eventName == "ShowScreen_VineYardInfo") {
        Screen_VineYardInfoTab tab{};
        if (TabNamed(Param(eventParams, 0), tab)) screens.ShowVineYardInfo(tab);
    }
    // Other receivers still hear the event.
    return false;
}
