#pragma once
// An order waiting in the delivery queue behind the one on its way: who asked, for what and how much, and a cancel
// button.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/model/OrderData.h"

#include <boost/describe.hpp>

#include <memory>

class OrderInQueueItem : public Component {
public:
    Ref<UIImage> AvatarImg;
    Ref<UIImage> TypeImg;
    Ref<Text> ValueTxt;
    Ref<Button> CancelOrderBtn;
    Ref<Text> OrderTypeTxt;
    Ref<Node> TagSeaport;
    Ref<Node> TagAutoOrder;

    void Init(std::shared_ptr<Quillon::Order> order);
    void Reload(const std::shared_ptr<Quillon::Order>& order);

    const std::shared_ptr<Quillon::Order>& Order() const { return _order; }

private:
    std::shared_ptr<Quillon::Order> _order;
};
BOOST_DESCRIBE_STRUCT(OrderInQueueItem, (Component),
                      (AvatarImg, TypeImg, ValueTxt, CancelOrderBtn, OrderTypeTxt, TagSeaport, TagAutoOrder))
