/*
 * Fills the labels of a full screen from the user data and the production services. InitUI makes
 * the one pass over everything, and two paths keep parts of it fresh afterwards: a coin event
 * redraws the balance, and the fixed step recounts the mature trees. The coin handler is
 * registered at opening and removed on destruction, with one flag keeping the two in balance.
 * World rendering is tied to enabling and disabling instead, so it follows the screen's visibility
 * rather than its lifetime.
 */
#include "game/ui/economy/Screen_StatisticView.h"

#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/MapData.h"
#include "game/model/NPCOfVineyardData.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/model/VineyardData.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MapService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VineyardService.h"
#include "game/world/camera/MainCamera.h"

#include <cmath>

REGISTER_COMPONENT(Screen_StatisticView)

using Quillon::UserData;

namespace {
// An unset label is skipped, so callers need no check of their own.
void SetText(const Ref<Text>& label, std::string value) {
    if (label) label->Value = std::move(value);
}

// Guards the worker lookups below: a missing record and an id absent from it both read as not
// hired.
bool IsHired(const std::string& id) {
    auto workers = UserData::NPCOfVineyardData.Value();
    return workers && workers->Owner.contains(id);
}
} // namespace

// ---- Opening -------------------------------------------------------------------------------------------------------

void Screen_StatisticView::InitUI() {
    BaseView::InitUI();
    SetText(_txt_FactoryIncome_Value,
            TextFormat::Format("{0} {1}", DoubleExtensions::ConvertToString(CoinManager::Instance().IncomePerMin()),
                               "/min"));
    // The limit is kept in minutes.
    const int hours = static_cast<int>(std::ceil(static_cast<double>(UserData::OfflineLimit.Value()) / 60.0));
    // The division is rounded up, so 90 minutes become 1.5 and show as 2 hours, while 120 stay at
    // 2.
    SetText(_txt_OfflineLimit_Value, TextFormat::Format("{0} {1}", hours, "hours"));
    SetText(_txt_IncomeMultiplier_Value,
            TextFormat::Format("x{0}", MapService::Instance().GetCurmapConfig().InComeMultiplier));
    DrawCoins();
    // The balance is drawn directly first, so the label does not have to wait for a coin event.
    ListenToCoins(true);
    SetText(_txt_Star_Value, DoubleExtensions::ConvertToString(UserData::Star.Value()));
    SetText(_txt_UnlockedFactories_Value, TextFormat::Format("{0}/{1}", MapService::Instance().CurMapIndex(),
                                                             Quillon::ConfigMap::Instance().dataArray().size()));
    auto vineyards = UserData::VineyardData.Value();
    // The area is the number of plots owned, one hectare for each: four entries show as "4ha", and
    // no record as "0ha".
    SetText(_txt_Area_Value, TextFormat::Format("{0}ha", vineyards ? vineyards->Owner.size() : 0));
    DrawWorkers();
    UpdateTreeCount();
    for (const Ref<Screen_StatisticTab>& tab : _lst_StatisticTab)
        if (tab) tab->Init();
}

// The worker's info is dereferenced only inside the hired branch; a worker not hired shows zeros
// without a lookup.
void Screen_StatisticView::DrawWorkers() {
    NPCOfVineyardService& workers = NPCOfVineyardService::Instance();
    const bool harvester = IsHired(Harvester);
    const bool planter = IsHired(Planter);
    SetText(_txt_Harvesting_Value,
            harvester ? TextFormat::Format("{0}s/", DoubleExtensions::ToGameDisplayValue1Digit(
                                                        workers.GetOwnedInfo(Harvester)->ProcessTime()))
                      : std::string("0s/"));
    SetText(_txt_Harvester_Value, harvester ? TextFormat::Format("{0}", workers.Number(Harvester)) : std::string("0"));
    SetText(_txt_Planter_Value, planter ? TextFormat::Format("{0}", workers.Number(Planter)) : std::string("0"));
    SetText(_txt_Planting_Value, planter
                                     ? TextFormat::Format("{0}s/", DoubleExtensions::ToGameDisplayValue1Digit(
                                                                       workers.GetOwnedInfo(Planter)->ProcessTime()))
                                     : std::string("0s/"));
}

// Walks the plot table and adds up the first value of the tree info for owned plots, so 3, 0 and 5
// give 8. This runs on every fixed step, hence the early return before the walk when there is no
// label.
void Screen_StatisticView::UpdateTreeCount() {
    if (!_txt_Tree_Value) return;
    int mature = 0;
    auto vineyards = UserData::VineyardData.Value();
    for (const auto& row : Quillon::ConfigVineyard::Instance().dataArray())
        if (vineyards && vineyards->IsOwned(row.ID))
            mature += VineyardService::Instance().GetMatureTreeInfo(row.ID).first;
    _txt_Tree_Value->Value = TextFormat::Format("{0}", mature);
}

void Screen_StatisticView::OnFixedUpdate(float) { UpdateTreeCount(); }

// ---- Coins ---------------------------------------------------------------------------------------------------------

void Screen_StatisticView::DrawCoins() {
    // Without a record for the current map the label keeps its last text.
    if (const Quillon::UserMapData* record = CoinManager::Instance().CurrentMapData())
        SetText(_txt_Coin_Value, DoubleExtensions::ConvertToString(record->TotalCoin));
}

void Screen_StatisticView::UpdateCoinValue(const UserDataEvent&) { DrawCoins(); }

void Screen_StatisticView::ListenToCoins(bool on) {
    // Asking for the state already held does nothing, so the handler is never added twice in a
    // row. The flag starts false, so destroying a screen that never ran InitUI removes nothing.
    if (on == _listening) return;
    _listening = on;
    if (on)
        WorldPort::Events().AddEventHandler(EVENT_HANDLER(*this, UpdateCoinValue));
    else
        WorldPort::Events().RemoveEventHandler(EVENT_HANDLER(*this, UpdateCoinValue));
}

// ---- Events and life -----------------------------------------------------------------------------------------------

bool Screen_StatisticView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                   const std::string& eventName, const EventParams& eventParams) {
    // Closing does not end the handling: the event still goes to the base class, whose answer is
    // returned.
    if (eventName == "Close_StatisticView") Close(nullptr, true);
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_StatisticView::OnEnabled() {
    BaseView::OnEnabled();
    MainCamera::Rendering(false);
}

void Screen_StatisticView::OnDisabled() {
    BaseView::OnDisabled();
    // Must mirror OnEnabled, or the world would stay undrawn after the screen is gone.
    MainCamera::Rendering(true);
}

void Screen_StatisticView::OnDestroyed() {
    // The handler is bound to this object, so it has to go before the object does; a later coin
    // event would otherwise call into a destroyed screen.
    ListenToCoins(false);
    BaseView::OnDestroyed();
}
