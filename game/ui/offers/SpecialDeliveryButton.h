#pragma once
// The dot on the main screen's special-delivery icon: the free box or an ad box can be opened now, or the milestone
// claimed. Looked at again whenever the delivery's record changes.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

class SpecialDeliveryButton : public Component {
public:
    Ref<Node> go_Notify;

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(SpecialDeliveryButton, (Component), (go_Notify), (), ())
};
