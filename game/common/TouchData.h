#pragma once
// One pointer held down: the pointer's event as the interface last reported it, and where it was at the report
// before, in pixels. The button feedback and the map's touch input both keep these.
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

struct TouchData {
    PointerEvent PointerEventData;
    glm::vec2 PrePosition{0};
};
