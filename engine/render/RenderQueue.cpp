/*
 * Gathers the draws of one camera, dropping those that would show nothing, and keeps the registry
 * of live drawables. AddMesh settles the fill and the bounding sphere, so that later passes can
 * cull by centre and radius alone. Each drawable remembers its own slot in the registry, which
 * changes when another one leaves.
 */
#include "engine/render/RenderQueue.h"

#include "engine/scene/Component.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace {
// Never freed, so that drawables destroyed at exit still find it.
std::vector<Drawable3D*>& Registry() {
    static auto* all = new std::vector<Drawable3D*>();
    return *all;
}
} // namespace

void RenderQueue::AddMesh(MeshDraw draw) {
    if (!draw.mesh || draw.mesh->TriangleCount() == 0 || draw.color.a <= 0) return;
    glm::vec3 stretch(draw.stretch);
    // A bevel only moves corners inwards, and a ring's tube out by its thickness at most.
    glm::vec3 pad(2 * std::abs(draw.stretch.w));
    glm::vec3 lo = draw.mesh->BoundsMin() * stretch - pad, hi = draw.mesh->BoundsMax() * stretch + pad;
    // Scales about the mesh's base instead of its origin: with the base at -1 and a fill of 0.5, a
    // top at 1 comes down to 0 and the base stays.
    if (draw.fill < 1) {
        float fill = std::max(draw.fill, 0.0f);
        if (fill <= 0) return;
        float base = draw.mesh->BoundsMin().y * stretch.y;
        draw.matrix = glm::translate(draw.matrix, {0, base, 0});
        draw.matrix = glm::scale(draw.matrix, {1, fill, 1});
        draw.matrix = glm::translate(draw.matrix, {0, -base, 0});
    }
    glm::vec3 center = glm::vec3(draw.matrix * glm::vec4((lo + hi) * 0.5f, 1));
    float scale = std::max({glm::length(glm::vec3(draw.matrix[0])), glm::length(glm::vec3(draw.matrix[1])),
                            glm::length(glm::vec3(draw.matrix[2]))});
    float radius = glm::length(hi - lo) * 0.5f * scale;
    // The centre and radius are worked out beforehand, because the draw is moved from here.
    _meshes.push_back({std::move(draw), center, radius});
}

void RenderQueue::AddBillboard(const BillboardDraw& draw) {
    if (draw.color.a > 0 && draw.size.x > 0 && draw.size.y > 0) _billboards.push_back(draw);
}

void RenderQueue::AddTriangles(TrianglesDraw draw) {
    if (!draw.vertices.empty() && !draw.indices.empty()) _triangles.push_back(std::move(draw));
}

void RenderQueue::Clear() {
    _meshes.clear();
    _billboards.clear();
    _triangles.clear();
}

Drawable3D::Drawable3D() {
    auto& all = Registry();
    _index = static_cast<uint32_t>(all.size());
    all.push_back(this);
}

Drawable3D::~Drawable3D() {
    // Swap the last one into this slot, so that leaving costs nothing however many there are.
    auto& all = Registry();
    Drawable3D* last = all.back();
    // When this is the last one itself, both assignments change nothing and the pop removes it.
    all[_index] = last;
    last->_index = _index;
    all.pop_back();
}

const std::vector<Drawable3D*>& Drawable3D::All() { return Registry(); }

const Component* Drawable3D::AsComponent() const {
    // Resolved on first request, since during this base's constructor the cast could not yet see
    // the whole object. A null result is kept too.
    if (!_resolved) {
        _component = dynamic_cast<const Component*>(this);
        _resolved = true;
    }
    return _component;
}
