#pragma once
// The main screen's double-coins icon: shown once the offer is unlocked, with the banked time counting down on it
// while there is some, and a dot while the big chest can be claimed.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

class DoubleMoneyButton final : public Component {
public:
    Ref<Node> go_Notify;
    Ref<Node> _x2MoneyContainer;
    Ref<Node> _x2MoneyCdContainer;
    Ref<Text> _x2MoneyCdTxt;

protected:
    void OnEnabled() override;

private:
    bool _listening = false;
};
BOOST_DESCRIBE_STRUCT(DoubleMoneyButton, (Component),
                      (go_Notify, _x2MoneyContainer, _x2MoneyCdContainer, _x2MoneyCdTxt))
