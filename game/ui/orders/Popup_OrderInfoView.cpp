/*
 * Builds the order board from the player's order data and the warehouse's stock. Open hands the
 * stock and its change command to the view, and InitUI subscribes to them and to the order
 * service. A change of orders destroys the cards and makes them again in UpdateOrderData, while
 * progress, cooldowns and the flash sale redraw in place through their own subscriptions. Random
 * offers are a strip of faces with one large card that shows the selected order.
 */
#include "game/ui/orders/Popup_OrderInfoView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/MapData.h"
#include "game/model/SeaportData.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/services/offers/FlashSaleManager.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"
#include "game/ui/orders/OrderCardParts.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"
#include "game/world/stores/JuiceWarehouse.h"
#include "game/world/tutorial/TutorialOverrideCanvasNode.h"

#include <algorithm>
#include <any>
#include <cmath>

REGISTER_COMPONENT(Popup_OrderInfoView)

using namespace Quillon;
using OrderCardParts::SetShown;
using OrderPtr = std::shared_ptr<Order>;

namespace {
// Orders of either kind get the seaport card templates and count towards the state of the
// seaport's status card.
bool IsSeaportKind(OrderBy kind) { return kind == OrderBy::BuildSeaport || kind == OrderBy::BuildPortOrder; }

std::string FirstAvatarIcon(AvatarType type) {
    for (const auto& row : ConfigAvatar::Instance().dataArray())
        if (row.AvatarType == type) return row.Icon;
    // With no row of that type the name is empty, which the status card's Init takes as leaving
    // its picture alone.
    return {};
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->Interactable = interactable;
}
} // namespace

// ---- Opening ------------------------------------------------------------------------------------------------------

void Popup_OrderInfoView::Open() {
    Map* map = Map::Instance();
    JuiceWarehouse* warehouse = map ? map->JuiceWarehouse() : nullptr;
    // Without a map or a warehouse there is no stock to show, so the board doesn't open.
    if (!warehouse) return;
    // FollowWarehouse unpacks these by position and exact type: the command's address first, then
    // the product list.
    Show(ShowType::Change, ViewLayerType::Main, {&warehouse->UpdateProductsCommand, warehouse->GetProducts()});
}

Subscription Popup_OrderInfoView::FollowWarehouse(const ViewParams& parameters,
                                                  std::function<void(const ProductList&)> show) {
    // Given a pointer, any_cast returns null on a type mismatch instead of throwing. The parameter
    // is itself a pointer, hence the two null tests further down.
    auto* command = parameters.size() > 0 ? std::any_cast<Command<ProductList>*>(&parameters[0]) : nullptr;
    auto* products = parameters.size() > 1 ? std::any_cast<ProductList>(&parameters[1]) : nullptr;
    // The stock at opening is drawn at once. This must come before the subscription, which moves
    // the callback away.
    if (products) show(*products);
    if (!command || !*command) return {};
    return (*command)->Subscribe(std::move(show));
}

void Popup_OrderInfoView::InitUI() {
    BaseView::InitUI();
    _products = FollowWarehouse(GetData(), [this](const ProductList& current) { UpdateProduct(current); });
    UpdateOrderData();
    // This command redraws the whole board. The order data's own change, subscribed next,
    // refreshes just the countdown, so the cards survive it.
    OrderService::Instance().UpdateOrderDataCommand.Subscribe(*this, [this] { UpdateOrderData(); });
    UserData::OrderData.Subscribe(*this, [this](const auto&) { CheckCooldownRandomOrder(); });
    FlashSaleManager& flashSale = FlashSaleManager::Instance();
    flashSale.ActiveFlashSale.Subscribe(*this, [this](bool running) { SetShown(FlashSaleGO, running); });
    flashSale.CooldownTime.Subscribe(*this, [this](float) { ShowFlashSaleLeft(); });
}

void Popup_OrderInfoView::OnEnabled() {
    BaseView::OnEnabled();
    // The board stops the main camera's rendering while it is enabled. OnDisabled has to turn it
    // on again, or the world would stay undrawn after the board goes.
    MainCamera::Rendering(false);
}

void Popup_OrderInfoView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}

