#pragma once
// A self-contained touch reader for a scene without the main screen: it takes the device's touches itself, reports
// drag and zoom, and on a click casts a ray from the main camera and reports what it hit. A gesture whose first finger
// lands on the interface is left to the interface. The game itself puts none in its scenes.
#include "engine/base/Input.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <boost/describe.hpp>

#include <functional>
#include <vector>

class Node;

struct TouchRaycastData {
    ::Touch Touch;
    // Where the finger went down.
    glm::vec2 StartPosition{0};
    glm::vec2 PrePosition{0};
};

class TouchRaycastHandler : public Component {
public:
    using TouchCallback = std::function<void(bool touching)>;
    // (current, previous) as points of depth 0.
    using DragCallback = std::function<void(glm::vec3, glm::vec3)>;
    // -1 while the fingers spread, 1 otherwise.
    using ZoomCallback = std::function<void(float)>;
    using RaycastCallback = std::function<void(Node& hit)>;

    // All four must be set before the component runs.
    void Init(TouchCallback touch, DragCallback drag, ZoomCallback zoom, RaycastCallback raycastCallback);

    // One frame of the device's touches; the component runs it every frame.
    void UpdateTouch();

    bool IsDraging() const { return _isDraging; }

    static constexpr float CLICK_THRESHOLE = 0.5f;
    float _limitDistanceToBecomeDrag = 20;

protected:
    void OnUpdate(float dt) override;
    void OnDisabled() override;

private:
    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    void Clear();
    TouchRaycastData* Find(int fingerId);

    bool _clickOnObject = false;
    TouchCallback _touch;
    DragCallback _drag;
    RaycastCallback _raycastCallback;
    ZoomCallback _zoom;
    bool _isDraging = false;
    bool _canUseOnClick = false;
    std::vector<TouchRaycastData> _touches;

public:
    BOOST_DESCRIBE_CLASS(TouchRaycastHandler, (Component), (_limitDistanceToBecomeDrag), (), ())
};
