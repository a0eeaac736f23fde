#pragma once
// Sits on a machine model's root: the points a product is held at while the machine works on it, and the placeholder
// meshes that fill the model until a real product arrives.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

#include <vector>

class ModelMachine : public Component {
public:
    const std::vector<Ref<Node>>& Points() const { return _pojnts; }
    // The point's node, or null for an index the model does not have.
    Node* Point(int index) const;

    // Both hide the placeholders and parent the product to the point; false, with nothing changed, for a bad index.
    // The first resets the product's local pose, the second keeps where it stands in the world.
    bool AttachToPoint(Node& product, int index);
    bool AttachToPointNonReset(Node& product, int index);

    // Template
    std::vector<Ref<Node>> _inMeshObject;
    std::vector<Ref<Node>> _pojnts;

private:
    void HidePlaceholders();

public:
    BOOST_DESCRIBE_CLASS(ModelMachine, (Component), (_inMeshObject, _pojnts), (), ())
};