bool Popup_OrderInfoView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                  const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "CloseOrder") {
        Close(nullptr, true);
    } else if (eventName == "Left") {
        Page(-1);
    } else if (eventName == "Right") {
        Page(1);
    } else if (eventName == "WatchAdsToSkipNewOrder") {
        // The reward is the service's: it arrives whether or not the board is still open.
        AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::InstantOrder,
                                          [] { OrderService::Instance().SkipCooldownRandomNewOrders(); });
    } else if (eventName == "UseToSkipNewOrder") {
        // Passes the price last put on display by CheckCooldownRandomOrder, not one worked out
        // anew at the press.
        OrderService::Instance().SkipCooldownRandomNewOrdersByGem(_gem);
    }
    // The base view gets the event too, including those handled above.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

// ---- The warehouse ------------------------------------------------------------------------------------------------

float Popup_OrderInfoView::CapacityPercentShown(float capacityRatio) {
    // rint rounds halves to even under the default rounding mode.
    return std::rint(capacityRatio * 100.0f);
}

// Runs once at opening and again on each stock change. It redraws the totals, remakes the product
// cells and decides whether the skip buttons can be pressed.
void Popup_OrderInfoView::UpdateProduct(const ProductList& products) {
    int count = 0;
    double value = 0;
    OrderedMap<ProductType, int> byType;
    for (const Ref<IProduct>& product : products) {
        if (!product) continue;
        ++count;
        byType.GetOrAdd(product->GetProductType()) += 1;
        // An entry counts as one product whatever its LogValue, which weights the money alone: a
        // CoinValue of 5 with a LogValue of 3 adds 1 to the count and 15 to the value.
        value += product->CoinValue() * static_cast<double>(product->LogValue());
    }
    if (TotalProductTxt)
        TotalProductTxt->Value = TextFormat::Format("Total products: <color=#FFFFFF>{0}</color>", {count});

    Map* map = Map::Instance();
    JuiceWarehouse* warehouse = map ? map->JuiceWarehouse() : nullptr;
    const float percent = CapacityPercentShown(warehouse ? warehouse->CapacityPercent() : 0.0f);
    if (CapacityTxt) {
        // Tests the rounded figure, so a ratio of 0.996 becomes 100 and already reads FULL, while
        // 0.994 becomes 99 and keeps the percent sign.
        const bool full = percent >= 100;
        CapacityTxt->Value = full ? "FULL" : TextFormat::Number(percent) + "%";
        if (CapacityTxtSkinData)
            CapacityTxt->Color = full ? CapacityTxtSkinData->SecondaryColor : CapacityTxtSkinData->PrimaryColor;
    }

    // Cells are remade rather than updated, because the set of types shown can change with the
    // stock.
    for (const Ref<Screen_OrderProductItem>& cell : _productsItem)
        if (cell) Destroy(&cell->GetNode());
    _productsItem.clear();
    // In the short form of every other coin figure: a late factory's stock is worth more digits than the line holds.
    if (EstimatedValueTxt) EstimatedValueTxt->Value = "Estimated Value: " + DoubleExtensions::ConvertToString(value);
    if (ProductItemTemplate && ProductContainer && map) {
        // The map's list stops at the blended juice once a vat is owned, though the boilers go on filling the
        // warehouse with bottles: whatever the factory bottles or the warehouse holds has its cell too.
        std::vector<ProductType> shown = map->DisplayProductsType();
        // Appends a type just when it is absent, so the map's own order stays in front and no type
        // gets a second cell through here.
        auto show = [&shown](ProductType type) {
            if (std::find(shown.begin(), shown.end(), type) == shown.end()) shown.push_back(type);
        };
        if (map->CanProduceTheProduct(ProductType::Product_5)) show(ProductType::Product_5);
        for (const auto& [type, held] : byType)
            show(type);
        for (ProductType type : shown) {
            Ref<Node> copy = Clone(ProductItemTemplate->GetNode(), ProductContainer.Get());
            auto* cell = copy ? copy->GetComponent<Screen_OrderProductItem>() : nullptr;
            if (!cell) continue;
            // The copy is switched on here, so the template itself can stay inactive in the scene.
            copy->SetActive(true);
            cell->Init(type);
            auto held = byType.find(type);
            // The two arguments are independent: a type the map can't produce may still have
            // stock, and one it can produce may have none and show 0.
            cell->UpdateStatus(!map->CanProduceTheProduct(type), held == byType.end() ? 0 : held->second);
            _productsItem.emplace_back(cell);
        }
    }

    // Both skips make orders from the warehouse's juice, so neither helps while it is empty.
    _hasProducts = count > 0;
    SetInteractable(WatchAdsBtn, _hasProducts);
    SetInteractable(SkipByGemBtn, _hasProducts && UserData::Gem.Value() > _gem);
}

