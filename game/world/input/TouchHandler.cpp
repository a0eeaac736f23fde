/*
 * Keeps a list of held pointers, filled and emptied by the pointer events, and refreshes their
 * positions from the input at the start of each update. One pointer gives drag steps once it has
 * passed the threshold; two or more give pinch steps if a zoom callback is set. Clicks and the
 * start and end of a touch are reported from the pointer events instead. The set-up call decides
 * which callbacks exist, and null ones are skipped.
 */
#include "game/world/input/TouchHandler.h"

#include "engine/base/Input.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

REGISTER_COMPONENT(TouchHandler)

namespace {
constexpr float DefaultDragThreshold = 10;
// Pinch steps smaller than this are hand tremor.
constexpr float PinchDeadZone = 1;
} // namespace

void TouchHandler::InitTouchHandler(PositionsCallback callbackPreAndCurrentPosition, TouchCallback touch,
                                    ClickCallback onClick, ZoomCallback callbackForZoom) {
    _callbackPreAndCurrentPosition = std::move(callbackPreAndCurrentPosition);
    _callbackStartAndCurrentPosition = nullptr;
    _touch = std::move(touch);
    _onClick = std::move(onClick);
    _callbackForZoom = std::move(callbackForZoom);
    _limitDistanceToBecomeDrag = DefaultDragThreshold;
}

void TouchHandler::InitTouchHandler(PositionsCallback callbackPreAndCurrentPosition, float limitDistanceToBecomeDrag,
                                    TouchCallback touch, ClickCallback onClick) {
    _callbackPreAndCurrentPosition = std::move(callbackPreAndCurrentPosition);
    _callbackStartAndCurrentPosition = nullptr;
    _touch = std::move(touch);
    _onClick = std::move(onClick);
    _callbackForZoom = nullptr;
    // UpdateSingle compares strictly, so even at 0 the finger must move before it drags.
    _limitDistanceToBecomeDrag = std::max(limitDistanceToBecomeDrag, 0.0f);
}

void TouchHandler::InitTouchHandlerCallbackStartAndCurrent(PositionsCallback callbackStartAndCurrentPosition,
                                                           TouchCallback touch, ClickCallback onClick) {
    _callbackPreAndCurrentPosition = nullptr;
    _callbackStartAndCurrentPosition = std::move(callbackStartAndCurrentPosition);
    _touch = std::move(touch);
    _onClick = std::move(onClick);
    _callbackForZoom = nullptr;
    _limitDistanceToBecomeDrag = DefaultDragThreshold;
}

void TouchHandler::OnPointerDown(const PointerEvent& event) {
    auto held = [&event](const TouchData& t) { return t.PointerEventData.pointerId == event.pointerId; };
    // A repeated press must not add a second entry, or one finger would count as a pinch.
    if (std::any_of(_touches.begin(), _touches.end(), held)) return;
    _touches.push_back({event, event.pressPosition});
    if (_touches.size() == 1) {
        _canUseOnClick = true;
        if (_touch) _touch(true);
    } else {
        // A second finger makes it a pinch, never a tap.
        _canUseOnClick = false;
    }
}

void TouchHandler::OnPointerUp(const PointerEvent& event) {
    std::erase_if(_touches, [&event](const TouchData& t) { return t.PointerEventData.pointerId == event.pointerId; });
    // Only the last finger lifted ends the gesture.
    if (!_touches.empty()) return;
    if (_canUseOnClick && _onClick) {
        // Runs a copy, so a callback that calls a set-up method does not replace the function
        // being executed.
        auto onClick = _onClick;
        onClick(event.position);
    }
    if (_touch) {
        auto touch = _touch;
        touch(false);
    }
    // Reset after the callbacks, so the touch callback can still ask IsDraging() how the gesture
    // went.
    _isDraging = false;
    _canUseOnClick = false;
}

void TouchHandler::OnDisabled() {
    _touches.clear();
    _isDraging = false;
    _canUseOnClick = false;
}

void TouchHandler::ReadPositions() {
    for (TouchData& touch : _touches)
        if (const Touch* now = Input::FindTouch(touch.PointerEventData.pointerId))
            touch.PointerEventData.position = now->position;
}

void TouchHandler::OnUpdate(float /*dt*/) {
    ReadPositions();
    if (_touches.size() == 1)
        UpdateSingle(_touches.front());
    else if (_touches.size() >= 2 && _callbackForZoom)
        UpdatePinch();
}

void TouchHandler::UpdateSingle(TouchData& touch) {
    // With a threshold of 10 and a press at x 100, a move to 108 only stores 108; a move to 113
    // then starts the drag and reports (108, 113). In the start-and-current form the stored
    // position stays at the press, giving (100, 113).
    if (!_isDraging) {
        if (glm::distance(touch.PointerEventData.position, touch.PointerEventData.pressPosition) >
            _limitDistanceToBecomeDrag) {
            _isDraging = true;
            _canUseOnClick = false;
        } else {
            // The first step reports only the last frame's movement, not the whole way to the threshold.
            if (_callbackPreAndCurrentPosition) touch.PrePosition = touch.PointerEventData.position;
            return;
        }
    }
    // A callback may disable the surface and clear the list: report from copies.
    const glm::vec2 pre = touch.PrePosition, current = touch.PointerEventData.position;
    if (_callbackPreAndCurrentPosition) {
        touch.PrePosition = current;
        auto report = _callbackPreAndCurrentPosition;
        report(pre, current);
    } else if (_callbackStartAndCurrentPosition) {
        auto report = _callbackStartAndCurrentPosition;
        report(pre, current);
    }
}

void TouchHandler::UpdatePinch() {
    // The two fingers put down last make the pinch.
    const TouchData& a = _touches[_touches.size() - 2];
    const TouchData& b = _touches.back();
    // Both distances are measured before the loop, because a and b refer to the entries it
    // overwrites.
    const float previous = glm::distance(a.PrePosition, b.PrePosition);
    const float current = glm::distance(a.PointerEventData.position, b.PointerEventData.position);
    for (TouchData& touch : _touches)
        touch.PrePosition = touch.PointerEventData.position;
    if (std::abs(current - previous) > PinchDeadZone) {
        auto zoom = _callbackForZoom;
        zoom(previous, current);
    }
}
