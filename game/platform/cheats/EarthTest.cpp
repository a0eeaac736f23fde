/*
 * Moves the player by a flat step along the ground and then pulls it back onto the sphere. The
 * direction from the planet's centre to the player serves as up throughout. Heading and tilt are
 * handled apart: FaceTowards turns the model, StandUpright tilts the player, and both ease in by a
 * share that grows with the frame time.
 */
#include "game/platform/cheats/EarthTest.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/common/GameUtilities.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <array>
#include <string>

REGISTER_COMPONENT(EarthTest)

namespace {
constexpr float Tiny = 1e-6f;

// The part of v along the ground, or nothing when v points straight up or down.
bool AlongGround(glm::vec3 v, const glm::vec3& up, glm::vec3& out) {
    // Needs up at unit length. With v (3, 4, 0) and up (0, 1, 0) the dot product is 4, which
    // leaves (3, 0, 0) and gives (1, 0, 0).
    v -= up * glm::dot(v, up);
    if (glm::length(v) < Tiny) return false;
    out = glm::normalize(v);
    return true;
}
} // namespace

void EarthTest::OnStart() {
    const std::array<int, 3> values{1, 2, 3};
    for (const auto& [amount, combinations] : GameUtilities::GetCombination(3, 8, 2, 3, values)) {
        for (const std::vector<int>& combination : combinations) {
            std::string line = "result: " + std::to_string(amount) + " => ";
            for (int value : combination)
                line += std::to_string(value) + ";";
            Log::Info("{}", line);
        }
    }
}

void EarthTest::OnUpdate(float dt) {
    if (!PlayerTest) return;
    const glm::vec3 centre = GetNode().Position();
    glm::vec3 position = PlayerTest->Position();
    // At the centre there is no up, and normalising a zero vector would give NaN.
    if (glm::length(position - centre) < Tiny) return;
    glm::vec3 up = glm::normalize(position - centre);

    // Holds a value only when walking is true.
    glm::vec3 direction;
    const bool walking = TargetPoint ? AlongGround(TargetPoint->Position() - position, up, direction)
                                     : AlongGround(PlayerTest->Forward(), up, direction);
    if (walking) {
        if (TargetPoint) FaceTowards(direction, up, dt);
        position += direction * _speed * dt;
        if (glm::length(position - centre) < Tiny) return;
        up = glm::normalize(position - centre);
        // With a radius of 10, a step of 0.1 ends about 10.0005 from the centre and is brought
        // back to 10.
        PlayerTest->SetPosition(centre + up * radius);
    }
    StandUpright(up, dt);
}

// The model turns only about its own vertical axis.
void EarthTest::FaceTowards(const glm::vec3& direction, const glm::vec3& up, float dt) {
    if (!PlayerModelTest) return;
    const glm::quat wanted = glm::quatLookAtLH(direction, up);
    // The share of the turn still left: a tenth in a frame of 0.02 s, the whole from 0.2 s on. The
    // cap prevents overshooting.
    const glm::quat turned = glm::slerp(PlayerModelTest->Rotation(), wanted, std::min(1.0f, 5 * dt));
    PlayerModelTest->SetRotation(turned);
    const glm::vec3 local = glm::eulerAngles(PlayerModelTest->LocalRotation());
    PlayerModelTest->SetLocalRotation(glm::quat(glm::vec3(0, local.y, 0)));
}

void EarthTest::StandUpright(const glm::vec3& up, float dt) {
    const glm::quat now = PlayerTest->Rotation();
    // The shortest turn from the present up to the wanted one, applied in world space on top of
    // the present rotation.
    const glm::quat upright = glm::rotation(PlayerTest->Up(), up) * now;
    PlayerTest->SetRotation(glm::slerp(now, upright, std::min(1.0f, 20 * dt)));
}
