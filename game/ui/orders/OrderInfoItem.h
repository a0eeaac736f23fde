#pragma once
// The full card of a customer order: who asks, for how much of which juice, what it pays (or the chest it brings),
// and by state the buttons to accept (also after an ad, for a chest or for double rewards), reject, cancel and claim,
// or the delivery's progress. A wake button shows on a delivering card while the order barrow sleeps.
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/model/OrderData.h"
#include "game/ui/orders/RewardOrderDetailInfoItem.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

class OrderInfoItem : public Component {
public:
    Ref<UIImage> ChestImg;
    Ref<UIImage> AvatarImg;
    Ref<UIImage> TypeImg;
    Ref<Text> ValueTxt;
    Ref<Text> OrderTypeTxt;
    Ref<Node> InProcessContainer;
    Ref<Node> Wait;
    Ref<Node> ConfirmSelect;
    Ref<Text> InProcessValueTxt;
    Ref<UIImage> InProcessImg;
    Ref<Text> InProcessValuePercentTxt;
    Ref<Node> RewardContainer;
    // Copied once per reward into RewardContainer.
    Ref<RewardOrderDetailInfoItem> RewardTemplate;
    Ref<Node> RejectGO;
    Ref<Button> AcceptOrderBtn;
    Ref<Button> AcceptByAdsOrderBtn;
    Ref<Button> RejectOrderBtn;
    Ref<Button> CancelOrderBtn;
    Ref<Button> ClaimOrderBtn;
    Ref<Button> WatchAdsBtn;
    Ref<Node> VipGO;
    Ref<Button> SleepBtn;
    Ref<Node> TagSeaport;
    Ref<Node> TagAutoOrder;

    // With delivery on, the card shows an order of the delivery queue.
    void Init(std::shared_ptr<Quillon::Order> order, std::string inprogressFormat, bool delivery);
    void Reload();
    void UpdateProcess();

    const std::shared_ptr<Quillon::Order>& Order() const { return _order; }
    const std::vector<Ref<RewardOrderDetailInfoItem>>& Rewards() const { return _rewards; }

    // Fired after the card's order has been rejected and the card redrawn.
    Command<> RejectCommand;

private:
    void WireButtons();
    void ShowRewards(bool hasChest);
    void ShowState(bool hasChest);

    std::shared_ptr<Quillon::Order> _order;
    bool _delivery = false;
    std::string _inprogressFormat;
    std::vector<Ref<RewardOrderDetailInfoItem>> _rewards;
    bool _followsSleep = false;
};
BOOST_DESCRIBE_STRUCT(OrderInfoItem, (Component),
                      (ChestImg, AvatarImg, TypeImg, ValueTxt, OrderTypeTxt, InProcessContainer, Wait, ConfirmSelect,
                       InProcessValueTxt, InProcessImg, InProcessValuePercentTxt, RewardContainer, RewardTemplate,
                       RejectGO, AcceptOrderBtn, AcceptByAdsOrderBtn, RejectOrderBtn, CancelOrderBtn, ClaimOrderBtn,
                       WatchAdsBtn, VipGO, SleepBtn, TagSeaport, TagAutoOrder))
