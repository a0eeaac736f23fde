#pragma once
// The timers of the timed offers run on the current scene's scheduler and live for the run, not with a map. Without a
// scene (an economy run on its own) nothing runs and the subscription is empty.
#include "engine/base/Signal.h"

#include <functional>

namespace OfferTimers {

[[nodiscard]] Subscription Every(float seconds, std::function<void()> action);
[[nodiscard]] Subscription EveryFrame(std::function<void()> action);
[[nodiscard]] Subscription EveryNFrames(int frames, std::function<void()> action);

} // namespace OfferTimers
