#pragma once
// What the event system tells the interface's components. A component takes an event by implementing its handler;
// each event goes to every such handler on the node under the pointer, or on its nearest ancestor that has one.
#include "engine/base/Object.h"

#include <glm/glm.hpp>

class Node;

struct PointerEvent {
    int pointerId = 0;
    // Screen pixels from the top left.
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    float wheel = 0;
    // Ended by focus loss, by the node's deactivation or by a drag taking over, not by lifting the finger.
    bool canceled = false;
    bool dragging = false;
    // The node under the pointer now, and the one it went down on.
    Ref<Node> hit;
    Ref<Node> pressHit;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// The pointer that went down here came up, wherever it is now.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Released over the node it went down on (or a child of it), without dragging.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// A drag goes to the nearest drag handler above the pressed node, so a list of buttons still scrolls.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // The pointer went down and a drag may follow.
    virtual void OnInitializeDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// Focus, as an input field takes it when tapped and loses it when the pointer goes down anywhere else.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
