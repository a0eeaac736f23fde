#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

REGISTER_COMPONENT(RoundedBox)

namespace {
// How far, in pixels, a crisp edge's straight pieces may stray from the true arc: well under the smoothing at the edge.
constexpr float EdgeTolerance = 0.25f;

struct Contour {
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> normals;
};

// Corner segments enough that each straight piece strays from the true arc by at most `tolerance` pixels: a radius of
// a few pixels needs one or two, a large one a dozen.
int CornerSegments(float radiusPixels, float tolerance) {
    if (radiusPixels <= tolerance) return 1;
    const float step = 2 * std::acos(1 - tolerance / radiusPixels);
    return std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> / 2 / step)), 1, 16);
}

// The outline of a rounded rectangle, counter-clockwise from the right edge, with outward normals. `reach` is how far
// beyond the edge the shape is drawn (a shadow's blur), where the pieces stray further from the arc.
Contour RoundedContour(const glm::vec4& r, float radius, float pixel, float tolerance, float reach = 0) {
    Contour c;
    radius = std::clamp(radius, 0.0f, std::min(r.z, r.w) * 0.5f);
    const int segments = CornerSegments((radius + reach) / pixel, tolerance);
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

// Adds the contour filled, with a smooth edge: opaque `inner` inside the edge, fading out `outer` beyond it. The
// inside is a fan from the first point, as the contour is convex; a colour with no opacity adds nothing.
void FillSoft(UIMesh& mesh, const Contour& c, glm::vec4 color, float inner, float outer) {
    if (color.a <= 0) return;
    glm::vec4 clear = color;
    clear.a = 0;
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const auto n = static_cast<uint32_t>(c.points.size());
    for (uint32_t i = 0; i < n; ++i) {
        mesh.vertices.push_back({c.points[i] - c.normals[i] * inner, {0, 0}, color, 0});
        mesh.vertices.push_back({c.points[i] + c.normals[i] * outer, {0, 0}, clear, 0});
    }
    for (uint32_t i = 1; i + 1 < n; ++i) {
        const uint32_t fan[3] = {base, base + 2 * i, base + 2 * (i + 1)};
        mesh.indices.insert(mesh.indices.end(), fan, fan + 3);
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        const uint32_t edge[6] = {a, a + 1, b + 1, a, b + 1, b};
        mesh.indices.insert(mesh.indices.end(), edge, edge + 6);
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
        // Spread over its blur, a shadow's edge may stray further from the arc than a crisp one.
        float tolerance = std::max(EdgeTolerance, blur / pixel * 0.08f);
        FillSoft(_mesh, RoundedContour(shadowRect, Radius, pixel, tolerance, blur * 0.5f),
                 ShadowColor * glm::vec4(1, 1, 1, tint.a), inner, blur * 0.5f);
    }
    glm::vec4 body = DrawColor();
    float outline = std::max(OutlineWidth, 0.0f);
    if (outline > 0)
        FillSoft(_mesh, RoundedContour(rect, Radius, pixel, EdgeTolerance), OutlineColor * tint, half, half);
    glm::vec4 inside = Inset(rect, outline, outline, outline, outline);
    float radius = std::max(Radius - outline, 0.0f);
    if (LipHeight > 0) {
        glm::vec4 lip = LipColor.a > 0 ? LipColor * tint : glm::vec4(glm::vec3(body) * 0.72f, body.a);
        FillSoft(_mesh, RoundedContour(inside, radius, pixel, EdgeTolerance), lip, half, half);
        inside = Inset(inside, 0, LipHeight, 0, 0);
    }
    FillSoft(_mesh, RoundedContour(inside, radius, pixel, EdgeTolerance), body, half, half);
}
