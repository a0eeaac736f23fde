#include "game/world/components/UIFollowTarget.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/world/camera/MainCamera.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>

REGISTER_COMPONENT(UIFollowTarget)

namespace {
// The zoom at which markers have their template size: the map camera's widest. Null without a map camera.
const MainCamera* MapCamera() { return MainCamera::Current(); }

// Screen pixels (from the top left) to the anchored position of an interface node anchored at a single point.
glm::vec2 AnchoredFromScreen(const RectTransform& rect, const RectTransform* parent, glm::vec2 screen) {
    if (parent) {
        glm::vec2 local{0};
        if (!parent->ScreenToLocal(screen, local)) return rect.AnchoredPosition;
        const glm::vec4 box = parent->LocalRect();
        const glm::vec2 anchor = glm::vec2(box.x, box.y) + rect.AnchorMin * glm::vec2(box.z, box.w);
        return local - anchor;
    }
    const float scale = Canvas::ScaleFactor();
    const glm::vec2 canvas = Canvas::Size();
    glm::vec2 units{screen.x / scale, canvas.y - screen.y / scale};
    return units - rect.AnchorMin * canvas;
}
} // namespace

void UIFollowTarget::OnLateUpdate(float /*dt*/) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    if (_target) PlaceAt(camera->WorldToScreen(FollowPoint()));
    if (Container && camera->Size > 0) {
        const float scale = std::clamp(ReferenceSize(*camera) / camera->Size, minScale, std::max(minScale, maxScale));
        Container->SetLocalScale({scale, scale, scale});
    }
}

// Read once from the map camera; until there is one, the marker keeps its template size.
float UIFollowTarget::ReferenceSize(const Camera& camera) {
    if (maxSize >= 0) return maxSize;
    const MainCamera* mapCamera = MapCamera();
    if (!mapCamera) return camera.Size;
    maxSize = mapCamera->GetMaxSize();
    return maxSize;
}

// The offset turns with the target and grows with its height.
glm::vec3 UIFollowTarget::FollowPoint() const {
    const Node& target = *_target;
    glm::vec3 point = target.Position();
    if (glm::length2(_offset) > 0) point += target.Rotation() * _offset * target.LossyScale().y;
    return point;
}

void UIFollowTarget::PlaceAt(const glm::vec3& screen) {
    Node& node = GetNode();
    auto* rect = node.GetComponent<RectTransform>();
    if (!rect) {
        node.SetPosition(screen);
        return;
    }
    const RectTransform* parent = node.Parent() ? node.Parent()->GetComponent<RectTransform>() : nullptr;
    rect->AnchoredPosition = AnchoredFromScreen(*rect, parent, {screen.x, screen.y});
}
