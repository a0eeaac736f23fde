/*
 * Keeps the orders screen in step with the warehouse's products and the shared order record. A
 * change of products updates the cells in place; the service's update command destroys and
 * rebuilds the order cards; an announcement from the record itself refreshes just the countdown
 * notices. Each rebuild picks one state for the random customers: one of their orders is on its
 * way, there is nothing to offer, or there are offers to browse. The offers share a single detail
 * card, which the faces in the strip reload by index.
 */
#include "game/ui/orders/Screen_OrderInfoView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TextFormat.h"
#include "game/model/UserData.h"
#include "game/services/orders/OrderService.h"
#include "game/ui/orders/OrderCardParts.h"
#include "game/ui/orders/Popup_OrderInfoView.h"
#include "game/world/map/Map.h"
#include "game/world/stores/JuiceWarehouse.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_OrderInfoView)

using namespace Quillon;
using OrderCardParts::SetShown;
using OrderPtr = std::shared_ptr<Order>;

void Screen_OrderInfoView::InitUI() {
    BaseView::InitUI();
    // The token is kept in a member because the updates last only as long as it does.
    _products = Popup_OrderInfoView::FollowWarehouse(
        GetData(), [this](const ProductList& current) { UpdateProductStatus(current); });
    UpdateOrderData();
    OrderService::Instance().UpdateOrderDataCommand.Subscribe(*this, [this] { UpdateOrderData(); });
    // Goes to the countdown alone, so an announcement of the record does not destroy cards the way
    // the command above does.
    UserData::OrderData.Subscribe(*this, [this](const auto&) { CheckCooldown(); });
}

bool Screen_OrderInfoView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                   const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "CloseScreen_OrderInfo")
        Close(nullptr, true);
    else if (eventName == "WatchAdsToSkipNewOrder")
        OrderService::Instance().SkipCooldownRandomNewOrders();
    else if (eventName == "UseToSkipNewOrder")
        OrderService::Instance().SkipCooldownRandomNewOrdersByGem(SkipGemPrice);
    // Events handled above still go on to the base class, whose answer is the one returned.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

// ---- The warehouse ------------------------------------------------------------------------------------------------

// Cells stand in ascending order of their juice, whatever order they were made in.
Screen_OrderProductItem* Screen_OrderInfoView::ProductCell(ProductType type) {
    // An entry whose Ref has gone empty counts as missing: a new cell is made and insert_or_assign
    // below replaces the entry.
    if (auto found = _productItems.find(type); found != _productItems.end() && found->second)
        return found->second.Get();
    if (!ProductItemTemplate || !ProductContainer) return nullptr;
    Ref<Node> copy = Clone(ProductItemTemplate->GetNode(), ProductContainer.Get());
    auto* cell = copy ? copy->GetComponent<Screen_OrderProductItem>() : nullptr;
    if (!cell) return nullptr;
    copy->SetActive(true);
    cell->Init(type);
    // Counts the live cells of lower types. With cells for types 1 and 5 present, a new type 3
    // gets index 1 and lands between them. This needs a container with nothing else ahead of the
    // cells.
    int before = 0;
    for (const auto& [other, item] : _productItems)
        if (other < type && item) ++before;
    copy->SetSiblingIndex(before);
    _productItems.insert_or_assign(type, Ref<Screen_OrderProductItem>(cell));
    return cell;
}

