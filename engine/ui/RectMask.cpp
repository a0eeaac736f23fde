/*
 * Reads the clip afresh from the node's frame at each call.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/UIFrame.h"

REGISTER_COMPONENT(RectMask)

glm::vec4 RectMask::ScreenClip() const { return UIFrame::Of(GetNode()).ScreenBounds(); }
