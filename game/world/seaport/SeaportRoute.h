#pragma once
// The route of the seaport's wagon and boat: the children, in order, of the first child of the map point in their
// Init data at index 1. Empty, with no root, when the data holds no point or the point no route.
#include "game/world/MainObject.h"
#include "game/world/MoveableObject.h"

inline Waypoints SeaportRoute(const InitData& data, Ref<Node>& root) {
    root.Reset();
    Waypoints route;
    if (const auto* point = MainObject::Arg<Node*>(data, 1); point && *point && (*point)->ChildCount() > 0)
        root = (*point)->Child(0);
    if (root)
        for (Node* child : root->Children())
            route.emplace_back(child);
    return route;
}
