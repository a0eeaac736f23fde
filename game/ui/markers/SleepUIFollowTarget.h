#pragma once
// The gauge over a vehicle whose driver dozes off: while the driver works, a ring empties as the working time runs
// down; once asleep, the ring gives way to a wake-up button, and a tap on it calls the vehicle's action. The vehicle
// itself shows or hides the whole marker.
//
// A sleeping vehicle hands its node and its wake action, and the gauge reads the rest from the vehicle:
//
//     Init({Ref<Node>(vehicleNode), std::function<void()>(wake)})            // the offset set on _offset
//
// Anything else that tires may hand its own countdown instead:
//
//     Init({Ref<Node>(node), &remaining, &workingTime, &sleepCommand, std::function<void()>(wake), offset})
//
// with remaining and workingTime a Reactive<float>* (seconds), sleepCommand a Command<bool>* (true on falling asleep,
// false on waking) and offset a glm::vec3 in the node's own axes. They must outlive the marker or end with it.
#include "engine/base/Signal.h"
#include "engine/ui/UIImage.h"
#include "game/world/components/UIFollowTarget.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include <functional>

class SleepUIFollowTarget final : public UIFollowTarget {
public:
    void Init(const InitData& data) override;
    // The wake-up button calls it.
    void OnClick();

    bool IsAsleepShown() const { return Button && Button->ActiveSelf(); }

    // Template
    Ref<UIImage> Process;
    Ref<Node> ProcessContainer;
    Ref<Node> Button;

protected:
    void OnUpdate(float dt) override;

private:
    void FollowVehicle(const InitData& data);
    void FollowCountdown(const InitData& data);
    void ShowAsleep(bool asleep);
    void SetRemaining(float seconds);
    bool CoveredByAnotherCopy() const;

    std::function<void()> _onClick;
    Ref<SleepVehicleInProductionChain> _vehicle;
    float _duration = 1;
    float _remaining = 0;

public:
    BOOST_DESCRIBE_CLASS(SleepUIFollowTarget, (UIFollowTarget), (Process, ProcessContainer, Button), (), ())
};
