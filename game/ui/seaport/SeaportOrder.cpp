/*
 * Runs the Order tab, from browsing offers through building to the claim. RefreshView resets the
 * panel and redraws it from the seaport's OrderIndex: below zero the offers are listed as chips,
 * otherwise the order at that index is shown as waiting to build, building, built or expired.
 * _portOrderOrder holds the order on display, and the button handlers pass it to SeaportService,
 * then redraw directly, through a callback or through the subscriptions made in InitUI. Two clocks
 * serve express orders: OnUpdate counts the time left to choose, WatchExpiry the time left to
 * complete.
 */
#include "game/ui/seaport/SeaportOrder.h"

#include "engine/base/Time.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/ViewManager.h"
#include "game/common/GameUtilities.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigRewardedAds.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/UserData.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/seaport/Popup_ConfirmCancelPortOrderView.h"
#include "game/ui/seaport/SeaportParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

REGISTER_COMPONENT(SeaportOrder)

using namespace Quillon;
using namespace SeaportParts;
using OrderPtr = std::shared_ptr<PortOrder>;

namespace {
// Order timestamps are in ticks while limits are in seconds, so limits are multiplied by this
// before the two are added.
constexpr int64_t TicksPerSecond = 10'000'000;

// The value is dereferenced unchecked, so the seaport data must be loaded before this panel is
// used.
SeaportData& Seaport() { return *UserData::SeaportData.Value(); }

bool IsExpress(const PortOrder& order) { return order.TriggerCreateTime > 0; }

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->Interactable = interactable;
}

void ShowEach(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes)
        SetShown(node, shown);
}
} // namespace

void SeaportOrder::OnCreated() {
    if (LeftBtn) LeftBtn->OnClick.Subscribe(*this, [this] { OnClickPreOrder(); });
    if (RightBtn) RightBtn->OnClick.Subscribe(*this, [this] { OnClickNextOrder(); });
}

// These subscriptions are held by hand and their handlers capture a bare this, so they are dropped
// before the base class finishes the teardown.
void SeaportOrder::OnDestroyed() {
    _checkExpired.Release();
    disposables.clear();
    Component::OnDestroyed();
}

bool SeaportOrder::IsAccepted() const { return Seaport().OrderIndex >= 0; }

// ---- Opening and redrawing ----------------------------------------------------------------------------------------

void SeaportOrder::InitUI() {
    // Choosing the tab runs InitUI again; without this the old handlers would stay and each event
    // would be handled twice.
    disposables.clear();
    RefreshView();
    SeaportService& service = SeaportService::Instance();
    disposables.push_back(service.UpdateResourceInStorageCommand.Subscribe([this] { UpdateStorage(); }));
    disposables.push_back(service.BuildPortOrderCompleteCommand.Subscribe([this] { RefreshView(); }));
    disposables.push_back(service.CooldownBuildTime.Subscribe([this](int second) { UpdateProcess(second); }));
    disposables.push_back(service.BuildPortOrderCommand.Subscribe(
        [this] { UpdateProcess(SeaportService::Instance().CooldownBuildTime.Value()); }));
    // Comes last, so that the handlers above are already listening when it runs.
    service.UpdateCooldownTimeCommand.Execute();
}

