#pragma once
// Clips the drawing and the touches of everything below its node to the node's box, as a scroll view's viewport
// does. The clip is the box's screen bounds, so keep masks unrotated.
#include "engine/scene/ComponentRegistry.h"

#include <glm/glm.hpp>

class RectMask final : public Component {
public:
    // Screen pixels: x, y, width, height.
    glm::vec4 ScreenClip() const;
};
BOOST_DESCRIBE_STRUCT(RectMask, (Component), ())
