#pragma once
// The outline drawn round a machine while its info screen is open. Hidden until the screen asks for it.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

class MachineSelectedOutline : public Component {
public:
    void FocusOutlineActive();
    void FocusOutlineDeactivated();

    // Template
    Ref<Node> _selectedOutline;

protected:
    void OnStart() override { FocusOutlineDeactivated(); }

public:
    BOOST_DESCRIBE_CLASS(MachineSelectedOutline, (Component), (_selectedOutline), (), ())
};
