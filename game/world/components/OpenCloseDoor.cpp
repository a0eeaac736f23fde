#include "game/world/components/OpenCloseDoor.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(OpenCloseDoor)

namespace {
constexpr float SlideDistance = 6.5f;
constexpr float SlideSeconds = 1;
constexpr float DelaySeconds = 2;
} // namespace

void OpenCloseDoor::OnCreated() { _defaultLocalPointZ = GetNode().LocalPosition().z; }

// Measured from the closed place, so an order that starts while the door is open or still sliding leaves it open.
void OpenCloseDoor::OpenDoor() {
    const float open = _defaultLocalPointZ + (isRightDoor ? -SlideDistance : SlideDistance);
    SlideTo(open, Ease::InCubic);
}

void OpenCloseDoor::CloseDoor() { SlideTo(_defaultLocalPointZ, Ease::OutCubic); }

void OpenCloseDoor::SlideTo(float localZ, Ease ease) {
    Node& door = GetNode();
    Tweens::Kill(door);
    glm::vec3 target = door.LocalPosition();
    target.z = localZ;
    Tweens::LocalMove(door, target, SlideSeconds)->SetEase(ease).SetDelay(DelaySeconds);
}
