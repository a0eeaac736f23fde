/*
 * Starts two half-second punch tweens together, one on position and one on scale; neither waits
 * for the other.
 */
#include "game/world/components/shakeWhenGrowth.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(shakeWhenGrowth)

void shakeWhenGrowth::OnStart() {
    Node& node = GetNode();
    Tweens::PunchPosition(node, {0.05f, 0.02f, 0.05f}, 0.5f, 10, 1)->SetEase(Ease::OutCirc);
    Tweens::PunchScale(node, {0.1f, 0.1f, 0.1f}, 0.5f, 1, 0.05f)->SetEase(Ease::OutCirc);
}
