/*
 * Turns UVRect's origin and size into two corners and draws that part of the texture.
 */
#include "engine/ui/RawImage.h"

REGISTER_COMPONENT(RawImage)

void RawImage::Draw(UIPainter& painter) {
    glm::vec4 uv{UVRect.x, UVRect.y, UVRect.x + UVRect.z, UVRect.y + UVRect.w};
    painter.Quad(painter.Rect(), uv, _texture, DrawColor(), 0, true);
}
