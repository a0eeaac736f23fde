#pragma once
// A customer's face in the strip of random offers on the order board; the selected one wears a ring. Its button,
// set in the template, selects it.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/model/OrderData.h"

#include <boost/describe.hpp>

#include <functional>
#include <memory>

class OrderRandomItem : public Component {
public:
    Ref<UIImage> Icon;
    Ref<Node> Selected;
    // The chip's own button.
    Ref<Button> _button;

    void Init(std::shared_ptr<Quillon::OrderBase> order, std::function<void()> onClick);
    void OnClick();
    void Select();
    void UnSelect();

    const std::shared_ptr<Quillon::OrderBase>& Order() const { return _order; }

protected:
    void OnCreated() override;

private:
    std::function<void()> _onClick;
    std::shared_ptr<Quillon::OrderBase> _order;
};
BOOST_DESCRIBE_STRUCT(OrderRandomItem, (Component), (Icon, Selected, _button))
