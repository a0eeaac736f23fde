/*
 * Turns shapes from a node's local units into screen pixels and adds them to the draw list. Begin
 * must come before a node's shapes, since they share the frame, opacity and greyness it sets.
 * Opacity multiplies, so 0.5 within 0.5 gives 0.25, while greyness given with a shape yields to
 * the inherited one only when that is larger.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <cmath>

void UIPainter::Quad(const glm::vec4& rect, const glm::vec4& uv, const std::shared_ptr<Texture>& texture,
                     const glm::vec4& color, float grey, bool snap, bool alphaMask) {
    if (rect.z == 0 || rect.w == 0) return;
    glm::vec2 corners[4] = {ToScreen({rect.x, rect.y + rect.w}), ToScreen({rect.x + rect.z, rect.y + rect.w}),
                            ToScreen({rect.x + rect.z, rect.y}), ToScreen({rect.x, rect.y})};
    // Rounding corners rather than sizes lets neighbours sharing an edge, such as nine-slice
    // cells, meet without a gap; a rotated quad would be flattened by this.
    if (snap && _frame.IsAxisAligned()) {
        glm::vec2 lo = glm::round(corners[0]), hi = glm::round(corners[2]);
        corners[0] = lo;
        corners[1] = {hi.x, lo.y};
        corners[2] = hi;
        corners[3] = {lo.x, hi.y};
    }
    glm::vec4 c = color;
    c.a *= _alpha;
    _list.AddQuad(corners, uv, texture, c, std::max(grey, _grey), alphaMask);
}

void UIPainter::ScreenQuad(const glm::vec2 corners[4], const glm::vec4& uv, const std::shared_ptr<Texture>& texture,
                           const glm::vec4& color, bool alphaMask) {
    glm::vec4 c = color;
    c.a *= _alpha;
    _list.AddQuad(corners, uv, texture, c, _grey, alphaMask);
}

void UIPainter::Triangles(const std::vector<Vertex2D>& vertices, const std::vector<uint32_t>& indices,
                          const std::shared_ptr<Texture>& texture, bool alphaMask) {
    glm::vec4 clip = _list.CurrentClip();
    if (clip.z <= 0 || clip.w <= 0 || _alpha <= 0) return;
    // The caller's vertices stay in local units; the scratch buffer's storage is reused between
    // calls.
    _scratch.assign(vertices.begin(), vertices.end());
    for (auto& v : _scratch) {
        v.position = ToScreen(v.position);
        v.color.a *= _alpha;
        v.grey = std::max(v.grey, _grey);
    }
    _list.AddTriangles(_scratch, indices, texture, alphaMask);
}
