/*
 * SetGoing switches the trails at once, while wheels and sounds follow in the next OnLateUpdate,
 * which reads the same flag.
 */
#include "game/world/vehicles/vehicleWheelSpin.h"

#include "engine/scene/ComponentRegistry.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

REGISTER_COMPONENT(vehicleWheelSpin)

namespace {
constexpr float MaxDegreesPerSecond = 240;
}

void vehicleWheelSpin::SetGoing(bool status) {
    isGoing = status;
    OnTrail(status);
}

void vehicleWheelSpin::OnTrail(bool value) {
    for (const Ref<Node>& trail : trails)
        if (trail) trail->SetActive(value);
}

void vehicleWheelSpin::OnLateUpdate(float dt) {
    if (!isGoing) {
        velocity = 0;
        isPlayingSFX = false;
        for (const Ref<AudioSource>& sound : movingSFX)
            if (sound) sound->Stop();
        return;
    }
    if (!isPlayingSFX) {
        isPlayingSFX = true;
        for (const Ref<AudioSource>& sound : movingSFX)
            if (sound) sound->Play();
    }
    // With the defaults, 30 * 1.5 adds 45 degrees a second every second, so full speed comes after
    // about 5.3 seconds. The clamp limits the turn, not velocity itself.
    velocity += startSpeed * accelerate * dt;
    const float turn = dt * std::clamp(velocity, -MaxDegreesPerSecond, MaxDegreesPerSecond);
    const glm::quat spin(glm::radians(turn * AxisMultiplier));
    for (const Ref<Node>& wheel : wheelObjects)
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * spin);
}
