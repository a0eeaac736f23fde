#pragma once
// Hit tests of the interface at a screen point (pixels from the top left), in the current scene: the world's touch
// handling uses PointerIsOverUI to leave taps on the interface alone.
#include "engine/base/Object.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

class Node;

class RaycastUtilities {
public:
    static PointerEvent ScreenPosToPointerData(glm::vec2 screenPosition);
    // The topmost raycast target of the interface at the pointer, or none.
    static Ref<Node> UIRaycast(const PointerEvent& pointerData);
    // Any raycast target of the interface is there, as the event system sees it.
    static bool PointerIsOverUI(glm::vec2 screenPosition);
    // The topmost target lies on that layer (a layer number, 0 to 31).
    static bool PointerIsOverLayer(glm::vec2 screenPosition, int layer);
    // The topmost target is go or lies inside it.
    static bool ClickOn(const Node& go, glm::vec2 screenPosition);
};
