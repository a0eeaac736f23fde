/*
 * Scales the turn by frame time, so speed does not depend on frame rate: 45 degrees a second over
 * 0.02 s adds 0.9.
 */
#include "game/world/components/AutoRotateUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(AutoRotateUI)

void AutoRotateUI::OnUpdate(float dt) {
    Node& node = GetNode();
    node.SetLocalEuler(node.LocalEuler() + AngularSpeed * dt);
}
