#pragma once
// Turns a vehicle's wheels, shows its trails and plays its driving sounds while it drives. The wheels speed up from
// rest to at most 240 degrees a second; a stop resets them, so the next start speeds up from rest again.
//
//     wheels->SetGoing(true);   // on setting off; SetGoing(false) on arrival
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <glm/vec3.hpp>

#include <boost/describe.hpp>

#include <vector>

class vehicleWheelSpin : public Component {
public:
    void SetGoing(bool status);
    bool IsGoing() const { return isGoing; }
    // Every trail shown or hidden.
    void OnTrail(bool value);
    float Velocity() const { return velocity; }

    // Template
    float startSpeed = 30;
    float accelerate = 1.5f;
    // Shown only while driving.
    std::vector<Ref<Node>> trails;
    // Turned about their own axes; leave out wheels that the driving clip already turns.
    std::vector<Ref<Node>> wheelObjects;
    std::vector<Ref<AudioSource>> movingSFX;
    // Turning per local axis.
    glm::vec3 AxisMultiplier{1, 1, 1};

protected:
    void OnLateUpdate(float dt) override;

private:
    bool isGoing = false;
    float velocity = 0;
    bool isPlayingSFX = false;

public:
    BOOST_DESCRIBE_CLASS(vehicleWheelSpin, (Component),
                         (startSpeed, accelerate, trails, wheelObjects, movingSFX, AxisMultiplier), (), ())
};
