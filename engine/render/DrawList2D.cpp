#include "engine/render/DrawList2D.h"

#include "engine/base/Screen.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether the points' bounds reach into the whole pixels the clip is drawn with; what lies wholly outside them would
// be cut away anyway.
template <typename Points, typename PositionOf>
bool Reaches(const glm::vec4& clip, const Points& points, PositionOf positionOf) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& p : points) {
        lo = glm::min(lo, positionOf(p));
        hi = glm::max(hi, positionOf(p));
    }
    return hi.x > std::floor(clip.x) && hi.y > std::floor(clip.y) && lo.x < std::ceil(clip.x + clip.z) &&
           lo.y < std::ceil(clip.y + clip.w);
}
} // namespace

void DrawList2D::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
}

glm::vec4 DrawList2D::CurrentClip() const {
    if (_clips.empty()) return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return _clips.back();
}

void DrawList2D::PushClip(glm::vec4 rect) { _clips.push_back(Intersect(CurrentClip(), rect)); }

void DrawList2D::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

Batch2D& DrawList2D::BatchFor(const std::shared_ptr<Texture>& texture, bool alphaMask) {
    glm::vec4 clip = CurrentClip();
    if (!_batches.empty()) {
        Batch2D& last = _batches.back();
        if (last.texture == texture && last.clip == clip && last.alphaMask == alphaMask) return last;
    }
    Batch2D batch;
    batch.texture = texture;
    batch.clip = clip;
    batch.alphaMask = alphaMask;
    batch.firstIndex = static_cast<uint32_t>(_indices.size());
    _batches.push_back(batch);
    return _batches.back();
}

void DrawList2D::AddQuad(const glm::vec2 corners[4], const glm::vec4& uv, const std::shared_ptr<Texture>& texture,
                         const glm::vec4& color, float grey, bool alphaMask) {
    if (color.a <= 0) return;
    glm::vec4 clip = CurrentClip();
    if (clip.z <= 0 || clip.w <= 0) return;
    if (!Reaches(clip, std::span(corners, 4), [](const glm::vec2& p) { return p; })) return;
    Batch2D& batch = BatchFor(texture, alphaMask);
    auto base = static_cast<uint32_t>(_vertices.size());
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i = 0; i < 4; ++i)
        _vertices.push_back({corners[i], uvs[i], color, grey});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        _indices.push_back(base + i);
    batch.indexCount += 6;
}

void DrawList2D::AddRect(const glm::vec4& rect, const glm::vec4& color) {
    const glm::vec2 corners[4] = {
        {rect.x, rect.y}, {rect.x + rect.z, rect.y}, {rect.x + rect.z, rect.y + rect.w}, {rect.x, rect.y + rect.w}};
    AddQuad(corners, {0, 0, 1, 1}, nullptr, color);
}

void DrawList2D::AddTriangles(const std::vector<Vertex2D>& vertices, const std::vector<uint32_t>& indices,
                              const std::shared_ptr<Texture>& texture, bool alphaMask) {
    if (vertices.empty() || indices.empty()) return;
    if (!Reaches(CurrentClip(), vertices, [](const Vertex2D& v) { return v.position; })) return;
    Batch2D& batch = BatchFor(texture, alphaMask);
    auto base = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (uint32_t i : indices)
        _indices.push_back(base + i);
    batch.indexCount += static_cast<uint32_t>(indices.size());
}
