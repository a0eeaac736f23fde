#pragma once
// Sits on a model's root beside its animator and hands the model's clip events to whoever owns the model: a machine's
// visual or a planter. An event whose callback is unset is dropped.
//
//     listener->AnimTrigger = [this](const std::string& name) { OnAnimTrigger(name); };
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

#include <functional>
#include <string>

class ChildAnimEventListener : public Component, public AnimationEventReceiver {
public:
    std::function<void(const std::string&)> AnimTrigger;
    std::function<void(int)> AnimTriggerChangeModel;
    std::function<void(int)> AnimTriggerAttachToPoint;
    std::function<void(int)> AnimTriggerAttachToPointNonReset;

    // The clip events, by name
    void CallTrigger(const std::string& param);
    void CallChangeModel(int param);
    void CallAttachToPoint(int param);
    void CallAttachToPointNonReset(int param);

    // Forgets every callback, for a model that changes hands.
    void Clear();

    void OnAnimationEvent(const AnimationEvent& event) override;

public:
    BOOST_DESCRIBE_CLASS(ChildAnimEventListener, (Component), (), (), ())
};
