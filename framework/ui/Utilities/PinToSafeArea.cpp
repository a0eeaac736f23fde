#include "framework/ui/Utilities/PinToSafeArea.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace Quillon {

REGISTER_COMPONENT(PinToSafeArea)

void PinToSafeArea::StartApplySafeArea(bool immediately) {
    if (!Enable || lastOrientation == Screen::Orientation()) return;
    lastOrientation = Screen::Orientation();
    if (immediately)
        ApplySafeArea();
    else
        StartRoutine(DelayApplySafeArea());
}

Routine PinToSafeArea::DelayApplySafeArea() {
    co_await EndOfFrame();
    ApplySafeArea();
}

void PinToSafeArea::ApplySafeArea() {
    // The reference is looked for from the parent up: the own box shrinks with every inset, and measuring by it
    // would inset further at each turn.
    if (!parentRectTransform && GetNode().Parent())
        if (auto* rect = GetNode().Parent()->GetComponentInParent<RectTransform>()) parentRectTransform = *rect;
    if (!safeRectTransform)
        if (auto* rect = Get<RectTransform>()) safeRectTransform = *rect;
    if (!parentRectTransform || !safeRectTransform) return;

    const glm::vec2 reference = parentRectTransform->Size();
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    const glm::vec4 safe = Screen::SafeArea();
    const ScreenOrientation orientation = Screen::Orientation();
    float left = 0, right = 0, bottom = 0, top = 0;
    if (width >= height) {
        if (orientation == ScreenOrientation::LandscapeRight)
            right = -(width - (safe.x + safe.z)) * reference.x / width;
        else
            left = safe.x * reference.x / width;
    }
    if (height >= width) {
        if (orientation == ScreenOrientation::PortraitUpsideDown)
            bottom = safe.y * reference.y / height;
        else
            top = -(height - (safe.y + safe.w)) * reference.y / height;
    }
    // Offsets from the anchors' corners, as the box's position and size beyond the anchors.
    RectTransform& box = *safeRectTransform;
    const glm::vec2 offsetMin(left, bottom), offsetMax(right, top);
    box.SizeDelta = offsetMax - offsetMin;
    box.AnchoredPosition = offsetMin + box.SizeDelta * box.Pivot;
}

} // namespace Quillon
