#pragma once
// What the interface draws in a frame: coloured and textured triangles in screen pixels (top-left origin), in
// drawing order, each with the clip rectangle in force. The renderer draws the list as it stands, batching neighbours
// that share a texture and a clip.
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

struct Vertex2D {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    float grey = 0; // 0 keeps the colour, 1 turns it grey
    // A rounded rectangle whose edge is worked out for each pixel, so that a card is one quad at any radius; uv is
    // then the point's offset from the rectangle's centre, in its own units. xy: the half extents less the radius;
    // z: the radius and the soft edge's reach beyond it; w: the width over which the edge fades, 0 for none (the colour
    // as it is). See RoundedBox.
    glm::vec4 box{0};
};

struct Batch2D {
    std::shared_ptr<Texture> texture; // null draws plain colour
    glm::vec4 clip;                   // x, y, width, height in pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Glyphs keep their coverage in alpha only.
    bool alphaMask = false;
};

class DrawList2D {
public:
    void Clear();
    void PushClip(glm::vec4 rect); // intersected with the one in force
    void PopClip();
    glm::vec4 CurrentClip() const;

    // Corners clockwise from the top left. A plain opaque quad over the whole screen hides all that came before it,
    // which is then left out.
    void AddQuad(const glm::vec2 corners[4], const glm::vec4& uv, const std::shared_ptr<Texture>& texture,
                 const glm::vec4& color, float grey = 0, bool alphaMask = false);
    void AddRect(const glm::vec4& rect, const glm::vec4& color);
    void AddTriangles(const std::vector<Vertex2D>& vertices, const std::vector<uint32_t>& indices,
                      const std::shared_ptr<Texture>& texture, bool alphaMask = false);

    const std::vector<Vertex2D>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch2D>& Batches() const { return _batches; }

    // Whether the list hides all of a screen of that size, so that nothing drawn under it shows.
    bool Covers(int width, int height) const { return _covered == glm::ivec2(width, height); }
    // The same triangles, textures and clips; the textures' pixels are not compared.
    bool SameAs(const DrawList2D& other) const;

private:
    Batch2D& BatchFor(const std::shared_ptr<Texture>& texture, bool alphaMask);

    std::vector<Vertex2D> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch2D> _batches;
    std::vector<glm::vec4> _clips;
    glm::ivec2 _covered{0}; // the screen size a quad covered, none when zero
};