void SeaportOrder::RefreshView() {
    // A claim or a cancel leaves the express clock of the order that went; the next order has its own.
    _checkExpired.Release();
    SetText(RemainingTimeTxt, GameUtilities::SecondToString_Full(0));
    SetText(ProcessTxt, "0%");
    if (ProcessImg) ProcessImg->FillAmount = 0;
    SetText(NextProcessTxt, "");
    SetShown(ProcessContainer, false);
    SetShown(CancelBtn, false);
    UpdateStorage();
    // The chips may be destroyed below, and OnUpdate stays idle while nothing is selected.
    selectedOrderItem = {};
    SetShown(CooldownTimeExpressToChooseGO, false);
    SetShown(ExpressGroup, false);
    SetText(CooldownTimeExpressTxt, "");
    SetText(CooldownTimeExpireTxt, "");
    SetShown(ExpireGO, false);

    SeaportData& seaport = Seaport();
    if (seaport.OrderIndex < 0) {
        SetShown(OrdersInfo, true);
        SetShown(BuildInfo, false);
        SetShown(BuildingInfo, false);
        SetShown(BuiltInfo, false);
        DestroyAll(_itemsOrder);
        _portOrderOrder = {};
        // Both arrows start off, which is also the right state for an empty list.
        // SelectOrderRandom sets them by position once a chip is chosen.
        SetInteractable(LeftBtn, false);
        SetInteractable(RightBtn, false);
        for (size_t i = 0; i < seaport.Orders.size(); ++i) {
            OrderRandomItem* item = AddCopy(PortOrderItemPrefab, PortOrderContent.Get(), _itemsOrder);
            if (!item) break;
            // The click handler keeps this reference rather than the bare pointer, so it can tell
            // whether the chip still exists.
            Ref<OrderRandomItem> held(item);
            item->Init(seaport.Orders[i], [this, held] {
                if (held) SelectOrderRandom(held.Get());
            });
            if (i > 0) SetInteractable(RightBtn, true);
        }
        // With no offers _portOrderOrder stays empty, and the handlers that need an order return
        // early.
        if (!_itemsOrder.empty()) SelectOrderRandom(_itemsOrder.front().Get());
        return;
    }

    // Keeps the index in range for the lookup below.
    if (seaport.OrderIndex >= static_cast<int>(seaport.Orders.size())) return;
    SetShown(ProcessContainer, true);
    _portOrderOrder = seaport.Orders[seaport.OrderIndex];
    const PortOrder& order = *_portOrderOrder;
    SetShown(OrdersInfo, false);
    // At most one of the three panels shows, and completion outranks a build start time that is
    // still set. They must be set before LoadPortOrderOrder, which reads their visibility to
    // decide on the cancel button.
    SetShown(BuildInfo, !order.Completed && order.TriggerBuildTime <= 0);
    SetShown(BuildingInfo, !order.Completed && order.TriggerBuildTime > 0);
    SetShown(BuiltInfo, order.Completed);
    LoadPortOrderOrder();
    // Draws the bar as if the current wait were over; the cooldown subscription brings later
    // figures.
    UpdateProcess(0);
    if (!IsExpress(order)) return;
    if (order.IsExpired) {
        Expired();
        return;
    }
    WatchExpiry();
}

// The clock answers at once: an order already out of time is expired before the watch is even kept.
void SeaportOrder::WatchExpiry() {
    // Cleared before subscribing, because the handler can run inside Subscribe itself.
    _expiredNow = false;
    Subscription watch = SeaportService::Instance().CooldownExpireTime.Subscribe([this](int) {
        SetText(LimitTimeExpireTxt, "");
        const int64_t left = SecondsToComplete();
        SetText(CooldownTimeExpireTxt, GameUtilities::SecondToString_Full(std::max<int64_t>(0, left)));
        if (left <= 0) Expired();
    });
    // If Expired ran inside Subscribe, the watch was not yet in _checkExpired and could not be
    // released there. The flag carries that out, so the watch is dropped here instead of being
    // kept for an order already expired.
    if (_expiredNow)
        watch.Release();
    else
        _checkExpired = std::move(watch);
}

// Turns negative once the order is overdue. With a limit of 3600 seconds, 600 seconds after the
// choice it gives 3000. The division drops fractions, so with half a second left it gives 0, which
// callers already treat as out of time.
int64_t SeaportOrder::SecondsToComplete() const {
    if (!_portOrderOrder) return 0;
    const PortOrder& order = *_portOrderOrder;
    return (order.TriggerChooseTime + order.LimitTimeToComplete * TicksPerSecond - Time::NowLocalTicks()) /
           TicksPerSecond;
}

// Changes only the screen and the watch. The order remains the accepted one until Cancel or Expire
// hands it to the service.
void SeaportOrder::Expired() {
    _expiredNow = true;
    _checkExpired.Release();
    SetShown(ProcessContainer, false);
    SetShown(OrdersInfo, false);
    SetShown(BuildInfo, false);
    SetShown(BuildingInfo, false);
    SetShown(BuiltInfo, false);
    SetShown(ExpireGO, true);
    SetText(LimitTimeExpireTxt, "");
    SetText(CooldownTimeExpireTxt, "00:00:00");
}

