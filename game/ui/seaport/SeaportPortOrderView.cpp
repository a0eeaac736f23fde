/*
 * Builds a card for each configured port order and wires its unlock and evolve actions. CardOf
 * supplies the player's own record or a temporary one for display, and InitUI throws the old cards
 * away and makes new ones. Both actions refresh the tab by running InitUI again rather than by
 * patching a single card.
 */
#include "game/ui/seaport/SeaportPortOrderView.h"

#include "framework/ui/ViewManager.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/UserData.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/seaport/Popup_PortOrderUpgradeView.h"
#include "game/ui/seaport/SeaportParts.h"

#include <functional>

REGISTER_COMPONENT(SeaportPortOrderView)
REGISTER_COMPONENT(SeaportManagerView)

using namespace Quillon;

namespace {
// A card not owned is shown at the first level of its rows.
std::shared_ptr<PortOrderBase> CardOf(const ConfigPortOrderData& row) {
    const auto& owned = UserData::PortOrderData.Value()->PortOrders();
    if (auto card = owned.find(row.ID); card != owned.end()) return card->second;
    auto shown = std::make_shared<PortOrderBase>(row.ID);
    // The first row with this ID wins, so the table's order decides the level: rows for levels 1,
    // 2 and 3 in that order give 1. With no such row the new card keeps its initial state.
    for (const auto& level : ConfigPortOrderUpgrade::Instance().dataArray())
        if (level.PortOrderID == row.ID) {
            shown->UpdateData(level.Level);
            break;
        }
    return shown;
}
} // namespace

void SeaportPortOrderView::InitUI() {
    SeaportParts::DestroyAll(_items);
    // The callbacks can outlive this call, so they go through a Ref that is tested before InitUI
    // runs.
    Ref<SeaportPortOrderView> self(this);
    auto rebuild = [self] {
        if (self) self->InitUI();
    };
    for (const ConfigPortOrderData& row : ConfigPortOrder::Instance().dataArray()) {
        std::shared_ptr<PortOrderBase> card = CardOf(row);
        PortOrderInfoItem* item = SeaportParts::AddCopy(PortOrderItemPrefab, PortOrderItemContainer.Get(), _items);
        if (!item) return;
        auto unlock = [row, rebuild] {
            PortOrderService::Instance().Collect(row, [rebuild] {
                TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::UnlockEvolvePortOrder);
                rebuild();
            });
        };
        auto evolve = [card, rebuild] {
            // CardOf gives a plain PortOrderBase for a card not owned, so this cast yields null
            // and the popup opens only for an owned one.
            auto owned = std::dynamic_pointer_cast<UserPortOrder>(card);
            if (!owned) return;
            Quillon::UI::ViewManager::Instance()->PushView(Popup_PortOrderUpgradeView::PrefabPath(),
                                                           ViewLayerType::Topmost,
                                                           {owned, std::function<void()>(rebuild)});
        };
        item->Init(card, unlock, evolve);
    }
}
