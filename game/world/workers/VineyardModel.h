#pragma once
// Sits on a vineyard worker's model and shows the one tool in hand. The template pairs its two lists, a tool name
// with the object that shows it, and names the hand a carried seedling is parented to.
//
//     <VineyardModel ToolNames="Spade; Hammer" ToolObjects="Body/ArmR/Spade; Body/ArmR/Hammer" _hand="Body/ArmL/Hand"/>
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

#include <vector>

class VineyardModel : public Component {
public:
    enum class Tool { None = 0, Spade = 1, Hammer = 2, Shears = 3, WateringCan = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Tool, None, Spade, Hammer, Shears, WateringCan)

    struct DataTool {
        Tool ToolName = Tool::None;
        Ref<Node> Go;
    };

    // Shows each tool's object exactly when it is the one named; None puts every tool away.
    void EquipTool(Tool tool);
    // The object of the first entry with that name, or null.
    Node* GetTool(Tool tool) const;
    std::vector<DataTool> Tools() const;
    Node* Hand() const { return _hand.Get(); }

    // Template
    std::vector<Tool> ToolNames;
    std::vector<Ref<Node>> ToolObjects;
    Ref<Node> _hand;

public:
    BOOST_DESCRIBE_CLASS(VineyardModel, (Component), (ToolNames, ToolObjects, _hand), (), ())
};
