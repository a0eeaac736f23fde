#pragma once
// The status card of the storage manager's recurring order and of the seaport's orders: a face, and one of six
// states (off with its reason, counting down, delivering, in the queue, on offer, waiting for juice). Its button, set
// in the template, runs the card's action.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <boost/describe.hpp>

#include <functional>
#include <string>

class OrderNPCAndSeaportItem : public Component {
public:
    Ref<UIImage> Avatar;
    Ref<Node> StatusOff;
    Ref<Text> StatusOffTxt;
    Ref<Text> RequireTxt;
    Ref<Node> StatusCooldown;
    Ref<Text> CooldownTxt;
    Ref<Node> StatusInDelivery;
    Ref<Node> StatusAvaiable;
    Ref<Node> StatusInQueue;
    Ref<Node> StatusWaitProduct;
    Ref<Text> WaitProductTxt;
    // The card's own button.
    Ref<Button> _button;

    // The avatar is a sprite name of the avatar atlas.
    void Init(const std::string& avatar, std::function<void()> onClick);
    void UpdateContentOff(const std::string& content);
    // Hidden while empty.
    void UpdateContentRequire(const std::string& require);
    void UpdateContentWaitProduct(const std::string& content);

    void UpdateStatusOff();
    // The format's {0} takes the whole seconds.
    void UpdateStatusCooldown(const std::string& format, float second);
    void UpdateStatusInDelivery();
    void UpdateStatusInQueue();
    void UpdateStatusAvaiable();
    void UpdateStatusWaitProduct();

    void OnClick();

protected:
    void OnCreated() override;

private:
    void ShowOnly(const Ref<Node>& status);

    std::function<void()> _onClick;
};
BOOST_DESCRIBE_STRUCT(OrderNPCAndSeaportItem, (Component),
                      (Avatar, StatusOff, StatusOffTxt, RequireTxt, StatusCooldown, CooldownTxt, StatusInDelivery,
                       StatusAvaiable, StatusInQueue, StatusWaitProduct, WaitProductTxt, _button))
