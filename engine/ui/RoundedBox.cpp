#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

REGISTER_COMPONENT(RoundedBox)

namespace {
// Adds the rounded rectangle filled, with a smooth edge: opaque `inner` inside the edge, fading out `outer` beyond it.
// It is one quad over the rectangle and its fading rim; the shader works out the corners for each pixel, so a large
// radius costs no more than a small one. A colour with no opacity adds nothing.
void FillSoft(UIMesh& mesh, const glm::vec4& r, float radius, glm::vec4 color, float inner, float outer) {
    if (color.a <= 0 || inner + outer <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(r.z, r.w) * 0.5f);
    const glm::vec2 half(r.z * 0.5f, r.w * 0.5f), centre(r.x + half.x, r.y + half.y), reach = half + outer;
    const glm::vec4 box(half - radius, radius + outer, inner + outer);
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (glm::vec2 corner : {glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        const glm::vec2 offset = corner * reach;
        mesh.vertices.push_back({centre + offset, offset, color, 0, box});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(base + i);
}

glm::vec4 Inset(const glm::vec4& r, float left, float bottom, float right, float top) {
    return {r.x + left, r.y + bottom, std::max(0.0f, r.z - left - right), std::max(0.0f, r.w - bottom - top)};
}
} // namespace

void RoundedBox::Draw(UIPainter& painter) {
    const glm::vec4 rect = painter.Rect();
    if (rect.z <= 0 || rect.w <= 0) return;
    const float pixel = 1 / std::max(painter.PixelScale().y, 1e-3f); // one screen pixel in local units
    Shape shape{rect,         pixel,     DrawColor(), Tint(),      Radius,       OutlineWidth,
                OutlineColor, LipHeight, LipColor,    ShadowColor, ShadowOffset, ShadowBlur};
    if (!(shape == _shape)) {
        _shape = shape;
        Build();
    }
    painter.Triangles(_mesh.vertices, _mesh.indices, nullptr);
}

void RoundedBox::Build() {
    _mesh.vertices.clear();
    _mesh.indices.clear();
    const glm::vec4 rect = _shape.rect;
    const float pixel = _shape.pixel;
    const float half = pixel * 0.5f;
    const glm::vec4 tint = Tint();

    if (ShadowColor.a > 0) {
        glm::vec4 shadowRect = rect + glm::vec4(ShadowOffset, 0, 0);
        float blur = std::max(ShadowBlur, pixel);
        float inner = std::min({blur * 0.5f, Radius, std::min(rect.z, rect.w) * 0.5f});
        FillSoft(_mesh, shadowRect, Radius, ShadowColor * glm::vec4(1, 1, 1, tint.a), inner, blur * 0.5f);
    }
    glm::vec4 body = DrawColor();
    float outline = std::max(OutlineWidth, 0.0f);
    if (outline > 0) FillSoft(_mesh, rect, Radius, OutlineColor * tint, half, half);
    glm::vec4 inside = Inset(rect, outline, outline, outline, outline);
    float radius = std::max(Radius - outline, 0.0f);
    if (LipHeight > 0) {
        glm::vec4 lip = LipColor.a > 0 ? LipColor * tint : glm::vec4(glm::vec3(body) * 0.72f, body.a);
        FillSoft(_mesh, inside, radius, lip, half, half);
        inside = Inset(inside, 0, LipHeight, 0, 0);
    }
    FillSoft(_mesh, inside, radius, body, half, half);
}
