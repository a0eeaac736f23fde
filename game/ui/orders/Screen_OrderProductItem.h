#pragma once
// One juice of the warehouse on the order board: its picture and how many are held, greyed when the chain cannot
// make it. A tap on the picture pops up its name, and the next touch anywhere closes it.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

class Screen_OrderProductItem : public Component {
public:
    Ref<UIImage> _icon;
    Ref<Text> _quantity;
    Ref<Button> _hintButton;
    Ref<Text> _hintText;
    // Carries the hint's "Show" tween, which starts closed.
    Ref<Node> _hint;
    glm::vec4 _disableColor{0.66f, 0.64f, 0.6f, 1};

    void Init(ProductType type);
    // Greying is never taken back: a cell is made afresh for every change of the warehouse.
    void UpdateStatus(bool disable, int quantity);
    void ShowHint();
    void HideHint();

    ProductType Type() const { return _type; }

protected:
    void OnUpdate(float dt) override;

private:
    ProductType _type = ProductType::Product_0;
};
BOOST_DESCRIBE_STRUCT(Screen_OrderProductItem, (Component),
                      (_icon, _quantity, _hintButton, _hintText, _hint, _disableColor))
