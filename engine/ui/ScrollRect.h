#pragma once
// A scroll view: the Content moves inside the Viewport, which clips it (give the viewport a RectMask). Dragging moves
// it, with inertia after release and an elastic pull back past the ends; the wheel scrolls it too. The normalized
// position is 0 at the left and bottom, 1 at the right and top.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

enum class ScrollMovement { Unrestricted, Elastic, Clamped };
BOOST_DESCRIBE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> Content;
    // This node when not set.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    ScrollMovement MovementType = ScrollMovement::Elastic;
    // Seconds to spring back.
    float Elasticity = 0.1f;
    bool Inertia = true;
    // The share of the speed kept after one second.
    float DecelerationRate = 0.135f;
    // Canvas units per step of the wheel.
    float ScrollSensitivity = 40;

    Subject<glm::vec2> OnValueChanged;

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    void SetNormalizedPosition(int axis, float value);
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }
    // Moves the content the least that brings the node's box into the viewport, no further than the content's ends
    // allow; a box larger than the viewport shows its top or left edge. Any motion stops.
    void ScrollIntoView(const Node& node);

    void OnInitializeDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnLateUpdate(float dt) override;
    void OnDisabled() override;

    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 Size() const { return max - min; }
        glm::vec2 Center() const { return (min + max) * 0.5f; }
    };
    Node& ViewportNode() const;
    // In the viewport's own units.
    bool PointerInViewport(glm::vec2 screen, glm::vec2& local) const;
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    // A node's box in the viewport's units.
    Bounds BoundsInViewport(const Node& node) const;

    Bounds _view;
    Bounds _content;
    glm::vec2 _velocity{0};
    bool _dragging = false;

private:
    void NotifyIfMoved();

    glm::vec2 _pointerStart{0};
    glm::vec2 _contentStart{0};
    glm::vec2 _previousPosition{0};
    glm::vec2 _lastNotified{-1};
};
BOOST_DESCRIBE_STRUCT(ScrollRect, (Component),
                      (Content, Viewport, Horizontal, Vertical, MovementType, Elasticity, Inertia, DecelerationRate,
                       ScrollSensitivity))

// The spring of the elastic ends: moves toward the target, damped, in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
