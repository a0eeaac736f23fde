#pragma once
// Marks the node whose children, in child order, are a character's walk points.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

#include <vector>

class WalkPath : public Component {
public:
    std::vector<Ref<Node>> Points() const;

public:
    BOOST_DESCRIBE_CLASS(WalkPath, (Component), (), (), ())
};
