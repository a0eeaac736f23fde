/*
 * Scales the engine's punch wave to an angle and passes it to the caller's function.
 */
#include "game/ui/offers/SpecialDeliveryTweens.h"

#include "engine/animation/Tweens.h"

#include <utility>

namespace SpecialDeliveryTweens {

std::shared_ptr<Tween> PunchAngle(Node& node, float degrees, float duration, int vibrato, float elasticity,
                                  std::function<void(Node& node, float radians)> apply) {
    constexpr float Pi = 3.14159265358979f;
    Ref<Node> ref(&node);
    auto tween = Tweens::Custom(
        duration, [] {},
        [ref, degrees, vibrato, elasticity, apply = std::move(apply)](float p) {
            // With 360 degrees and a wave value of 0.25, apply gets 90 degrees, about 1.57
            // radians. A step after the node is gone does nothing.
            if (ref) apply(*ref, degrees * Tweens::PunchWave(p, vibrato, elasticity) * Pi / 180);
        });
    tween->SetTarget(node);
    return tween;
}

} // namespace SpecialDeliveryTweens