// ---- The lists ----------------------------------------------------------------------------------------------------

template <class T>
T* Popup_OrderInfoView::AddCard(const Ref<T>& cardTemplate, const Ref<Node>& list) {
    // Callers must test the result: it is null when the template or the list is unset, or when the
    // copy lacks the component.
    if (!cardTemplate || !list) return nullptr;
    Ref<Node> copy = Clone(cardTemplate->GetNode(), list.Get());
    T* card = copy ? copy->GetComponent<T>() : nullptr;
    if (!card) return nullptr;
    copy->SetActive(true);
    // Recorded so that the next UpdateOrderData can destroy it; a card made outside this method
    // isn't cleared there.
    _ordersItem.emplace_back(card);
    return card;
}

// Rebuilds the cards from nothing. The lists start hidden, and the steps below show again those
// that have something to hold.
void Popup_OrderInfoView::UpdateOrderData() {
    for (const Ref<Node>* list :
         {&CompletedList, &DeliveryList, &QueueList, &AvailableList, &SeaportList, &RecurringList})
        SetShown(*list, false);
    for (const Ref<Component>& card : _ordersItem)
        if (card) Destroy(&card->GetNode());
    for (const Ref<OrderRandomItem>& avatar : _ordersIconItem)
        if (avatar) Destroy(&avatar->GetNode());
    _ordersItem.clear();
    _ordersIconItem.clear();
    _randomOrders.clear();
    // The selected avatar was just destroyed, so the reference is dropped before SelectOrderRandom
    // could call UnSelect on it. The large card in _orderInfoSelected isn't in the cleared lists
    // and is used again.
    _selected = {};

    const OrderData& data = *UserData::OrderData.Value();
    if (UserData::SeaportData.Value()->UnlockToPhaseId >= 1) AddSeaportCard();
    AddRecurringCard();

    if (!data.OrdersCompleted.empty()) {
        SetShown(CompletedList, true);
        for (const OrderPtr& order : data.OrdersCompleted)
            if (auto* card = AddCard(OrderInfoItemTemplate, CompletedList))
                card->Init(order, DescriptionInProgress, false);
    }
    AddDelivery(data);
    if (!data.Orders.empty()) {
        SetShown(AvailableList, true);
        for (const OrderPtr& order : data.Orders) {
            // Seaport offers have their own template with accept and cancel buttons; other orders
            // share the general card.
            if (IsSeaportKind(order->OrderType)) {
                if (auto* card = AddCard(OrderSeaportAvailableTemplate, AvailableList))
                    card->Init(order, DescriptionInProgress);
            } else if (auto* card = AddCard(OrderInfoItemTemplate, AvailableList)) {
                card->Init(order, DescriptionInProgress, false);
            }
        }
    }
    // Comes after the clearing above, since it fills the avatar list and the order list side by
    // side from empty.
    AddRandomOrders(data);

    // The new cards are laid out on the next frame, once they have their sizes. A button the guide lifts is then
    // brought into view: the guide blocks everything else, so a player could not scroll to it.
    if (Scene::HasCurrent())
        _layout = Scene::Current().Timers().AfterFrames(1, [content = ScrollContent] {
            // A frame has passed since this was scheduled, and the content may be gone by now.
            if (!content) return;
            // The rebuild must come first, because scrolling relies on the cards' final positions.
            LayoutRebuilder::ForceRebuild(*content);
            auto* scroll = content->GetComponentInParent<ScrollRect>();
            for (const TutorialOverrideCanvasNode* lift :
                 content->GetComponentsInChildren<TutorialOverrideCanvasNode>())
                if (scroll && lift->IsEnable()) {
                    // For a button on a seaport order the whole card is brought into view, not
                    // just the button. The search ends at the first lift that is enabled.
                    const auto* card = lift->GetNode().GetComponentInParent<OrderSeaportItem>();
                    scroll->ScrollIntoView(card ? card->GetNode() : lift->GetNode());
                    break;
                }
        });
}

