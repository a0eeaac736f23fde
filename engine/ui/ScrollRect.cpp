/*
 * Moves the content's AnchoredPosition by drag, wheel or code, and lets it coast or spring back
 * each frame. Positions are compared in the viewport's local units: UpdateBounds refreshes _view
 * and _content, CalculateOffset tells what correction a proposed move needs, and
 * SetContentPosition applies the move. The stored bounds go stale when the content or viewport
 * changes elsewhere, so refresh them before asking for an offset. A drag only places the content;
 * OnLateUpdate derives the speed from the distance covered and notifies listeners.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIFrame.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(ScrollRect)

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A critically damped spring. The speed lives in `velocity` between calls, so the caller must
    // pass the same value back each frame; the floor avoids dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // The polynomial approximates e to the power x, so the decay stays between 0 and 1 even for a
    // long frame.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        // Stopping dead here keeps leftover speed from carrying the next step beyond the target.
        result = target;
        velocity = 0;
    }
    return result;
}

namespace {
// How far a drag past the end actually moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return overStretching;
    // Approaches the view's size without reaching it: in a view of 100, a pull of 100 moves 35 and
    // a pull of 300 moves 62.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
} // namespace

Node& ScrollRect::ViewportNode() const { return Viewport ? Viewport->GetNode() : GetNode(); }

bool ScrollRect::PointerInViewport(glm::vec2 screen, glm::vec2& local) const {
    return UIFrame::Of(ViewportNode()).ToLocal(screen, local);
}

ScrollRect::Bounds ScrollRect::BoundsInViewport(const Node& node) const {
    UIFrame view = UIFrame::Of(ViewportNode());
    UIFrame frame = UIFrame::Of(node);
    glm::vec2 corners[4];
    // The corners go through screen space, so scale and rotation between the two nodes are
    // accounted for; the result is the upright box around all four.
    frame.Corners(corners);
    Bounds b;
    b.min = glm::vec2(1e30f);
    b.max = glm::vec2(-1e30f);
    for (auto& c : corners) {
        glm::vec2 local;
        // A viewport with no way back from screen to local yields default bounds instead of a
        // half-built box.
        if (!view.ToLocal(c, local)) return Bounds{};
        b.min = glm::min(b.min, local);
        b.max = glm::max(b.max, local);
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    glm::vec4 r = UIFrame::Of(ViewportNode()).rect;
    _view = {{r.x, r.y}, {r.x + r.z, r.y + r.w}};
    if (!Content) {
        // With no content the two boxes coincide, so nothing is hidden and no offset arises.
        _content = _view;
        return;
    }
    _content = BoundsInViewport(Content->GetNode());
    // Content smaller than the view behaves as if it filled it, held where its pivot puts it.
    glm::vec2 size = _content.Size(), center = _content.Center();
    glm::vec2 excess = _view.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0) continue;
        // In a view of 0 to 100, content 40 high with its pivot at the top sits at 60 to 100,
        // centre 80. The excess of 60 moves the centre to 50, and the widened box fills the view
        // exactly, so no correction is asked for.
        center[axis] -= excess[axis] * (Content->Pivot[axis] - 0.5f);
        size[axis] = _view.Size()[axis];
    }
    _content = {center - size * 0.5f, center + size * 0.5f};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (MovementType == ScrollMovement::Unrestricted) return offset;
    glm::vec2 min = _content.min, max = _content.max;
    if (Horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        // A gap on the left wins over one on the right. In a view of 0 to 100, content from -50 to
        // 150 moved by 70 would start at 20, so the offset is -20.
        if (min.x > _view.min.x) {
            offset.x = _view.min.x - min.x;
        } else if (max.x < _view.max.x) {
            offset.x = _view.max.x - max.x;
        }
    }
    if (Vertical) {
        min.y += delta.y;
        max.y += delta.y;
        // The top wins: a short list sits at the top.
        if (max.y < _view.max.y) {
            offset.y = _view.max.y - max.y;
        } else if (min.y > _view.min.y) {
            offset.y = _view.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (!Content) return;
    // A locked axis keeps its present value, so callers may pass a full position without checking
    // directions.
    if (!Horizontal) position.x = Content->AnchoredPosition.x;
    if (!Vertical) position.y = Content->AnchoredPosition.y;
    if (position == Content->AnchoredPosition) return;
    Content->AnchoredPosition = position;
    // Callers may go on to use the bounds, which must match the new position.
    UpdateBounds();
}

void ScrollRect::ScrollIntoView(const Node& node) {
    if (!Content) return;
    StopMovement();
    UpdateBounds();
    const Bounds box = BoundsInViewport(node);
    glm::vec2 delta(0);
    // A box already in view gives no movement. One wider than the view can't fit, so its left edge
    // is lined up; below, one too tall shows its top.
    if (box.Size().x > _view.Size().x || box.min.x < _view.min.x)
        delta.x = _view.min.x - box.min.x;
    else if (box.max.x > _view.max.x)
        delta.x = _view.max.x - box.max.x;
    if (box.Size().y > _view.Size().y || box.max.y > _view.max.y)
        delta.y = _view.max.y - box.max.y;
    else if (box.min.y < _view.min.y)
        delta.y = _view.min.y - box.min.y;
    // Bringing an item near the end fully into line could open a gap past the content, so the move
    // is cut back to the limit.
    if (MovementType != ScrollMovement::Unrestricted) delta += CalculateOffset(delta);
    SetContentPosition(Content->AnchoredPosition + delta);
}

// Pressing catches a gliding list, even if no drag follows.
void ScrollRect::OnInitializeDrag(const PointerEvent&) { _velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!Content) return;
    UpdateBounds();
    // Without a starting point _dragging stays false, and OnDrag ignores the moves that follow.
    if (!PointerInViewport(event.position, _pointerStart)) return;
    _contentStart = Content->AnchoredPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    glm::vec2 local;
    if (!_dragging || !Content || !PointerInViewport(event.position, local)) return;
    UpdateBounds();
    // Measured from where the drag began, not added up from steps, so distance lost past an end is
    // regained exactly as the pointer returns.
    glm::vec2 position = _contentStart + (local - _pointerStart);
    glm::vec2 offset = CalculateOffset(position - Content->AnchoredPosition);
    position += offset;
    if (MovementType == ScrollMovement::Elastic) {
        // The offset has put the content back at its limit; this lets part of the pull through
        // again. An offset of -100 in a view of 100 leaves it 35 past the end.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _view.Size()[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!Content) return;
    UpdateBounds();
    glm::vec2 delta(0, -event.wheel);
    // A sideways list takes the wheel sideways.
    if (Horizontal && !Vertical) delta = {event.wheel, 0};
    glm::vec2 position = Content->AnchoredPosition + delta * ScrollSensitivity;
    // Elastic content is held at its ends here too: the wheel doesn't stretch it.
    if (MovementType != ScrollMovement::Unrestricted) position += CalculateOffset(position - Content->AnchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::OnDisabled() {
    // A view disabled in mid-drag must not take up the old drag or glide when it is enabled again.
    _dragging = false;
    _velocity = {0, 0};
}

void ScrollRect::OnLateUpdate(float) {
    if (!Content) return;
    // The unscaled step replaces the parameter, so scrolling doesn't follow the game's time scale.
    float dt = Time::UnscaledDeltaTime();
    UpdateBounds();
    glm::vec2 offset = CalculateOffset({0, 0});
    // While a drag is on, the pointer alone places the content.
    if (!_dragging && dt > 0 && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
        glm::vec2 position = Content->AnchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (MovementType == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // The offset is measured again each frame, so the target stays at the content's
                // limit while the position closes in on it.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, Elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (Inertia) {
                // DecelerationRate is the share of speed kept after one second. Raising it to dt
                // makes this independent of frame rate: at 0.25, two half-second steps keep 0.5
                // each, the same as one full second.
                _velocity[axis] *= std::pow(DecelerationRate, dt);
                // Decay alone would never reach zero, and the test above would keep this block
                // running.
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        // Trims a glide that would run past an end in this very frame.
        if (MovementType == ScrollMovement::Clamped) position += CalculateOffset(position - Content->AnchoredPosition);
        SetContentPosition(position);
    }
    if (_dragging && Inertia && dt > 0) {
        glm::vec2 measured = (Content->AnchoredPosition - _previousPosition) / dt;
        // Blends the speed over several frames, so one uneven frame doesn't decide the glide after
        // release: a step of 0.02 s takes 20% of the new reading, one of 0.1 s or more takes it
        // whole.
        _velocity = glm::mix(_velocity, measured, std::min(1.0f, dt * 10));
    }
    // Kept up outside drags too, or the first frame of a drag would measure all movement since the
    // last one as speed.
    _previousPosition = Content->AnchoredPosition;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    // Comparing the outcome catches every cause of movement, including a change in the content's
    // size.
    glm::vec2 now = NormalizedPosition();
    if (now == _lastNotified) return;
    _lastNotified = now;
    OnValueChanged.Notify(now);
}

glm::vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    glm::vec2 out(0);
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = _content.Size()[axis] - _view.Size()[axis];
        if (hidden <= 0.001f) {
            // Content that fits has no range to divide by, so the answer is one end or the other.
            out[axis] = _view.min[axis] > _content.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        // 0 is the left or bottom end, 1 the right or top. Content from -150 to 150 in a view of 0
        // to 100 hides 200 and gives 0.75.
        out[axis] = (_view.min[axis] - _content.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!Content) return;
    UpdateBounds();
    float hidden = _content.Size()[axis] - _view.Size()[axis];
    // The reverse of NormalizedPosition: 0.75 with 200 hidden wants the content to begin at -150.
    // Values outside 0 to 1 are not clamped.
    float wantedMin = _view.min[axis] - value * hidden;
    glm::vec2 position = Content->AnchoredPosition;
    position[axis] += wantedMin - _content.min[axis];
    // A change this small is dropped and leaves the velocity alone, so a glide goes on.
    if (std::abs(position[axis] - Content->AnchoredPosition[axis]) < 0.01f) return;
    // Set directly, not through SetContentPosition, so this works on an axis that Horizontal or
    // Vertical locks.
    Content->AnchoredPosition = position;
    _velocity[axis] = 0;
    UpdateBounds();
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}
