#pragma once
// The shakes of the special-delivery screens that the tween shorthands lack: an angle that swings and dies away.
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace SpecialDeliveryTweens {

// Hands the node an angle in radians at every step, swinging `vibrato` times up to `degrees` and back to 0 by the
// end; `elasticity` (0..1) is how far the swings go past 0. Dies with the node.
std::shared_ptr<Tween> PunchAngle(Node& node, float degrees, float duration, int vibrato, float elasticity,
                                  std::function<void(Node& node, float radians)> apply);

} // namespace SpecialDeliveryTweens
