/*
 * Tells what part of the interface lies under a screen point: each test wraps the point in a
 * pointer event, has UIRaycast find the topmost node and judges that node alone.
 */
#include "game/common/RaycastUtilities.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"

PointerEvent RaycastUtilities::ScreenPosToPointerData(glm::vec2 screenPosition) {
    PointerEvent pointer;
    pointer.position = screenPosition;
    pointer.pressPosition = screenPosition;
    return pointer;
}

Ref<Node> RaycastUtilities::UIRaycast(const PointerEvent& pointerData) {
    // Without a current scene nothing is hit, so the tests built on this return false.
    if (!Scene::HasCurrent()) return {};
    return Ref<Node>(UISystem::HitTest(pointerData.position));
}

bool RaycastUtilities::PointerIsOverUI(glm::vec2 screenPosition) {
    return bool(UIRaycast(ScreenPosToPointerData(screenPosition)));
}

bool RaycastUtilities::PointerIsOverLayer(glm::vec2 screenPosition, int layer) {
    Ref<Node> top = UIRaycast(ScreenPosToPointerData(screenPosition));
    return top && top->Layer() == layer;
}

bool RaycastUtilities::ClickOn(const Node& go, glm::vec2 screenPosition) {
    Ref<Node> top = UIRaycast(ScreenPosToPointerData(screenPosition));
    // A label inside go counts as go itself.
    return top && (top.Get() == &go || top->IsChildOf(&go));
}
