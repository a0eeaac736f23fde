#pragma once
// A water pump that swings to and fro about its upright axis while its fan wings spin.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

class waterPumpRotate : public Component {
public:
    bool IsRotating() const { return isRotating; }

    // Template
    Ref<Node> _fanWings;
    // Seconds for one way of the swing.
    float _winFreq = 1;
    // Fan degrees a second.
    float _winSpd = 100;
    // Swing degrees either side.
    float _rotation = 75;

protected:
    void OnUpdate(float dt) override;

private:
    bool isRotating = false;

public:
    BOOST_DESCRIBE_CLASS(waterPumpRotate, (Component), (_fanWings, _winFreq, _winSpd, _rotation), (), ())
};