void Popup_OrderInfoView::AddSeaportCard() {
    const SeaportData& seaport = *UserData::SeaportData.Value();
    SetShown(SeaportList, true);
    auto* card = AddCard(OrderNPCAndSeaportItemTemplate, SeaportList);
    if (!card) return;
    // This text stands for a finished seaport. An unfinished one replaces it with the phase being
    // built or the map still to be reached.
    std::string off = DescriptionSeaportIdle;
    if (!seaport.BuildSeaportComplete) {
        const auto& phases = ConfigSeaportUnlock::Instance().Index();
        // Looks up the phase after the current one. With no such row both values below become 0,
        // and as the caller requires UnlockToPhaseId to be at least 1, the building text is
        // chosen.
        auto next = phases.find(seaport.CurrentPhaseToUnlock + 1);
        const int unlockAtMap = next == phases.end() ? 0 : next->second.UnlockAtMap;
        const int nextId = next == phases.end() ? 0 : next->second.ID;
        bool mapReached = false;
        // One owned map with the phase's unlock id is enough; which map is being played doesn't
        // matter.
        for (const auto& [id, map] : UserData::MapData.Value()->Owner)
            mapReached = mapReached || map.MapId == unlockAtMap;
        if (seaport.TriggerBuildComplete || seaport.UnlockToPhaseId >= nextId || mapReached) {
            // Names the phase under construction, one past the current: with CurrentPhaseToUnlock
            // at 2 the text gets 3.
            off = TextFormat::Format(DescriptionSeaportBuilding, {seaport.CurrentPhaseToUnlock + 1});
        } else {
            std::string mapName;
            for (const auto& row : ConfigMap::Instance().dataArray())
                if (row.Index == unlockAtMap) {
                    mapName = row.Name;
                    break;
                }
            off = TextFormat::Format(DescriptionSeaportWaitToUpgradeMap, {mapName});
        }
    }
    card->UpdateContentOff(off);
    card->UpdateStatusOff();
    // The seaport's card has no action, so it gets an empty function and a press does nothing.
    card->Init(FirstAvatarIcon(AvatarType::Seaport), {});
    Ref<OrderNPCAndSeaportItem> shown(card);
    std::string cooldownFormat = DescriptionOrderCooldown;
    // The first match decides: a cooldown comes before an order in delivery, and that comes before
    // an order on offer.
    UserData::SeaportData.Subscribe(*card, [shown, cooldownFormat](const auto& current) {
        if (!shown) return;
        if (current->CooldownTimeToCreateOrder > 0) {
            shown->UpdateStatusCooldown(cooldownFormat, current->CooldownTimeToCreateOrder);
            return;
        }
        const OrderData& orders = *UserData::OrderData.Value();
        // The first seaport order in the delivery list settles the state by itself: under way if
        // it is processing, otherwise queued. Later ones aren't looked at.
        for (const OrderPtr& order : orders.OrdersInDelivery) {
            if (!IsSeaportKind(order->OrderType)) continue;
            if (order->IsProcessing)
                shown->UpdateStatusInDelivery();
            else
                shown->UpdateStatusInQueue();
            return;
        }
        for (const OrderPtr& order : orders.Orders)
            if (IsSeaportKind(order->OrderType)) {
                shown->UpdateStatusAvaiable();
                return;
            }
    });
}

