/*
 * Draws one order card and sends its buttons to OrderService, some by way of a rewarded ad. Init
 * stores the order and the delivery flag, wires the buttons and calls Reload. Reload first shows
 * the common buttons, then draws the contents, and leaves it to UpdateProcess and ShowState to
 * hide what the order's state does not allow. That order matters, since later steps overrule
 * earlier ones.
 */
#include "game/ui/orders/OrderInfoItem.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigChest.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/services/orders/OrderService.h"
#include "game/ui/orders/OrderCardParts.h"
#include "game/ui/orders/SleepingCarrier.h"
#include "game/world/MainGameDefine.h"

#include <algorithm>

REGISTER_COMPONENT(OrderInfoItem)

using namespace OrderCardParts;
using Quillon::OrderBy;

namespace {
bool HasReward(const Quillon::Order& order, RewardType type) {
    return std::any_of(order.Rewards.begin(), order.Rewards.end(),
                       [type](const RewardOrderData& reward) { return reward.RewardType == type; });
}

// Every button of a card acts on the order it was drawn for, which the handler holds: the service's answer rebuilds
// the board and may destroy the card, and an ad's reward arrives after the board may have closed.
void Wire(Component& card, const Ref<Button>& button, std::function<void()> action) {
    if (!button) return;
    // Init can be called again with another order; the old handler would otherwise still act on
    // the former one.
    button->OnClick.Clear();
    button->OnClick.Subscribe(card, std::move(action));
}
} // namespace

void OrderInfoItem::Init(std::shared_ptr<Quillon::Order> order, std::string inprogressFormat, bool delivery) {
    _order = std::move(order);
    _inprogressFormat = std::move(inprogressFormat);
    // Has to be set before Reload, because ShowState picks the layout by it.
    _delivery = delivery;
    WireButtons();
    // Follow is called once per card, however often Init runs, so repeated calls do not pile up
    // followers.
    if (SleepBtn && _delivery && !_followsSleep) {
        _followsSleep = true;
        SleepingCarrier::Follow(*this, SleepBtn, MainGameDefine::VEHICLE_RECEIVE_ORDER);
    }
    Reload();
}

void OrderInfoItem::WireButtons() {
    auto order = _order;
    Wire(*this, AcceptOrderBtn, [order] { OrderService::Instance().AcceptOrder(order); });
    // The order is accepted only from the ad's reward callback. The last argument is false here
    // and true for the double-reward button.
    Wire(*this, AcceptByAdsOrderBtn, [order] {
        AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::AcceptChestOrder,
                                          [order] { OrderService::Instance().WatchAdsToAcceptOrder(order, false); });
    });
    // The answer to a rejection may come after the card is destroyed. The order is held by shared
    // pointer, but the card only by a reference that is tested.
    Ref<OrderInfoItem> self(this);
    Wire(*this, RejectOrderBtn, [order, self] {
        OrderService::Instance().RejectOrder(order, [self] {
            if (!self) return;
            self->Reload();
            self->RejectCommand.Execute();
        });
    });
    Wire(*this, CancelOrderBtn, [order] { OrderService::Instance().CancelOrder(order); });
    // Captured as its own reference, so the handler does not go through the card. If the button is
    // gone, the service gets an empty node.
    Ref<Button> claim = ClaimOrderBtn;
    Wire(*this, ClaimOrderBtn, [order, claim] {
        OrderService::Instance().ClaimOrder(order, claim ? Ref<Node>(&claim->GetNode()) : Ref<Node>());
    });
    Wire(*this, WatchAdsBtn, [order] {
        AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::DoubleOrderReward,
                                          [order] { OrderService::Instance().WatchAdsToAcceptOrder(order, true); });
    });
}

void OrderInfoItem::Reload() {
    if (!_order) return;
    // ClaimOrderBtn is left out of this list: UpdateProcess hides it and ShowState brings it back
    // for a completed customer order.
    for (const Ref<Button>* button :
         {&AcceptOrderBtn, &AcceptByAdsOrderBtn, &RejectOrderBtn, &CancelOrderBtn, &WatchAdsBtn})
        SetShown(*button, true);
    const bool hasChest = HasReward(*_order, RewardType::Chest);
    ShowProduct(TypeImg, *_order);
    ShowCustomer(AvatarImg, *_order);
    ShowQuantity(ValueTxt, *_order);
    ShowKind(OrderTypeTxt, *_order);
    ShowRewards(hasChest);
    // Must run before ShowState, or its hiding of the claim button would undo the one shown there.
    UpdateProcess();
    ShowState(hasChest);
    ShowTags(TagSeaport, TagAutoOrder, *_order);
}

