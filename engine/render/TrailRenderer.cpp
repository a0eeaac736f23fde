/*
 * Records a node's positions in the late update and turns them into a fading ribbon when draws are
 * collected. Both work on one queue of points, oldest first, with times taken from the same clock.
 * Drawing never changes that queue.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <algorithm>

REGISTER_COMPONENT(TrailRenderer)

void TrailRenderer::Clear() { _points.clear(); }

// Otherwise the ribbon would stretch from where the node was when disabled to where it is now.
void TrailRenderer::OnEnabled() { Clear(); }

void TrailRenderer::Expire(double now) {
    // Points are in order of birth, so the first one young enough ends the search.
    while (!_points.empty() && now - _points.front().born > Time)
        _points.pop_front();
}

void TrailRenderer::OnLateUpdate(float) {
    double now = ::Time::SinceStartup();
    // Runs before the Emitting test, so a trail that has stopped growing still runs out.
    Expire(now);
    if (!Emitting) return;
    glm::vec3 position = GetNode().Position();
    if (!_points.empty() && glm::distance(_points.back().position, position) < MinDistance) return;
    _points.push_back({position, now});
}

void TrailRenderer::CollectDraws(RenderQueue& queue, const Camera&) {
    std::vector<Point> points(_points.begin(), _points.end());
    double now = ::Time::SinceStartup();
    // The node's present place joins the copy only, so the ribbon reaches the node between
    // recorded points.
    if (Emitting && !points.empty()) points.push_back({GetNode().Position(), now});
    if (points.size() < 2 || Time <= 0) return;
    TrianglesDraw draw;
    draw.sortOrder = -100; // under whatever else is transparent on the ground
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& before = points[i > 0 ? i - 1 : i].position;
        const glm::vec3& after = points[i + 1 < points.size() ? i + 1 : i].position;
        glm::vec3 along = after - before;
        along.y = 0;
        // Perpendicular to the path on the ground; points with no horizontal distance between them
        // fall back to the X axis, as normalising zero gives NaN.
        glm::vec3 side =
            glm::length(along) > 1e-6f ? glm::normalize(glm::vec3(along.z, 0, -along.x)) : glm::vec3(1, 0, 0);
        side *= Width * 0.5f;
        // With Time 2, a point 0.5 seconds old has life 0.75.
        float life = 1 - static_cast<float>((now - points[i].born) / Time);
        glm::vec4 color = Color;
        color.a *= std::clamp(life, 0.0f, 1.0f);
        glm::vec3 at = points[i].position + glm::vec3(0, Lift, 0);
        float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        draw.vertices.push_back({at - side, {0, v}, color});
        draw.vertices.push_back({at + side, {1, v}, color});
        if (i == 0) continue;
        // Joins this pair of vertices to the previous one: for i = 1, triangles 0, 1, 3 and 0, 3,
        // 2.
        auto base = static_cast<uint32_t>(i * 2);
        for (uint32_t k : {base - 2, base - 1, base + 1, base - 2, base + 1, base})
            draw.indices.push_back(k);
    }
    queue.AddTriangles(std::move(draw));
}
