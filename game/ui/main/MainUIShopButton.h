#pragma once
// The dot on the shop button: a free ad chest or free gems are due, or a chest or a time-travel token waits in stock.
// Looked at every frame, since the free offers come due with the clock alone.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class MainUIShopButton : public Component {
public:
    Ref<Node> _notification;

    // Whether the shop has something for the player now.
    static bool HasNews();

protected:
    void OnUpdate(float dt) override;

public:
    BOOST_DESCRIBE_CLASS(MainUIShopButton, (Component), (_notification), (), ())
};
