#pragma once
// Marks the place in a model where a product is held; the stand-in mesh drawn there for the editor is hidden in play.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

class ProductHoldPoint : public Component {
public:
    Ref<Node> _inMeshObject;

protected:
    void OnEnabled() override {
        if (_inMeshObject) _inMeshObject->SetActive(false);
    }

public:
    BOOST_DESCRIBE_CLASS(ProductHoldPoint, (Component), (_inMeshObject), (), ())
};