void Popup_OrderInfoView::AddRecurringCard() {
    const ConfigNPCManagerData* row = nullptr;
    for (const auto& each : ConfigNPCManager::Instance().dataArray())
        if (each.MachineType == MachineType::Storage) {
            // Points into the config's own array, so nothing is copied; the first storage row
            // wins.
            row = &each;
            break;
        }
    if (!row) return;
    NPCManagerService& managers = NPCManagerService::Instance();
    const std::string id = row->ID;
    // Three cases follow: a manager that can be unlocked, one already owned, and neither, which
    // gets no card at all.
    const bool unlockable = managers.CanUnlock(id);
    std::shared_ptr<UserNPCManager> owned = unlockable ? nullptr : managers.GetOwnedInfo(id);
    if (!unlockable && !owned) return;
    const bool automation = owned && managers.IsAutomationOn(id);
    // The manager's popup needs an info object in both cases, so one that isn't owned yet is
    // fetched through GetInfo.
    std::shared_ptr<UserNPCManager> wrapper = owned ? owned : managers.GetInfo(id);

    SetShown(RecurringList, true);
    auto* card = AddCard(OrderNPCAndSeaportItemTemplate, RecurringList);
    if (!card) return;
    card->UpdateContentOff(DescriptionRecurringIdle);
    card->UpdateStatusOff();
    if (automation)
        card->UpdateContentRequire(TextFormat::Format(DescriptionRequireLevel, {wrapper->AutomationInfo().second}));
    else if (owned)
        card->UpdateContentRequire("");
    else
        card->UpdateContentRequire(TextFormat::Format(DescriptionRequireLevel, {1}));
    // The callback shares ownership of the info object, so it stays alive as long as the card can
    // be pressed.
    card->Init(FirstAvatarIcon(AvatarType::Recurring), [wrapper] { NpcManagerInfoPopupView::Open({wrapper}, 0); });
    // Without automation there is no countdown to follow, and the card stays in the off state with
    // the idle text set above.
    if (!automation) return;
    Ref<OrderNPCAndSeaportItem> shown(card);
    std::string cooldownFormat = DescriptionOrderCooldown;
    // Picks the state in order: cooldown, then the first manager order in delivery, then waiting
    // for juice when neither is found.
    OrderService::Instance().RecurringCooldownTime.Subscribe(*card, [shown, cooldownFormat](float seconds) {
        if (!shown) return;
        if (seconds > 0) {
            shown->UpdateStatusCooldown(cooldownFormat, seconds);
            return;
        }
        for (const OrderPtr& order : UserData::OrderData.Value()->OrdersInDelivery) {
            if (order->OrderType != OrderBy::NpcManager) continue;
            if (order->IsProcessing)
                shown->UpdateStatusInDelivery();
            else
                shown->UpdateStatusInQueue();
            return;
        }
        shown->UpdateStatusWaitProduct();
    });
}

// Splits the orders by IsProcessing and keeps their order within each group. From A processing, B
// waiting, C processing, D waiting, the delivery list gets A and C, and the queue gets B and D.
void Popup_OrderInfoView::AddDelivery(const OrderData& data) {
    if (data.OrdersInDelivery.empty()) return;
    SetShown(DeliveryList, true);
    std::vector<OrderPtr> queue, heads;
    for (const OrderPtr& order : data.OrdersInDelivery)
        (order->IsProcessing ? heads : queue).push_back(order);
    // One order on its way in each lane.
    for (const OrderPtr& head : heads) {
        Component* card = nullptr;
        if (IsSeaportKind(head->OrderType)) {
            if (auto* seaport = AddCard(OrderSeaportInDeliveryTemplate, DeliveryList)) {
                seaport->Init(head, DescriptionInProgress);
                card = seaport;
            }
        } else if (auto* info = AddCard(OrderInfoItemTemplate, DeliveryList)) {
            // The last argument is true just for orders under way; the board's other uses of this
            // card pass false.
            info->Init(head, DescriptionInProgress, true);
            card = info;
        }
        if (card) {
            // Held as the base type, since the card can be of two unrelated classes. The callback
            // finds which by dynamic_cast, and a null pointer fails both casts and draws nothing.
            Ref<Component> redraw(card);
            // Progress redraws this one card, so a running delivery doesn't need the board
            // rebuilt.
            head->UpdateProcess->Subscribe(*card, [redraw] {
                if (auto* info = dynamic_cast<OrderInfoItem*>(redraw.Get()))
                    info->UpdateProcess();
                else if (auto* seaport = dynamic_cast<OrderSeaportItem*>(redraw.Get()))
                    seaport->UpdateProcess();
            });
        }
    }
    if (queue.empty()) return;
    SetShown(QueueList, true);
    for (const OrderPtr& order : queue)
        if (auto* row = AddCard(OrderInQueueItemTemplate, QueueList)) row->Init(order);
}

// ---- The random customers -----------------------------------------------------------------------------------------

