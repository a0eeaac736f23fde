/*
 * Polls the device's touches each frame, passes their beginnings and ends to OnTouchDown and
 * OnTouchUp, then reports a drag for one held finger or a zoom for two or more. _clickOnObject,
 * set by the first finger, silences drag and zoom for the whole gesture. Previous positions are
 * stored at the end of the frame, so the next frame measures its steps from them.
 */
#include "game/world/input/TouchRaycastHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Physics.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

REGISTER_COMPONENT(TouchRaycastHandler)

namespace {
constexpr float ClickRayLength = 1000;

bool OverUI(int fingerId) {
    EventSystem* events = EventSystem::Current();
    return events && events->IsPointerOverUI(fingerId);
}
} // namespace

void TouchRaycastHandler::Init(TouchCallback touch, DragCallback drag, ZoomCallback zoom,
                               RaycastCallback raycastCallback) {
    _touch = std::move(touch);
    _drag = std::move(drag);
    _zoom = std::move(zoom);
    _raycastCallback = std::move(raycastCallback);
}

void TouchRaycastHandler::OnUpdate(float /*dt*/) { UpdateTouch(); }

void TouchRaycastHandler::OnDisabled() { Clear(); }

TouchRaycastData* TouchRaycastHandler::Find(int fingerId) {
    auto it = std::find_if(_touches.begin(), _touches.end(),
                           [fingerId](const TouchRaycastData& t) { return t.Touch.id == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

void TouchRaycastHandler::UpdateTouch() {
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        if (touch.phase == PointerPhase::Began) OnTouchDown(touch);
        // A finger that was already down when the component began to run has no entry, so it takes
        // no part in drag or zoom.
        if (TouchRaycastData* stored = Find(touch.id)) stored->Touch = touch;
        if (touch.phase == PointerPhase::Ended) OnTouchUp(touch);
    }

    if (!_clickOnObject && _touches.size() == 1) {
        TouchRaycastData& one = _touches.front();
        // Once set, dragging lasts until Clear, even if the finger returns to its start.
        if (!_isDraging && glm::distance(one.Touch.position, one.StartPosition) > _limitDistanceToBecomeDrag) {
            _isDraging = true;
            _canUseOnClick = false;
        }
        if (_isDraging && _drag) _drag(glm::vec3(one.Touch.position, 0), glm::vec3(one.PrePosition, 0));
    } else if (!_clickOnObject && _touches.size() >= 2) {
        const TouchRaycastData& a = _touches[_touches.size() - 2];
        const TouchRaycastData& b = _touches.back();
        const bool spread =
            glm::distance(a.Touch.position, b.Touch.position) > glm::distance(a.PrePosition, b.PrePosition);
        if (_zoom) _zoom(spread ? -1.0f : 1.0f);
    }

    for (TouchRaycastData& stored : _touches)
        stored.PrePosition = stored.Touch.position;
    // Touches the system took away never end: drop them once the device reports none.
    if (touches.empty() && !_touches.empty()) Clear();
}

void TouchRaycastHandler::OnTouchDown(const Touch& touch) {
    if (Find(touch.id)) return;
    _touches.push_back({touch, touch.position, touch.position});
    if (_touches.size() > 1) {
        // A second finger rules out the click until all fingers are lifted.
        _canUseOnClick = false;
        return;
    }
    _clickOnObject = OverUI(touch.id);
    if (_clickOnObject) return;
    if (_touch) _touch(true);
    _canUseOnClick = true;
}

void TouchRaycastHandler::OnTouchUp(const Touch& touch) {
    std::erase_if(_touches, [&touch](const TouchRaycastData& t) { return t.Touch.id == touch.id; });
    if (!_touches.empty()) return;
    if (_canUseOnClick && _raycastCallback) {
        // Without a main camera, or when the ray hits nothing within its length, the click is
        // dropped.
        if (Camera* camera = Camera::Main()) {
            const Ray ray = camera->ScreenPointToRay(touch.position);
            if (auto hit = Physics::Raycast(ray.origin, ray.direction, ClickRayLength); hit && hit->node)
                _raycastCallback(*hit->node);
        }
    }
    if (_touch) _touch(false);
    Clear();
}

// Leaves _clickOnObject as it is, because the next first finger sets it again before it is read.
void TouchRaycastHandler::Clear() {
    _touches.clear();
    _canUseOnClick = false;
    _isDraging = false;
}