void Screen_OrderInfoView::UpdateProductStatus(const ProductList& products) {
    std::map<ProductType, int> byType;
    int total = 0;
    for (const Ref<IProduct>& product : products) {
        if (!product) continue;
        ++total;
        ++byType[product->GetProductType()];
    }
    for (const auto& [type, count] : byType)
        if (Screen_OrderProductItem* cell = ProductCell(type)) cell->UpdateStatus(false, count);
    if (TotalProductTxt) TotalProductTxt->Value = TextFormat::Format("Total products: {0}", {total});

    Map* map = Map::Instance();
    // Without a map or a warehouse the fill is taken as 0.
    JuiceWarehouse* warehouse = map ? map->JuiceWarehouse() : nullptr;
    const float percent = Popup_OrderInfoView::CapacityPercentShown(warehouse ? warehouse->CapacityPercent() : 0.0f);
    if (!CapacityTxt) return;
    // Full is judged on the rounded figure, so a fill of 99.6 percent becomes 100 and reads
    // "FULL".
    const bool full = percent >= 100;
    CapacityTxt->Value = full ? "FULL" : TextFormat::Number(percent) + "%";
    if (CapacityTxtSkinData)
        CapacityTxt->Color = full ? CapacityTxtSkinData->SecondaryColor : CapacityTxtSkinData->PrimaryColor;
}

// ---- The orders ---------------------------------------------------------------------------------------------------

void Screen_OrderInfoView::UpdateOrderData() {
    // The detail card of the offers is in neither list, so it survives the rebuild and is used
    // again. Faces and offers are dropped together because the faces refer to the offers by index.
    OrderCardParts::DestroyAll(_ordersItem);
    OrderCardParts::DestroyAll(_ordersIconItem);
    _randomOrders.clear();

    const OrderData& data = *UserData::OrderData.Value();
    // A random order on its way takes precedence over offers still in the record: those stay
    // hidden, and cards are made for everything in delivery.
    const bool randomOnItsWay = std::any_of(data.OrdersInDelivery.begin(), data.OrdersInDelivery.end(),
                                            [](const OrderPtr& order) { return order->OrderType == OrderBy::Random; });
    if (randomOnItsWay) {
        SetShown(OrderRandomInfo, false);
        SetShown(OrderRandomWaitToCooldownInfo, false);
        SetShown(OrderRandomWaitProductInfo, false);
        SetShown(OrderRandomWaitToCompletedInfo, true);
        AddDeliveryCards(data);
    } else if (data.OrdersRandom.empty()) {
        SetShown(OrderRandomInfo, false);
        SetShown(OrderRandomWaitToCompletedInfo, false);
        SetShown(OrderRandomWaitToCooldownInfo, false);
        SetShown(OrderRandomWaitProductInfo, false);
        // The notices follow the countdown, which may have been heard before this rebuild.
        CheckCooldown();
    } else {
        SetShown(OrderRandomInfo, true);
        SetShown(OrderRandomWaitToCompletedInfo, false);
        SetShown(OrderRandomWaitToCooldownInfo, false);
        SetShown(OrderRandomWaitProductInfo, false);
        AddRandomOrders(data);
    }

    // The new cards are laid out on the next frame, once they have their sizes.
    if (Scene::HasCurrent())
        _layout = Scene::Current().Timers().AfterFrames(1, [delivery = OrderDeliveryContainer, content = ContentInfo] {
            // This runs a frame later, so the containers are captured by value and tested here,
            // without leaning on this.
            if (delivery) LayoutRebuilder::ForceRebuild(*delivery);
            if (content) LayoutRebuilder::ForceRebuild(*content);
        });
}

void Screen_OrderInfoView::AddDeliveryCards(const OrderData& data) {
    if (!OrderInfoItemTemplate || !OrderDeliveryContainer) return;
    for (const OrderPtr& order : data.OrdersInDelivery) {
        Ref<Node> copy = Clone(OrderInfoItemTemplate->GetNode(), OrderDeliveryContainer.Get());
        auto* card = copy ? copy->GetComponent<Screen_OrderInfoItem>() : nullptr;
        if (!card) continue;
        copy->SetActive(true);
        card->Init(order, false);
        // Progress redraws this one card and leaves the list alone. A rebuild destroys the card
        // while the order may live on, hence the Ref tested before the call.
        Ref<Screen_OrderInfoItem> redraw(card);
        order->UpdateProcess->Subscribe(*card, [redraw] {
            if (redraw) redraw->UpdateProgress();
        });
        _ordersItem.emplace_back(card);
    }
}

