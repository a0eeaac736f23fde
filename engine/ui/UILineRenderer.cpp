/*
 * Builds a white mesh in local units only when marked dirty, then tints a copy with the current
 * colour at each draw, so a colour change needs no rebuild.
 */
#include "engine/ui/UILineRenderer.h"

#include <glm/geometric.hpp>

REGISTER_COMPONENT(UILineRenderer)

// One quad per segment, as wide as the line.
void UILineRenderer::Build() {
    _mesh.vertices.clear();
    _mesh.indices.clear();
    for (size_t i = 1; i < Points.size(); ++i) {
        const glm::vec2 a = Points[i - 1], b = Points[i];
        // A repeated point gives no direction, and normalizing a zero vector would yield NaN
        // corners.
        if (a == b) continue;
        const glm::vec2 along = glm::normalize(b - a);
        // Half the thickness to each side: a rightward segment of thickness 6 gets (0, 3).
        const glm::vec2 side = glm::vec2(-along.y, along.x) * (Thickness / 2);
        const uint32_t first = static_cast<uint32_t>(_mesh.vertices.size());
        for (glm::vec2 corner : {a + side, b + side, b - side, a - side})
            _mesh.vertices.push_back({corner, {0, 0}, glm::vec4(1), 0});
        for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
            _mesh.indices.push_back(first + index);
    }
    _dirty = false;
}

void UILineRenderer::Draw(UIPainter& painter) {
    if (_dirty) Build();
    if (_mesh.indices.empty()) return;
    std::vector<Vertex2D> vertices = _mesh.vertices;
    for (Vertex2D& vertex : vertices)
        vertex.color = DrawColor();
    painter.Triangles(vertices, _mesh.indices, nullptr);
}
