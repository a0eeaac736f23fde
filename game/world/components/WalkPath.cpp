/*
 * Collects the node's direct children afresh on each call, so later scene edits show.
 */
#include "game/world/components/WalkPath.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(WalkPath)

std::vector<Ref<Node>> WalkPath::Points() const {
    std::vector<Ref<Node>> points;
    for (Node* child : GetNode().Children())
        points.emplace_back(child);
    return points;
}