void Screen_OrderInfoView::AddRandomOrders(const OrderData& data) {
    // A copy: the cards' buttons change the list.
    _randomOrders = data.OrdersRandom;
    float best = 0;
    _bestIndex = 0;
    for (size_t i = 0; i < _randomOrders.size(); ++i) {
        // Strictly greater, so the earliest of equals wins: 1.2, 1.5, 1.5 marks index 1. If no
        // coefficient is above 0, index 0 stays the best.
        if (_randomOrders[i]->CoinCoefficient > best) {
            best = _randomOrders[i]->CoinCoefficient;
            _bestIndex = i;
        }
        if (AvatarTemplate && AvatarStrip) {
            Ref<Node> copy = Clone(AvatarTemplate->GetNode(), AvatarStrip.Get());
            if (auto* avatar = copy ? copy->GetComponent<OrderRandomItem>() : nullptr) {
                copy->SetActive(true);
                // The index is captured by value and stays right until the next rebuild, which
                // destroys the faces and clears the offers they point into.
                avatar->Init(_randomOrders[i], [this, i] { ShowRandomOrder(i); });
                avatar->UnSelect();
                _ordersIconItem.emplace_back(avatar);
            }
        }
        // The rest of the body runs for the first offer only. The detail card is cloned once, for
        // the first batch, and later batches wire it anew.
        if (i != 0) continue;
        if (!_orderInfoSelected && OrderInfoItemTemplate && OrderInfoContainer) {
            Ref<Node> copy = Clone(OrderInfoItemTemplate->GetNode(), OrderInfoContainer.Get());
            _orderInfoSelected = copy ? copy->GetComponent<Screen_OrderInfoItem>() : nullptr;
            if (_orderInfoSelected) copy->SetActive(true);
        }
        if (!_orderInfoSelected) continue;
        if (auto* rect = _orderInfoSelected->GetNode().GetComponent<RectTransform>()) rect->AnchoredPosition = {0, 0};
        _orderInfoSelected->Init(_randomOrders[0], true);
    }
    // The first offer is shown; its mark is set once the best of the batch is known.
    ShowRandomOrder(0);
}

void Screen_OrderInfoView::ShowRandomOrder(size_t index) {
    // Also covers an empty batch, which leaves the card and the faces untouched.
    if (index >= _randomOrders.size()) return;
    if (_orderInfoSelected) {
        // Init has just drawn the first offer when a batch arrives, so comparing the pointers
        // saves building its rewards twice. Tapping the face already shown likewise refreshes only
        // the marks.
        if (_orderInfoSelected->Order() != _randomOrders[index]) _orderInfoSelected->Reload(_randomOrders[index]);
        _orderInfoSelected->SetGoodDeal(index == _bestIndex);
    }
    // Position i among the faces has to mean offer i, as the index from the tap is used for both.
    for (size_t i = 0; i < _ordersIconItem.size(); ++i)
        if (_ordersIconItem[i]) i == index ? _ordersIconItem[i]->Select() : _ordersIconItem[i]->UnSelect();
}

// ---- The countdown ------------------------------------------------------------------------------------------------

void Screen_OrderInfoView::CheckCooldown() {
    const OrderData& data = *UserData::OrderData.Value();
    // With time left the countdown shows; with none left and no offers, the waiting notice does.
    // With none left and offers present nothing changes here, since the rebuild that puts offers
    // up hides both notices itself.
    if (data.CooldownTime > 0) {
        // F0 leaves whole seconds: 12.4 left reads as 12.
        if (OrderRandomWaitToCooldownTxt)
            OrderRandomWaitToCooldownTxt->Value =
                TextFormat::Format("New orders avaiable in {0:F0}s", {data.CooldownTime});
        SetShown(OrderRandomWaitToCooldownInfo, true);
        SetShown(OrderRandomWaitProductInfo, false);
    } else if (data.OrdersRandom.empty()) {
        SetShown(OrderRandomWaitToCooldownInfo, false);
        SetShown(OrderRandomWaitProductInfo, true);
    }
}
