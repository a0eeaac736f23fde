#pragma once
// The dot on the build button: a machine of the map can be built now, or a production vehicle bought or upgraded.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class MainUIStructureButton : public Component {
public:
    Ref<Node> _notification;
    // The production vehicles, from the table when the button starts.
    std::vector<std::string> vehicles;

    bool HasSomethingToDo();

protected:
    void OnStart() override;

private:
    void Refresh();

public:
    BOOST_DESCRIBE_CLASS(MainUIStructureButton, (Component), (_notification), (), ())
};