// The capacity is passed as the need, so a tick here means a full store.
void SeaportOrder::UpdateStorage() {
    const SeaportData& seaport = Seaport();
    if (ProductResource) ProductResource->Load(SpriteName::Product_3, seaport.CurrentProduct, seaport.MaxProduct());
    if (FoodResource) FoodResource->Load(SpriteName::Food, seaport.CurrentFood, seaport.MaxFood());
    if (WaterResource) WaterResource->Load(SpriteName::Water, seaport.CurrentWater, seaport.MaxWater());
}

// ---- Browsing the offers ------------------------------------------------------------------------------------------

void SeaportOrder::SelectOrderRandom(OrderRandomItem* orderRandomItem) {
    if (!orderRandomItem) return;
    // Every chip of this strip is made from a port order.
    _portOrderOrder = std::static_pointer_cast<PortOrder>(orderRandomItem->Order());
    // The old chip is unselected before the new one is selected, so choosing the same chip twice
    // leaves it selected.
    if (selectedOrderItem) selectedOrderItem->UnSelect();
    selectedOrderItem = Ref<OrderRandomItem>(orderRandomItem);
    orderRandomItem->Select();
    int index = 0;
    for (size_t i = 0; i < _itemsOrder.size(); ++i)
        if (_itemsOrder[i].Get() == orderRandomItem) index = static_cast<int>(i);
    // Of three offers, the first has only the right arrow, the middle one both, and the last only
    // the left.
    SetInteractable(LeftBtn, index > 0);
    SetInteractable(RightBtn, index < static_cast<int>(_itemsOrder.size()) - 1);
    // The express clock belongs to the express offer alone.
    if (!_portOrderOrder || !IsExpress(*_portOrderOrder)) {
        // OnUpdate returns early for other offers, so it would leave the last express time
        // standing.
        SetShown(CooldownTimeExpressToChooseGO, false);
        SetText(CooldownTimeExpressTxt, "");
    }
    LoadPortOrderOrder();
}

// Moves from the selected chip by step. A step past either end, or no selection, changes nothing.
void SeaportOrder::Page(int step) {
    for (size_t i = 0; i < _itemsOrder.size(); ++i) {
        if (_itemsOrder[i] != selectedOrderItem) continue;
        const int next = static_cast<int>(i) + step;
        if (next >= 0 && next < static_cast<int>(_itemsOrder.size())) SelectOrderRandom(_itemsOrder[next].Get());
        return;
    }
}

void SeaportOrder::OnClickPreOrder() { Page(-1); }
void SeaportOrder::OnClickNextOrder() { Page(1); }

// The express offer's time to be chosen runs down while it is the one shown; once it is out a new offer takes its
// place.
void SeaportOrder::OnUpdate(float /*dt*/) {
    // Once an order is accepted the time to choose no longer matters, and WatchExpiry takes over
    // the countdown.
    if (IsAccepted() || !_portOrderOrder || !IsExpress(*_portOrderOrder) || !selectedOrderItem) return;
    const PortOrder& order = *_portOrderOrder;
    SetText(CooldownTimeExpireTxt, "");
    const int64_t left =
        (order.TriggerCreateTime + order.LimitTimeToChoose * TicksPerSecond - Time::NowLocalTicks()) / TicksPerSecond;
    SetShown(CooldownTimeExpressToChooseGO, true);
    SetText(CooldownTimeExpressTxt, GameUtilities::SecondToString_FullDayHourMinuteSecond(std::max<int64_t>(0, left)));
    if (left > 0) return;
    // The answer may come after the panel is gone, so the callback holds a reference it can test
    // instead of a bare this.
    Ref<SeaportOrder> self(this);
    SeaportService::Instance().CreateNewPortOrderWhenExpressOrderExpireChooseTime([self] {
        if (self) self->RefreshView();
    });
}

// ---- The chosen order's card --------------------------------------------------------------------------------------