void Popup_OrderInfoView::AddRandomOrders(const OrderData& data) {
    auto isRandom = [](const OrderPtr& order) { return order->OrderType == OrderBy::Random; };
    // A random order that is in delivery, or completed and still listed, holds back the offers.
    // Just the panel that says so is then shown.
    const bool waiting = std::any_of(data.OrdersInDelivery.begin(), data.OrdersInDelivery.end(), isRandom) ||
                         std::any_of(data.OrdersCompleted.begin(), data.OrdersCompleted.end(), isRandom);
    if (waiting) {
        SetShown(OrderRandomInfo, false);
        SetShown(OrderRandomWaitToCooldownInfo, false);
        SetShown(OrderRandomWaitProductInfo, false);
        SetShown(OrderRandomWaitToCompletedInfo, true);
        return;
    }
    SetShown(OrderRandomInfo, !data.OrdersRandom.empty());
    SetShown(OrderRandomWaitToCompletedInfo, false);
    SetShown(OrderRandomWaitToCooldownInfo, false);
    SetShown(OrderRandomWaitProductInfo, false);
    // With no offers, the countdown check chooses between the cooldown panel and the one that
    // waits for products.
    if (data.OrdersRandom.empty()) {
        CheckCooldownRandomOrder();
        return;
    }
    SetInteractable(LeftBtn, false);
    SetInteractable(RightBtn, true);
    bestOrder = nullptr;
    // The comparison is strict, so a tie keeps the earlier order: with coefficients 1.2, 1.5 and
    // 1.5 the second one is the best.
    for (const OrderPtr& order : data.OrdersRandom)
        if (!bestOrder || order->CoinCoefficient > bestOrder->CoinCoefficient) bestOrder = order;

    // A copy: selecting the first avatar below must not see the list change under it.
    const std::vector<OrderPtr> batch = data.OrdersRandom;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (!OrderRandomItemTemplate || !AvatarStrip) break;
        Ref<Node> copy = Clone(OrderRandomItemTemplate->GetNode(), AvatarStrip.Get());
        auto* avatar = copy ? copy->GetComponent<OrderRandomItem>() : nullptr;
        if (!avatar) continue;
        copy->SetActive(true);
        Ref<OrderRandomItem> chip(avatar);
        // The chip is tested at the press because a redraw may have removed it in the meantime.
        avatar->Init(batch[i], [this, chip] {
            if (chip) SelectOrderRandom(chip.Get());
        });
        avatar->UnSelect();
        _ordersIconItem.emplace_back(avatar);
        // Pushed together with the avatar, so one index fits both lists. A copy that fails above
        // is left out of both.
        _randomOrders.push_back(batch[i]);
        if (_ordersIconItem.size() == 1) {
            // The large card is made once, with the first avatar, and later redraws reuse it. Its
            // reject subscription is therefore also made once, and it reloads the chat so that the
            // customer's reply appears.
            if (!_orderInfoSelected && OrderInfoItemTemplate && SelectedOrderContainer) {
                Ref<Node> selected = Clone(OrderInfoItemTemplate->GetNode(), SelectedOrderContainer.Get());
                _orderInfoSelected = selected ? selected->GetComponent<OrderInfoItem>() : nullptr;
                if (_orderInfoSelected) {
                    selected->SetActive(true);
                    _orderInfoSelected->RejectCommand.Subscribe(*_orderInfoSelected, [this] { LoadChat(); });
                }
            }
            if (_orderInfoSelected)
                if (auto* rect = _orderInfoSelected->GetNode().GetComponent<RectTransform>())
                    rect->AnchoredPosition = {0, 0};
            SelectOrderRandom(avatar);
        } else {
            // The first avatar was selected while it was alone in the strip, which switched this
            // button off. A second avatar gives it somewhere to go.
            SetInteractable(RightBtn, true);
        }
    }
}

int Popup_OrderInfoView::SelectedIndex() const {
    for (size_t i = 0; i < _ordersIconItem.size(); ++i)
        if (_selected && _ordersIconItem[i].Get() == _selected.Get()) return static_cast<int>(i);
    // Also the answer when nothing is selected; Page then does nothing.
    return -1;
}

