#pragma once
// A seaport order: on offer with an accept button, or on its way with its progress and a cancel button. The seaport
// claims these itself. A wake button shows while the seaport barrow sleeps.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/model/OrderData.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>

class OrderSeaportItem : public Component {
public:
    Ref<UIImage> AvatarImg;
    Ref<UIImage> TypeImg;
    Ref<Text> ValueTxt;
    Ref<Node> InProcessContainer;
    Ref<Text> InProcessValueTxt;
    Ref<Text> InProcessValuePercentTxt;
    Ref<UIImage> InProcessImg;
    Ref<Button> CancelOrderBtn;
    Ref<Button> AcceptOrderBtn;
    Ref<Button> SleepBtn;

    void Init(std::shared_ptr<Quillon::Order> order, std::string inprogressFormat);
    void Reload(const std::shared_ptr<Quillon::Order>& order);
    void UpdateProcess();

    const std::shared_ptr<Quillon::Order>& Order() const { return _order; }

private:
    std::string _inprogressFormat;
    std::shared_ptr<Quillon::Order> _order;
};
BOOST_DESCRIBE_STRUCT(OrderSeaportItem, (Component),
                      (AvatarImg, TypeImg, ValueTxt, InProcessContainer, InProcessValueTxt, InProcessValuePercentTxt,
                       InProcessImg, CancelOrderBtn, AcceptOrderBtn, SleepBtn))