void SeaportOrder::LoadPortOrderOrder() {
    if (!_portOrderOrder) return;
    // A copy of the shared pointer, so the handlers made below keep this order alive and stay with
    // it even when another offer is selected.
    const OrderPtr order = _portOrderOrder;
    const SeaportData& seaport = Seaport();
    const auto& cards = ConfigPortOrder::Instance().Index();
    if (auto card = cards.find(order->PortOrderID); card != cards.end()) {
        SetText(PortOrderName, card->second.Name);
        ShowSeaportSprite(PortOrderImg, card->second.Icon);
    }
    if (CustomerImg && !order->NPCId.empty()) {
        const auto& avatars = ConfigAvatar::Instance().Index();
        if (auto avatar = avatars.find(order->NPCId); avatar != avatars.end())
            if (GameSprite* sprites = GameSprite::Instance())
                CustomerImg->Sprite = sprites->GetSprite_Avatar(avatar->second.FullBodyIcon);
    }
    ShowStars(StarPrefab, StarContainer, order->Level, _itemsStar);

    // Rows from the order shown before are removed first, or the lists would grow with each
    // selection.
    DestroyAll(_itemsReward);
    for (const RewardOrderData& reward : order->Rewards)
        if (auto* row = AddCopy(RewardItemPrefab, RewardContent.Get(), _itemsReward)) row->Load(reward);

    SetText(BuildTimeTxt, GameUtilities::SecondToStringHourAndMinute(order->BuildTime));
    const bool express = IsExpress(*order);
    SetShown(ExpressGroup, express);
    SetText(LimitTimeExpireTxt,
            express ? TextFormat::Format("Time Limit: {0}",
                                         GameUtilities::SecondToStringHourAndMinute(order->LimitTimeToComplete))
                    : std::string());

    DestroyAll(_itemsResource);
    // Adds what the order already holds to what the storage holds. With 40 in the order, 25 in
    // storage and 60 required, the row reads 65 of 60 and is ticked. The seaport is fetched on
    // each call, so the handlers below see current stock.
    auto totals = [order] {
        const SeaportData& current = Seaport();
        return std::array<double, 3>{static_cast<double>(order->CurrentProduct + current.CurrentProduct),
                                     static_cast<double>(order->CurrentFood + current.CurrentFood),
                                     static_cast<double>(order->CurrentWater + current.CurrentWater)};
    };
    const std::array<SpriteName, 3> sprites{SpriteName::Product_3, SpriteName::Food, SpriteName::Water};
    const std::array<double, 3> needs{static_cast<double>(order->RequireProduct),
                                      static_cast<double>(order->RequireFood),
                                      static_cast<double>(order->RequireWater)};
    for (int k = 0; k < 3; ++k) {
        ResourceBuildItem* item =
            AddCopy(CurrentResourceBuildItemPrefab, CurrentResourceBuildContent.Get(), _itemsResource);
        if (!item) break;
        item->Load(sprites[k], totals()[k], needs[k]);
        // Tied to the row, not to disposables: rows are rebuilt on each load, while disposables is
        // cleared only in InitUI and OnDestroyed. The handler uses the bare row pointer, so it
        // must not outlive the row.
        SeaportService::Instance().UpdateResourceInStorageCommand.Subscribe(
            *item, [item, k, sprites, needs, totals] { item->Load(sprites[k], totals()[k], needs[k]); });
    }

    // Cleared here, not in CreateResourceBuild, because both calls below add to this one list and
    // the second would destroy the rows of the first.
    DestroyAll(_itemsResourceInButton);
    const bool accepted = seaport.OrderIndex >= 0;
    ShowEach(BG1, !accepted);
    ShowEach(BG2, accepted);
    ShowEach(BGExpress, false);
    // The first background is for an offer and the second for an accepted order; the size test
    // allows for a template with fewer.
    if (express && BGExpress.size() > (accepted ? 1u : 0u)) SetShown(BGExpress[accepted ? 1 : 0], true);

    if (accepted && order->TriggerBuildTime <= 0 && !order->Completed) {
        // The same costs are built twice, for the enabled and the disabled button, since
        // CheckBuildBtnEnable shows one or the other as stock changes.
        CreateResourceBuild(ResourceBuildItemPrefab, ResourceBuildContent);
        CreateResourceBuild(ResourceBuildDisableItemPrefab, ResourceBuildDisableContent);
        const PortOrderBatch batch = SeaportService::Instance().GetRequireResouceBuildStage(order);
        // Sets the button at once, without waiting for the next storage change.
        CheckBuildBtnEnable(batch.Product, batch.Food, batch.Water);
    }
    // Cancelling is offered only while the order waits or builds, and only after its first stage.
    if (Shown(BuildingInfo) || Shown(BuildInfo)) SetShown(CancelBtn, order->CurrentStage > 0);
    LoadChat();
}

