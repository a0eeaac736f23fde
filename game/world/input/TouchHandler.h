#pragma once
// The main screen's touch surface: a full-screen, transparent element of the interface that turns the fingers held
// on it into drag steps, the start and end of a touch, a click (a finger lifted without dragging and without a second
// finger) and pinch steps. Pointers are told apart by their id; while held, their positions are read from the input
// each frame.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/common/TouchData.h"

#include <glm/vec2.hpp>

#include <boost/describe.hpp>

#include <functional>
#include <vector>

class TouchHandler : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    using PositionsCallback = std::function<void(glm::vec2, glm::vec2)>;
    using ZoomCallback = std::function<void(float previousDistance, float currentDistance)>;
    using TouchCallback = std::function<void(bool touching)>;
    using ClickCallback = std::function<void(glm::vec2)>;

    // Set-up. Each form replaces every callback.
    // Drag steps as (previous, current), the touch, the click and the pinch; 10 pixels before a finger drags.
    void InitTouchHandler(PositionsCallback callbackPreAndCurrentPosition, TouchCallback touch, ClickCallback onClick,
                          ZoomCallback callbackForZoom);
    // No pinch; a threshold that is not positive drags at once.
    void InitTouchHandler(PositionsCallback callbackPreAndCurrentPosition, float limitDistanceToBecomeDrag,
                          TouchCallback touch, ClickCallback onClick);
    // Drag reported as (press position, current); no pinch; 10 pixels before a finger drags.
    void InitTouchHandlerCallbackStartAndCurrent(PositionsCallback callbackStartAndCurrentPosition, TouchCallback touch,
                                                 ClickCallback onClick);

    bool IsDraging() const { return _isDraging; }
    const std::vector<TouchData>& Touches() const { return _touches; }

    // The interface's events.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnUpdate(float dt) override;
    void OnDisabled() override;

private:
    // The held pointers follow the input; one that the input no longer knows keeps its last position.
    void ReadPositions();
    void UpdateSingle(TouchData& touch);
    void UpdatePinch();

    std::vector<TouchData> _touches;
    PositionsCallback _callbackPreAndCurrentPosition;
    PositionsCallback _callbackStartAndCurrentPosition;
    ZoomCallback _callbackForZoom;
    TouchCallback _touch;
    ClickCallback _onClick;
    float _limitDistanceToBecomeDrag = 10;
    bool _isDraging = false;
    bool _canUseOnClick = false;

public:
    BOOST_DESCRIBE_CLASS(TouchHandler, (Component), (), (), ())
};
