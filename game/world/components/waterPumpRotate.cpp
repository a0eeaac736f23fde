/*
 * Spins the fan by an angle proportional to the frame time while two chained tweens swing the pump
 * out and back. isRotating stays true through both tweens, so a new swing starts only after the
 * second has ended.
 */
#include "game/world/components/waterPumpRotate.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentRegistry.h"

#include <glm/gtc/quaternion.hpp>

REGISTER_COMPONENT(waterPumpRotate)

void waterPumpRotate::OnUpdate(float dt) {
    if (_fanWings) {
        const glm::quat spin = glm::angleAxis(glm::radians(_winSpd * dt), glm::vec3(1, 0, 0));
        _fanWings->SetLocalRotation(_fanWings->LocalRotation() * spin);
    }
    if (isRotating) return;
    isRotating = true;
    Node& pump = GetNode();
    Ref<waterPumpRotate> self(this);
    Tweens::Rotate(pump, {0, _rotation, 0}, _winFreq)->OnComplete([self] {
        if (!self) return;
        Tweens::Rotate(self->GetNode(), {0, -self->_rotation, 0}, self->_winFreq)->OnComplete([self] {
            if (self) self->isRotating = false;
        });
    });
}