// What the next batch takes, for each of product, food and water it needs at all, redrawn as the storage fills.
void SeaportOrder::CreateResourceBuild(const Ref<ResourceBuildItem>& prefab, const Ref<Node>& container) {
    const OrderPtr order = _portOrderOrder;
    const PortOrderBatch batch = SeaportService::Instance().GetRequireResouceBuildStage(order);
    const std::array<int, 3> needs{batch.Product, batch.Food, batch.Water};
    const std::array<SpriteName, 3> sprites{SpriteName::Product_3, SpriteName::Food, SpriteName::Water};
    // The numbering must match needs and sprites: 0 is product, 1 food, 2 water.
    auto stock = [](int k) {
        const SeaportData& seaport = Seaport();
        return static_cast<double>(k == 0   ? seaport.CurrentProduct
                                   : k == 1 ? seaport.CurrentFood
                                            : seaport.CurrentWater);
    };
    for (int k = 0; k < 3; ++k) {
        // A batch needing 30 product, 0 food and 10 water gets two rows, and k still points each
        // at its own stock.
        if (needs[k] <= 0) continue;
        ResourceBuildItem* item = AddCopy(prefab, container.Get(), _itemsResourceInButton);
        if (!item) return;
        item->Load(sprites[k], stock(k), needs[k]);
        Ref<SeaportOrder> self(this);
        SeaportService::Instance().UpdateResourceInStorageCommand.Subscribe(
            *item, [self, item, order, k, sprites, stock] {
                // The batch is asked for again on each storage change, so both the row and the
                // button follow the need as it stands now, not as it was when the row was made.
                const PortOrderBatch now = SeaportService::Instance().GetRequireResouceBuildStage(order);
                const std::array<int, 3> need{now.Product, now.Food, now.Water};
                item->Load(sprites[k], stock(k), need[k]);
                if (self) self->CheckBuildBtnEnable(need[0], need[1], need[2]);
            });
    }
}

// A need of 0 is always met. Exactly one of the two button looks is shown.
void SeaportOrder::CheckBuildBtnEnable(int product, int food, int water) {
    const SeaportData& seaport = Seaport();
    const bool enough =
        seaport.CurrentProduct >= product && seaport.CurrentFood >= food && seaport.CurrentWater >= water;
    SetShown(BuildBtn, enough);
    SetShown(BuildDisable, !enough);
}

// A wait not set yet (-1) counts as none.
void SeaportOrder::UpdateProcess(int second) {
    if (!_portOrderOrder) return;
    const PortOrder& order = *_portOrderOrder;
    SetText(RemainingTimeTxt, GameUtilities::SecondToString_Full(second));
    const int wait = std::max(0, order.WaitToBuildTime);
    const double total = order.BuildTime > 0 ? order.BuildTime : 0;
    // With a build time of 1000, 200 already built, a wait of 300 and 100 seconds left, done is
    // 400 and the bar shows 40%. A build time of zero or less gives 0 instead of dividing by it.
    const double done = static_cast<double>(wait + order.BuiltTime - second);
    const double fill = total > 0 ? done / total : 0;
    SetText(ProcessTxt, std::to_string(static_cast<int>(std::max(0.0, fill * 100))) + "%");
    // The bar is held between 0 and 1, while the text above is only kept from going below 0.
    if (ProcessImg) ProcessImg->FillAmount = static_cast<float>(std::clamp(fill, 0.0, 1.0));
    // The share reached when the current wait ends; in the same example, 500 of 1000, so 50%.
    const double next = total > 0 ? (order.BuiltTime + wait) / total * 100 : 0;
    SetText(NextProcessTxt, TextFormat::Format("{0:F0}%", next));
    // One gem for each started 20 seconds: 1 and 20 seconds cost 1 gem, 21 cost 2, and nothing
    // left costs 0.
    _gem = second > 0 ? (second + 19) / 20 : 0;
    SetText(GemTxt, std::to_string(_gem));
    SetInteractable(SkipGemBtn, UserData::Gem.Value() >= _gem);
}

