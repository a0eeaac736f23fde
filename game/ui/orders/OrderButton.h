#pragma once
// The badge on the main screen's order button: the countdown to the next customers, the progress of the order on
// its way, a mark for an order waiting to be claimed, or a mark that customers are waiting. It only shows; the
// button opens the board.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <boost/describe.hpp>

class OrderButton : public Component {
public:
    Ref<Node> CooldownContainer;
    Ref<Text> CooldownOrderTxt;
    Ref<Node> OrderProcessContainer;
    Ref<UIImage> OrderProcessImg;
    Ref<Node> OrderCompletedGO;
    Ref<Node> OrderWaitingContainer;
    Ref<Text> OrderWaitingCountTxt;

protected:
    void OnStart() override;

private:
    void Redraw();
};
BOOST_DESCRIBE_STRUCT(OrderButton, (Component),
                      (CooldownContainer, CooldownOrderTxt, OrderProcessContainer, OrderProcessImg, OrderCompletedGO,
                       OrderWaitingContainer, OrderWaitingCountTxt))
