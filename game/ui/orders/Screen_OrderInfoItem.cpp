/*
 * Draws one order into a card and turns its buttons into calls on the order service. Init wires
 * the buttons and then hands over to Reload, which swaps the order held, rebuilds the reward cells
 * and picks the panels. UpdateProgress redraws just the delivery side, so it can be called alone
 * as the quantity grows. The mode given to Init outlives a Reload: the card stays an offer or a
 * delivery until Init runs again.
 */
#include "game/ui/orders/Screen_OrderInfoItem.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/services/orders/OrderService.h"
#include "game/ui/orders/OrderCardParts.h"

#include <boost/describe/enum_to_string.hpp>

#include <string>

REGISTER_COMPONENT(Screen_OrderInfoItem)

using OrderCardParts::SetShown;
using OrderPtr = std::shared_ptr<Quillon::Order>;

int Screen_OrderInfoItem::ProgressPercent(int quantity, int maxQuantity) {
    if (maxQuantity == 0) return 0;
    // 199 of 200 gives 19900 / 200 = 99, so 100 appears only once the quantity reaches the
    // maximum.
    return quantity * 100 / maxQuantity;
}

void Screen_OrderInfoItem::Wire(const Ref<Button>& button, std::function<void()> action) {
    if (!button) return;
    // Init runs again on the same card for each new batch of offers; without the clear, one tap
    // would act several times.
    button->OnClick.Clear();
    button->OnClick.Subscribe(*this, std::move(action));
}

void Screen_OrderInfoItem::Init(OrderPtr order, bool isSelectOrderRandom) {
    _isSelectOrderRandom = isSelectOrderRandom;
    // The card's order at the moment of the tap: the selected card is reloaded with other offers.
    Wire(AcceptOrderBtn, [this] {
        if (OrderPtr current = _order) OrderService::Instance().AcceptOrder(current);
    });
    Wire(RejectOrderBtn, [this] {
        OrderPtr current = _order;
        if (!current) return;
        // The callback tests this Ref before use instead of relying on a bare this. Reloading the
        // same order lets the panels follow its IsRejected flag.
        Ref<Screen_OrderInfoItem> card(this);
        OrderService::Instance().RejectOrder(current, [card, current] {
            if (card) card->Reload(current);
        });
    });
    Wire(CancelOrderBtn, [this] {
        if (OrderPtr current = _order) OrderService::Instance().CancelOrder(current);
    });
    Wire(ClaimOrderBtn, [this] {
        OrderPtr current = _order;
        if (!current) return;
        OrderService::Instance().ClaimOrder(current, Ref<Node>(ClaimOrderBtn ? &ClaimOrderBtn->GetNode() : nullptr));
    });
    // This screen shows no ad: the doubled rewards are granted at once.
    Wire(WatchAdsBtn, [this] {
        if (OrderPtr current = _order) OrderService::Instance().WatchAdsToAcceptOrder(current, true);
    });
    Reload(std::move(order));
}

void Screen_OrderInfoItem::Reload(OrderPtr order) {
    _order = std::move(order);
    // The old cells go before the null check, so a null order leaves the card without rewards and
    // its other parts as they were.
    OrderCardParts::DestroyAll(_rewards);
    if (!_order) return;
    if (RewardTemplate && RewardContainer)
        for (const RewardOrderData& reward : _order->Rewards) {
            Ref<Node> copy = Clone(RewardTemplate->GetNode(), RewardContainer.Get());
            auto* cell = copy ? copy->GetComponent<RewardInfoItem>() : nullptr;
            if (!cell) continue;
            copy->SetActive(true);
            cell->Load(reward);
            _rewards.emplace_back(cell);
        }
    UpdateProgress();
    if (_isSelectOrderRandom) {
        SetShown(ConfirmSelect, !_order->IsRejected);
        SetShown(RejectGO, _order->IsRejected);
        SetShown(InProgressContainer, false);
        SetShown(MessageGO, true);
    } else {
        SetShown(ConfirmSelect, false);
        SetShown(InProgressContainer, true);
        SetShown(MessageGO, false);
    }
    if (productItem && _order->ProductOrderData) {
        productItem->Init(_order->ProductOrderData->ProductType);
        // The cell gets the amount asked for, not the amount delivered, so it need not change with
        // progress.
        productItem->UpdateStatus(false, _order->ProductOrderData->MaxQuantity);
    }
}

void Screen_OrderInfoItem::UpdateProgress() {
    if (!_order || !_order->ProductOrderData) return;
    const Quillon::ProductOrderData& product = *_order->ProductOrderData;
    if (CurrentDeliveryTxt) {
        CurrentDeliveryTxt->Value = std::to_string(product.Quantity);
        if (CurrentDeliveryTxtSkinData)
            CurrentDeliveryTxt->Color = product.Quantity == product.MaxQuantity
                                            ? CurrentDeliveryTxtSkinData->PrimaryColor
                                            : CurrentDeliveryTxtSkinData->SecondaryColor;
    }
    if (RequireDeliveryTxt) {
        // The empty default keeps the name non-null for a value without a described enumerator.
        const char* name = boost::describe::enum_to_string(product.ProductType, "");
        RequireDeliveryTxt->Value = "/" + std::to_string(product.MaxQuantity) + " " + name;
    }
    const bool complete = _order->IsCompleted();
    SetShown(CancelOrderBtn, !complete);
    SetShown(ClaimOrderBtn, complete);
    // The casts keep the fraction: 5 of 20 fills 0.25, where integer division would give 0. A
    // maximum of 0 gives an empty bar instead of a division by zero.
    if (ProgressBar)
        ProgressBar->SetSliderValue(product.MaxQuantity > 0
                                        ? static_cast<float>(product.Quantity) / static_cast<float>(product.MaxQuantity)
                                        : 0.0f,
                                    true);
    if (ProgressTxt) ProgressTxt->Value = std::to_string(ProgressPercent(product.Quantity, product.MaxQuantity)) + "%";
}

void Screen_OrderInfoItem::SetGoodDeal(bool shown) { SetShown(GoodDealGO, shown); }
