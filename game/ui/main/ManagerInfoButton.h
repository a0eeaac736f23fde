#pragma once
// The dot on the managers button: a collected card can be unlocked, or an unlocked manager upgraded.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class ManagerInfoButton : public Component {
public:
    Ref<Node> go_Notify;

protected:
    void OnStart() override;

private:
    void Refresh();

public:
    BOOST_DESCRIBE_CLASS(ManagerInfoButton, (Component), (go_Notify), (), ())
};
