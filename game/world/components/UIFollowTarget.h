#pragma once
// Keeps a piece of UI over a world object: late each frame it moves to the target's screen point and scales its
// Container with the zoom (1 when fully zoomed out), held between minScale and maxScale so that a marker stays
// readable far out and does not swallow what it marks close in. The kinds of marker read their Init data as [target
// node, click action, extra], the extra being, say, the machine's table row; markers are made under the map's
// UIContainer.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/world/MainObject.h"

#include <glm/vec3.hpp>

#include <boost/describe.hpp>

#include <limits>

class Camera;

class UIFollowTarget : public Component {
public:
    // The kinds of marker take their target and click action here; the base ignores it.
    virtual void Init(const InitData& /*data*/) {}

    void SetTarget(Node* target) { _target = target; }
    Node* Target() const { return _target.Get(); }

    // Template
    Ref<Node> Container;
    glm::vec3 _offset{0, 0, 0};
    // The camera size at which the Container has scale 1; negative reads the map camera's MaxSize on first use.
    float maxSize = -1;
    bool enableContainer = true;
    // The bounds of the Container's scale; the templates set them, the defaults leave the zoom's scale as it is.
    float minScale = 0;
    float maxScale = std::numeric_limits<float>::max();

    // The world point followed: the target's position plus the offset.
    glm::vec3 FollowPoint() const;

protected:
    void OnLateUpdate(float dt) override;
    // An interface node takes the screen point as its anchored position; any other node as its position.
    void PlaceAt(const glm::vec3& screen);
    float ReferenceSize(const Camera& camera);

    Ref<Node> _target;

public:
    BOOST_DESCRIBE_CLASS(UIFollowTarget, (Component),
                         (Container, _offset, maxSize, enableContainer, minScale, maxScale), (), ())
};