// Dereferences the order unchecked; its caller, LoadPortOrderOrder, has already returned if there
// is none. An order without Chat shows no bubble, even if it has a ChatReject.
void SeaportOrder::LoadChat() {
    const PortOrder& order = *_portOrderOrder;
    const bool chat = !order.Chat.empty();
    SetShown(ScriptContainer, chat);
    if (chat) SetText(ScriptTxt, order.IsExpired ? order.ChatReject : order.Chat);
}

// ---- The buttons --------------------------------------------------------------------------------------------------

void SeaportOrder::Accept() {
    // Only an offer can be accepted, and only while no other order has been.
    if (!_portOrderOrder || IsAccepted()) return;
    SeaportService::Instance().SelectPortOrder(_portOrderOrder);
    RefreshView();
}

void SeaportOrder::Refresh() {
    Ref<SeaportOrder> self(this);
    AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::RefreshPortOrder, [self] {
        // The service call does not depend on the panel, so the offers are refreshed even if it
        // was closed during the ad; only the redraw needs it.
        SeaportService::Instance().RefreshPortOrder();
        if (self) self->RefreshView();
    });
}

// An express order out of time goes at once; any other asks first.
void SeaportOrder::Cancel() {
    if (!IsAccepted() || !_portOrderOrder) return;
    if (IsExpress(*_portOrderOrder) && SecondsToComplete() <= 0) {
        Expire();
        return;
    }
    Ref<SeaportOrder> self(this);
    // Fixed when the question is asked, so confirming cancels that order even if another is on
    // display by then.
    const OrderPtr order = _portOrderOrder;
    std::function<void()> cancel = [self, order] {
        SeaportService::Instance().CancelPortOrder(order, [self] {
            if (self) self->RefreshView();
        });
    };
    Quillon::UI::ViewManager::Instance()->PushView(Popup_ConfirmCancelPortOrderView::PrefabPath(),
                                                   ViewLayerType::Topmost, {cancel});
}

// Cancels without asking. It checks neither the clock nor acceptance, so callers must have settled
// both.
void SeaportOrder::Expire() {
    if (!_portOrderOrder) return;
    Ref<SeaportOrder> self(this);
    SeaportService::Instance().CancelPortOrder(_portOrderOrder, [self] {
        if (self) self->RefreshView();
    });
}

void SeaportOrder::Build() {
    if (!_portOrderOrder) return;
    Ref<SeaportOrder> self(this);
    SeaportService::Instance().BuildPortOrder(_portOrderOrder, false, [self] {
        if (self) self->RefreshView();
    });
}

void SeaportOrder::Claim() {
    if (!_portOrderOrder) return;
    SeaportService::Instance().ClaimPortOrderOrder(_portOrderOrder);
    // The claim returns before this runs, so the redraw reads the seaport as the claim left it.
    RefreshView();
}

void SeaportOrder::SkipByAds() {
    if (!_portOrderOrder) return;
    const OrderPtr order = _portOrderOrder;
    // The callback holds only the order and never touches the panel, so it needs no reference to
    // it.
    AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::SkipPortOrderBuildTime,
                                      [order] { SeaportService::Instance().SkipByAds(order); });
}

void SeaportOrder::SkipByGem() {
    if (!_portOrderOrder) return;
    // Passes the price worked out by the last UpdateProcess, the same one the button shows.
    SeaportService::Instance().SkipByGem(_portOrderOrder, _gem);
}