void OrderInfoItem::ShowRewards(bool hasChest) {
    // Lines from the previous draw go first, otherwise each Reload would add another set. A line
    // already destroyed elsewhere is skipped.
    for (const Ref<RewardOrderDetailInfoItem>& line : _rewards)
        if (line) Destroy(&line->GetNode());
    _rewards.clear();
    SetShown(ChestImg, hasChest);
    SetShown(VipGO, hasChest);
    if (hasChest) {
        // The search result is used unchecked, which relies on hasChest having been worked out
        // from this same order.
        auto chest = std::find_if(_order->Rewards.begin(), _order->Rewards.end(),
                                  [](const RewardOrderData& reward) { return reward.RewardType == RewardType::Chest; });
        const auto& chests = Quillon::ConfigChest::Instance().Index();
        auto row = chests.find(chest->ID);
        GameSprite* sprites = GameSprite::Instance();
        if (ChestImg && sprites && row != chests.end()) ChestImg->Sprite = sprites->GetSprite(row->second.SpriteName);
        // A chest order shows the chest picture alone, without reward lines.
        return;
    }
    if (!RewardTemplate || !RewardContainer) return;
    for (const RewardOrderData& reward : _order->Rewards) {
        Ref<Node> copy = Clone(RewardTemplate->GetNode(), RewardContainer.Get());
        auto* line = copy ? copy->GetComponent<RewardOrderDetailInfoItem>() : nullptr;
        if (!line) continue;
        // Switched on explicitly, whatever active state the copy takes from the template.
        copy->SetActive(true);
        line->Load(reward);
        _rewards.emplace_back(line);
    }
}

void OrderInfoItem::UpdateProcess() {
    if (!_order) return;
    ShowProgress(*_order, _inprogressFormat, InProcessValueTxt, InProcessImg, InProcessValuePercentTxt);
    SetShown(CancelOrderBtn, !_order->IsCompleted());
    SetShown(ClaimOrderBtn, false);
}

// The cases are tested by rank: a completed customer order, then a card in the delivery queue,
// then an order not yet accepted. Each earlier case returns, so the later ones need not exclude
// it.
void OrderInfoItem::ShowState(bool hasChest) {
    const Quillon::Order& order = *_order;
    const bool random = order.OrderType == OrderBy::Random;
    // Comes before the delivery test, so a finished customer order offers its claim button even on
    // a delivery card.
    if (random && order.IsCompleted()) {
        SetShown(ConfirmSelect, false);
        SetShown(Wait, false);
        SetShown(InProcessContainer, true);
        SetShown(RejectGO, false);
        SetShown(ClaimOrderBtn, true);
        return;
    }
    if (_delivery) {
        SetShown(ConfirmSelect, false);
        // Exactly one of the two shows: progress for the order on its way, the waiting mark for
        // one still queued.
        SetShown(InProcessContainer, order.IsProcessing);
        SetShown(Wait, !order.IsProcessing);
        SetShown(RejectGO, false);
        return;
    }
    SetShown(Wait, false);
    SetShown(InProcessContainer, false);
    // Manager and harbor orders can only be accepted here: no rejecting and no ad offers.
    if (!random) {
        SetShown(ConfirmSelect, true);
        SetShown(RejectGO, false);
        SetShown(AcceptOrderBtn, true);
        for (const Ref<Button>* button : {&AcceptByAdsOrderBtn, &RejectOrderBtn, &CancelOrderBtn, &WatchAdsBtn})
            SetShown(*button, false);
        return;
    }
    SetShown(ConfirmSelect, !order.IsRejected);
    SetShown(RejectGO, order.IsRejected);
    if (order.IsRejected) return;
    // An order paying food or water gets the plain accept button but no doubling ad. One paying
    // neither gets both, and a chest order gets only the accept-by-ad button.
    const bool supplies = HasReward(order, RewardType::Food) || HasReward(order, RewardType::Water);
    SetShown(AcceptOrderBtn, !hasChest);
    SetShown(WatchAdsBtn, !hasChest && !supplies);
    SetShown(AcceptByAdsOrderBtn, hasChest);
}