void Popup_OrderInfoView::SelectOrderRandom(OrderRandomItem* item) {
    if (!item) return;
    int index = -1;
    for (size_t i = 0; i < _ordersIconItem.size(); ++i)
        if (_ordersIconItem[i].Get() == item) index = static_cast<int>(i);
    // An avatar that isn't in the current strip is ignored, since it has no order at a matching
    // index.
    if (index < 0) return;
    const OrderPtr order = _randomOrders[static_cast<size_t>(index)];
    // Must run before LoadChat, which reads the order back from this card.
    if (_orderInfoSelected) _orderInfoSelected->Init(order, DescriptionInProgress, false);
    TagBestOrder(order == bestOrder);
    // The old ring goes before the new one comes, so pressing the avatar already selected leaves
    // its ring on.
    if (_selected) _selected->UnSelect();
    _selected = item;
    item->Select();
    LoadChat();
    const int last = static_cast<int>(_ordersIconItem.size()) - 1;
    // The arrows stop at the ends. With four avatars, index 0 turns Left off and index 3 turns
    // Right off.
    SetInteractable(LeftBtn, index > 0);
    SetInteractable(RightBtn, index < last);
}

void Popup_OrderInfoView::Page(int step) {
    const int index = SelectedIndex();
    if (index < 0) return;
    const int next = index + step;
    // Paging doesn't wrap round: a step past either end is dropped.
    if (next < 0 || next >= static_cast<int>(_ordersIconItem.size())) return;
    SelectOrderRandom(_ordersIconItem[static_cast<size_t>(next)].Get());
}

void Popup_OrderInfoView::LoadChat() {
    const OrderPtr order = _orderInfoSelected ? _orderInfoSelected->Order() : nullptr;
    // Chat alone decides whether the bubble shows, so an order with an empty Chat has none even
    // after a rejection.
    const bool shown = order && !order->Chat.empty();
    SetShown(ScriptContainer, shown);
    if (shown && ScriptTxt) ScriptTxt->Value = order->IsRejected ? order->ChatReject : order->Chat;
}

void Popup_OrderInfoView::TagBestOrder(bool show) { SetShown(BestOrder, show); }

// ---- The countdown ------------------------------------------------------------------------------------------------

int Popup_OrderInfoView::SkipPrice(float cooldownTime) {
    if (cooldownTime <= 0) return 0;
    // The logarithm to base 1.62, cut to a whole number, so the price grows slowly with the wait:
    // 60 seconds give 8.49 and cost 8, 300 seconds give 11.82 and cost 11.
    const double price = std::log(static_cast<double>(cooldownTime)) / std::log(static_cast<double>(1.62f));
    // Under 1.62 s the logarithm gives 0 and under a second less than 0; a skip never pays the player.
    return std::max(0, static_cast<int>(price));
}

void Popup_OrderInfoView::CheckCooldownRandomOrder() {
    const OrderData& data = *UserData::OrderData.Value();
    // While time is left, the text and the price follow it on each call, so the skip gets cheaper
    // as the wait runs down.
    if (data.CooldownTime > 0) {
        if (OrderRandomWaitToCooldownTxt)
            OrderRandomWaitToCooldownTxt->Value =
                TextFormat::Format(DescriptionNewOrdersAvaiableIn, {TextFormat::Number(data.CooldownTime, "F0")});
        // Kept in a member because the gem button's test and the skip itself both use it.
        _gem = SkipPrice(data.CooldownTime);
        if (GemTxt) GemTxt->Value = std::to_string(_gem);
        SetShown(OrderRandomWaitToCooldownInfo, true);
        SetShown(OrderRandomWaitProductInfo, false);
    } else if (data.OrdersRandom.empty()) {
        SetShown(OrderRandomWaitToCooldownInfo, false);
        SetShown(OrderRandomWaitProductInfo, true);
    }
}

// The bar under the warehouse empties as the running sale's time goes.
void Popup_OrderInfoView::ShowFlashSaleLeft() {
    if (!FlashSaleProcess) return;
    const FlashSaleManager& flashSale = FlashSaleManager::Instance();
    const float duration = flashSale.GetDuration();
    // A sale without a duration gives an empty bar instead of a division by zero. With 900 of 3600
    // left the bar is a quarter full.
    FlashSaleProcess->FillAmount = duration > 0 ? std::clamp(flashSale.CooldownTime.Value() / duration, 0.0f, 1.0f) : 0;
}
