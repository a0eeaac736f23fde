/*
 * Each function hands its action to the current scene's timers and returns the subscription
 * through which the caller can stop it; with no current scene the action is dropped and never
 * runs.
 */
#include "game/services/offers/OfferTimers.h"

#include "engine/scene/Scene.h"

#include <utility>

namespace OfferTimers {

Subscription Every(float seconds, std::function<void()> action) {
    if (!Scene::HasCurrent()) return {};
    return Scene::Current().Timers().Every(seconds, std::move(action));
}

Subscription EveryFrame(std::function<void()> action) {
    if (!Scene::HasCurrent()) return {};
    return Scene::Current().Timers().EveryFrame(std::move(action));
}

Subscription EveryNFrames(int frames, std::function<void()> action) {
    if (!Scene::HasCurrent()) return {};
    return Scene::Current().Timers().EveryNFrames(frames, std::move(action));
}

} // namespace OfferTimers
