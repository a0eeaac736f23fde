#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

REGISTER_COMPONENT(RoundedBox)

namespace {
struct Contour {
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> normals;
};

// The outline of a rounded rectangle, counter-clockwise from the right edge, with outward normals.
Contour RoundedContour(const glm::vec4& r, float radius, int segments) {
    Contour c;
    radius = std::clamp(radius, 0.0f, std::min(r.z, r.w) * 0.5f);
    const glm::vec2 centers[4] = {{r.x + r.z - radius, r.y + r.w - radius},
                                  {r.x + radius, r.y + r.w - radius},
                                  {r.x + radius, r.y + radius},
                                  {r.x + r.z - radius, r.y + radius}};
    const float pi = std::numbers::pi_v<float>;
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= segments; ++s) {
            float a = (static_cast<float>(corner) + static_cast<float>(s) / static_cast<float>(segments)) * pi / 2;
            glm::vec2 n(std::cos(a), std::sin(a));
            c.points.push_back(centers[corner] + n * radius);
            c.normals.push_back(n);
        }
    }
    return c;
}

// Adds the contour filled, with a smooth edge: opaque `inner` inside the edge, fading out `outer` beyond it.
void FillSoft(UIMesh& mesh, const Contour& c, glm::vec4 color, float inner, float outer) {
    glm::vec2 middle(0);
    for (auto& p : c.points)
        middle += p;
    middle /= static_cast<float>(c.points.size());
    glm::vec4 clear = color;
    clear.a = 0;
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({middle, {0, 0}, color, 0});
    const auto n = static_cast<uint32_t>(c.points.size());
    for (uint32_t i = 0; i < n; ++i) {
        mesh.vertices.push_back({c.points[i] - c.normals[i] * inner, {0, 0}, color, 0});
        mesh.vertices.push_back({c.points[i] + c.normals[i] * outer, {0, 0}, clear, 0});
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t a = base + 1 + 2 * i, b = base + 1 + 2 * ((i + 1) % n);
        const uint32_t triangles[9] = {base, a, b, a, a + 1, b + 1, a, b + 1, b};
        mesh.indices.insert(mesh.indices.end(), triangles, triangles + 9);
    }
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
    if (!(shape == _shape) || _mesh.vertices.empty()) {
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
    const int segments = std::clamp(static_cast<int>(Radius / pixel / 3), 3, 16);
    const float half = pixel * 0.5f;
    const glm::vec4 tint = Tint();

    if (ShadowColor.a > 0) {
        glm::vec4 shadowRect = rect + glm::vec4(ShadowOffset, 0, 0);
        float blur = std::max(ShadowBlur, pixel);
        float inner = std::min({blur * 0.5f, Radius, std::min(rect.z, rect.w) * 0.5f});
        FillSoft(_mesh, RoundedContour(shadowRect, Radius, segments), ShadowColor * glm::vec4(1, 1, 1, tint.a), inner,
                 blur * 0.5f);
    }
    glm::vec4 body = DrawColor();
    float outline = std::max(OutlineWidth, 0.0f);
    if (outline > 0) FillSoft(_mesh, RoundedContour(rect, Radius, segments), OutlineColor * tint, half, half);
    glm::vec4 inside = Inset(rect, outline, outline, outline, outline);
    float radius = std::max(Radius - outline, 0.0f);
    if (LipHeight > 0) {
        glm::vec4 lip = LipColor.a > 0 ? LipColor * tint : glm::vec4(glm::vec3(body) * 0.72f, body.a);
        FillSoft(_mesh, RoundedContour(inside, radius, segments), lip, half, half);
        inside = Inset(inside, 0, LipHeight, 0, 0);
    }
    FillSoft(_mesh, RoundedContour(inside, radius, segments), body, half, half);
}
