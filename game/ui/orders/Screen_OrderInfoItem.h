#pragma once
// An order's card on the orders screen: the juice and how much of it, what it pays, and by its state the buttons to
// accept or reject it (with an ad to double its rewards), or its delivery's progress with cancel and claim. As the
// selected random offer it may wear the good-deal mark.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"
#include "game/model/OrderData.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/orders/Screen_OrderProductItem.h"
#include "game/ui/rewards/RewardInfoItem.h"

#include <memory>
#include <vector>

class Screen_OrderInfoItem final : public Component {
public:
    Ref<Node> InProgressContainer;
    Ref<Node> ConfirmSelect;
    Ref<Node> RejectGO;
    Ref<Node> MessageGO;
    Ref<Node> GoodDealGO;
    Ref<Text> CurrentDeliveryTxt;
    Ref<FlexibleUIText> CurrentDeliveryTxtSkinData;
    Ref<Text> RequireDeliveryTxt;
    Ref<Text> ProgressTxt;
    Ref<Quillon::UI::ViewPresenter::ProgressBar> ProgressBar;
    Ref<Node> RewardContainer;
    // Kept inactive outside the shown tree.
    Ref<RewardInfoItem> RewardTemplate;
    Ref<Button> AcceptOrderBtn;
    Ref<Button> RejectOrderBtn;
    Ref<Button> CancelOrderBtn;
    Ref<Button> ClaimOrderBtn;
    Ref<Button> WatchAdsBtn;
    Ref<Screen_OrderProductItem> productItem;

    // Wires the buttons to the order, dropping earlier listeners, and draws it.
    void Init(std::shared_ptr<Quillon::Order> order, bool isSelectOrderRandom);
    // Draws another order in the same card.
    void Reload(std::shared_ptr<Quillon::Order> order);
    void UpdateProgress();
    void SetGoodDeal(bool shown);

    const std::shared_ptr<Quillon::Order>& Order() const { return _order; }
    const std::vector<Ref<RewardInfoItem>>& Rewards() const { return _rewards; }

    // The delivered share as a whole percent, truncated; 0 for an order that asks for nothing.
    static int ProgressPercent(int quantity, int maxQuantity);

private:
    void Wire(const Ref<Button>& button, std::function<void()> action);

    std::shared_ptr<Quillon::Order> _order;
    bool _isSelectOrderRandom = false;
    std::vector<Ref<RewardInfoItem>> _rewards;
};
BOOST_DESCRIBE_STRUCT(Screen_OrderInfoItem, (Component),
                      (InProgressContainer, ConfirmSelect, RejectGO, MessageGO, GoodDealGO, CurrentDeliveryTxt,
                       CurrentDeliveryTxtSkinData, RequireDeliveryTxt, ProgressTxt, ProgressBar, RewardContainer,
                       RewardTemplate, AcceptOrderBtn, RejectOrderBtn, CancelOrderBtn, ClaimOrderBtn, WatchAdsBtn,
                       productItem))
