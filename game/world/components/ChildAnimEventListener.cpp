/*
 * Routes a clip's events to the model's owner. OnAnimationEvent picks a method by the event's name
 * and passes on the event's text or integer; the method runs the matching callback through the
 * helper Call.
 */
#include "game/world/components/ChildAnimEventListener.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ChildAnimEventListener)

namespace {
// Copied before the call, since a callback may replace itself.
template <class F, class... A>
void Call(const F& callback, A&&... args) {
    if (!callback) return;
    F copy = callback;
    copy(std::forward<A>(args)...);
}
} // namespace

void ChildAnimEventListener::CallTrigger(const std::string& param) { Call(AnimTrigger, param); }

void ChildAnimEventListener::CallChangeModel(int param) { Call(AnimTriggerChangeModel, param); }

void ChildAnimEventListener::CallAttachToPoint(int param) { Call(AnimTriggerAttachToPoint, param); }

void ChildAnimEventListener::CallAttachToPointNonReset(int param) { Call(AnimTriggerAttachToPointNonReset, param); }

// Events that arrive after this are dropped in Call until a new owner sets its callbacks.
void ChildAnimEventListener::Clear() {
    AnimTrigger = nullptr;
    AnimTriggerChangeModel = nullptr;
    AnimTriggerAttachToPoint = nullptr;
    AnimTriggerAttachToPointNonReset = nullptr;
}

void ChildAnimEventListener::OnAnimationEvent(const AnimationEvent& event) {
    // Names are compared exactly, so they must stay equal to those in the clips. An event with
    // another name is ignored, without an error.
    if (event.name == "CallTrigger")
        CallTrigger(event.text);
    else if (event.name == "CallChangeModel")
        CallChangeModel(event.integer);
    else if (event.name == "CallAttachToPoint")
        CallAttachToPoint(event.integer);
    else if (event.name == "CallAttachToPointNonReset")
        CallAttachToPointNonReset(event.integer);
}
