/*
 * Collects the interface's triangles into one vertex and one index array, cut into batches that
 * share a texture, a clip and a mask flag. AddQuad and AddTriangles drop what cannot show under
 * the clip in force, let BatchFor choose the batch, then append vertices and indices and raise
 * that batch's count. Clips form a stack in which an entry lies within the one below it, with the
 * whole screen as the base. An opaque quad over the whole screen throws away the triangles before
 * it and records the size covered, which stays until Clear.
 */
#include "engine/render/DrawList2D.h"

#include "engine/base/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace {
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // Rectangles that do not meet give a size of zero, not a negative one. {0, 0, 100, 100} and
    // {80, 80, 50, 50} give {80, 80, 20, 20}.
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
    // Bounds that merely touch an edge are outside. A clip from x = 10.5 with width 20 counts as
    // pixels 10 to 31.
    return hi.x > std::floor(clip.x) && hi.y > std::floor(clip.y) && lo.x < std::ceil(clip.x + clip.z) &&
           lo.y < std::ceil(clip.y + clip.w);
}

bool Within(const glm::vec4& rect, glm::ivec2 screen) {
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.z >= static_cast<float>(screen.x) &&
           rect.y + rect.w >= static_cast<float>(screen.y);
}

// A plain colour without transparency over an upright rectangle that holds the whole screen.
bool CoversScreen(const glm::vec2 corners[4], const std::shared_ptr<Texture>& texture, const glm::vec4& color,
                  const glm::vec4& clip, glm::ivec2 screen) {
    // The clip must hold the screen too, since a smaller one would cut the quad and leave older
    // drawing in view.
    if (texture || color.a < 1 || !Within(clip, screen)) return false;
    const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
                         corners[3].x == corners[0].x;
    // Corners 0 and 2 are the top left and bottom right, so their difference is the width and
    // height; a flipped quad gets a negative size and fails.
    return upright && Within({corners[0], corners[2] - corners[0]}, screen);
}
} // namespace

void DrawList2D::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
    _covered = glm::ivec2(0);
}

bool DrawList2D::SameAs(const DrawList2D& other) const {
    auto sameBatch = [](const Batch2D& a, const Batch2D& b) {
        // Textures are compared by pointer, so equal pictures in two Texture objects count as
        // different.
        return a.texture == b.texture && a.clip == b.clip && a.firstIndex == b.firstIndex &&
               a.indexCount == b.indexCount && a.alphaMask == b.alphaMask;
    };
    // Byte for byte: a vertex that merely looks the same is drawn again, which is always safe.
    return _covered == other._covered && _indices == other._indices &&
           std::equal(_batches.begin(), _batches.end(), other._batches.begin(), other._batches.end(), sameBatch) &&
           _vertices.size() == other._vertices.size() &&
           std::memcmp(_vertices.data(), other._vertices.data(), _vertices.size() * sizeof(Vertex2D)) == 0;
}

glm::vec4 DrawList2D::CurrentClip() const {
    if (_clips.empty()) return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return _clips.back();
}

// An empty intersection is pushed as well, so that each push still pairs with one PopClip.
void DrawList2D::PushClip(glm::vec4 rect) { _clips.push_back(Intersect(CurrentClip(), rect)); }

void DrawList2D::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

Batch2D& DrawList2D::BatchFor(const std::shared_ptr<Texture>& texture, bool alphaMask) {
    glm::vec4 clip = CurrentClip();
    if (!_batches.empty()) {
        Batch2D& last = _batches.back();
        // Only the last batch may be extended: joining an earlier one would change what is drawn
        // over what, and its indices would no longer be one unbroken run.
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
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    if (CoversScreen(corners, texture, color, clip, screen)) {
        // Done before BatchFor, whose reference and firstIndex must belong to the emptied arrays.
        // The clip stack is kept, as callers still have pops to make.
        _vertices.clear();
        _indices.clear();
        _batches.clear();
        _covered = screen;
    }
    Batch2D& batch = BatchFor(texture, alphaMask);
    auto base = static_cast<uint32_t>(_vertices.size());
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i = 0; i < 4; ++i)
        _vertices.push_back({corners[i], uvs[i], color, grey});
    // Two triangles share the diagonal from corner 0 to corner 2. With 8 vertices already in the
    // list, the indices are 8, 9, 10 and 8, 10, 11.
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
    // The caller's indices count from its own first vertex, so they are moved past the vertices
    // already here. They are not checked against the vertex count.
    for (uint32_t i : indices)
        _indices.push_back(base + i);
    batch.indexCount += static_cast<uint32_t>(indices.size());
}
