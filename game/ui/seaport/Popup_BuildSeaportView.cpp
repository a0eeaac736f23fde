/*
 * Lists the seaport phases and gives each row callbacks to start, confirm and shorten its build.
 * RefreshView throws the rows away and makes them anew, on opening and after a confirmed build,
 * while a start or a skip only reloads its own row. Answers from the service and the ad may come
 * late, so the callbacks keep Ref handles and test them before redrawing.
 */
#include "game/ui/seaport/Popup_BuildSeaportView.h"

#include "game/data/ConfigRewardedAds.h"
#include "game/model/SeaportData.h"
#include "game/model/UserData.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/seaport/SeaportParts.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationManager.h"
#include "game/world/seaport/Seaport.h"

#include <algorithm>

REGISTER_COMPONENT(Popup_BuildSeaportView)

using namespace Quillon;

void Popup_BuildSeaportView::InitUI() {
    BaseView::InitUI();
    NavigationManager::Instance().Focus("Seaport", true, true);
    // Leaves through CloseAndUnFocus, so the focus taken above is given back as it is with the
    // close button.
    SeaportService::Instance().BuildSeaportCompleteCommand.Subscribe(*this, [this] { CloseAndUnFocus(); });
    RefreshView();
}

void Popup_BuildSeaportView::OnEnabled() {
    BaseView::OnEnabled();
    // Paired with OnDisabled: whichever way the popup is hidden, drawing of the world is switched
    // on again there.
    MainCamera::Rendering(false);
}

void Popup_BuildSeaportView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}

void Popup_BuildSeaportView::RefreshView() {
    SeaportParts::DestroyAll(items);
    const auto& phases = ConfigSeaportUnlock::Instance().dataArray();
    // CurrentPhaseToUnlock counts from 0, so one is added to include the current phase: a value of
    // 2 gives rows 0 to 2. Once it reaches the number of phases, the minimum keeps the loop inside
    // the array.
    const int count =
        std::min(static_cast<int>(phases.size()), UserData::SeaportData.Value()->CurrentPhaseToUnlock + 1);
    for (int i = 0; i < count; ++i) {
        SeaportStateItem* item = SeaportParts::AddCopy(StateItemPrefab, Container.Get(), items);
        if (!item) return;
        // The service keeps the callbacks only while it runs them; the ad's outlives the row, so it holds a handle.
        item->Init(
            phases[i],
            [](SeaportStateItem& row) {
                Ref<SeaportStateItem> held(&row);
                SeaportService::Instance().BuildSeaport(row.ConfigSeaportUnlockData(), [held] {
                    if (held) held->Reload();
                });
            },
            [this](SeaportStateItem& row) {
                // The handle is to the popup, not the row, because RefreshView destroys the row
                // that made the call.
                Ref<Popup_BuildSeaportView> self(this);
                SeaportService::Instance().BuildSeaportComplete(row.ConfigSeaportUnlockData(), [self] {
                    if (self) self->RefreshView();
                    // Outside the test of self: the effect belongs to the map and plays even when
                    // the popup has gone.
                    if (Map* map = Map::Instance())
                        if (Seaport* seaport = map->Seaport()) seaport->PlayVFXComplete();
                });
            },
            [](SeaportStateItem& row) {
                Ref<SeaportStateItem> held(&row);
                AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::SkipBuildSeaportTime, [held] {
                    // The skip counts even when the row has gone meanwhile; only its redraw is left out.
                    SeaportService::Instance().Skip5MinsWhenBuildSeaport([held] {
                        if (held) held->Reload();
                    });
                });
            });
    }
}

void Popup_BuildSeaportView::CloseAndUnFocus() {
    NavigationManager::Instance().UnFocus();
    Close({}, true);
}

bool Popup_BuildSeaportView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                     const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "Close_BuildSeaport") CloseAndUnFocus();
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
