#pragma once
// What a graphic draws with: the frame of its node, the opacity and greyness it inherits, and the draw list. Shapes
// are given in the node's own units (y up) and land in the list in screen pixels.
#include "engine/render/DrawList2D.h"
#include "engine/ui/UIFrame.h"

#include <memory>
#include <vector>

// Triangles in a node's own units.
struct UIMesh {
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
};

class UIPainter {
public:
    explicit UIPainter(DrawList2D& list) : _list(list) {}

    DrawList2D& List() { return _list; }
    const UIFrame& Frame() const { return _frame; }
    const glm::vec4& Rect() const { return _frame.rect; }
    float Alpha() const { return _alpha; }
    float Grey() const { return _grey; }
    glm::vec2 ToScreen(glm::vec2 local) const { return _frame.ToScreen(local); }
    // Pixels per local unit.
    glm::vec2 PixelScale() const { return _frame.PixelScale(); }

    // A rectangle in local units, textured by uv (u0, v0, u1, v1, v0 at the top). Snapped to whole pixels when
    // asked and the frame is axis-aligned.
    void Quad(const glm::vec4& rect, const glm::vec4& uv, const std::shared_ptr<Texture>& texture,
              const glm::vec4& color, float grey = 0, bool snap = false, bool alphaMask = false);
    // Vertices in local units; their alpha and grey take the inherited ones.
    void Triangles(const std::vector<Vertex2D>& vertices, const std::vector<uint32_t>& indices,
                   const std::shared_ptr<Texture>& texture, bool alphaMask = false);
    // A quad already in screen pixels, clockwise from the top left.
    void ScreenQuad(const glm::vec2 corners[4], const glm::vec4& uv, const std::shared_ptr<Texture>& texture,
                    const glm::vec4& color, bool alphaMask = false);

    // Set by the drawing pass for each node.
    void Begin(const UIFrame& frame, float alpha, float grey) {
        _frame = frame;
        _alpha = alpha;
        _grey = grey;
    }

private:
    DrawList2D& _list;
    std::vector<Vertex2D> _scratch;
    UIFrame _frame;
    float _alpha = 1;
    float _grey = 0;
};
