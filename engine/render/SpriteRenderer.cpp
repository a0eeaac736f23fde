/*
 * Turns a sprite path, or a sprite given directly, into one billboard or one textured quad in the
 * render queue. CollectDraws gets the sprite from CurrentSprite, which asks the shared resolver
 * only when the path has changed, and its size from WorldSize.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(SpriteRenderer)

namespace {
constexpr float SvgScale = 2;

::Sprite WholePicture(std::string_view path) {
    ::Sprite sprite;
    sprite.name = std::string(path);
    sprite.texture = Texture::Load(sprite.name, SvgScale);
    // Undoes the rasterising scale: an SVG 64 wide is rasterised 128 wide and still reports a size
    // of 64.
    if (sprite.texture) sprite.size = glm::vec2(sprite.texture->Width(), sprite.texture->Height()) / SvgScale;
    return sprite;
}

SpriteRenderer::Resolver& TheResolver() {
    static SpriteRenderer::Resolver resolver = WholePicture;
    return resolver;
}
} // namespace

// An empty resolver restores the default. Sprites already resolved stay until their path changes.
void SpriteRenderer::SetResolver(Resolver resolver) { TheResolver() = resolver ? std::move(resolver) : WholePicture; }

void SpriteRenderer::SetSprite(const ::Sprite& sprite) {
    _sprite = sprite;
    _explicit = true;
}

// Whatever the resolver returns is kept, even a sprite without a texture, so a missing picture is
// not looked up every frame. After SetSprite the path is ignored.
const ::Sprite& SpriteRenderer::CurrentSprite() const {
    if (!_explicit && _resolvedFor != Sprite) {
        _sprite = Sprite.empty() ? ::Sprite{} : TheResolver()(Sprite);
        _resolvedFor = Sprite;
    }
    return _sprite;
}

glm::vec2 SpriteRenderer::WorldSize() const {
    if (Size.x > 0 || Size.y > 0) return Size;
    const ::Sprite& sprite = CurrentSprite();
    // 64 pixels at 100 per unit give 0.64 units; the floor keeps a zero pixelsPerUnit from
    // dividing by zero.
    return sprite.size / std::max(sprite.pixelsPerUnit, 1e-3f);
}

void SpriteRenderer::CollectDraws(RenderQueue& queue, const Camera&) {
    const ::Sprite& sprite = CurrentSprite();
    glm::vec2 size = WorldSize();
    if (size.x <= 0 || size.y <= 0) return;
    const Node& node = GetNode();
    if (Facing == SpriteFacing::Billboard) {
        BillboardDraw draw;
        glm::vec3 scale = node.LossyScale();
        draw.position = node.Position();
        draw.size = size * glm::vec2(scale.x, scale.y);
        draw.color = Color;
        draw.texture = sprite.texture;
        draw.uv = sprite.uv;
        draw.sortOrder = SortOrder;
        queue.AddBillboard(draw);
        return;
    }
    glm::vec2 h = size * 0.5f;
    glm::vec3 corners[4];
    if (Facing == SpriteFacing::Flat) {
        // Corners run clockwise from the picture's top left, matching uvs below; lying flat, its
        // top points to the node's +Z.
        corners[0] = {-h.x, 0, h.y}, corners[1] = {h.x, 0, h.y}, corners[2] = {h.x, 0, -h.y},
        corners[3] = {-h.x, 0, -h.y};
    } else {
        corners[0] = {-h.x, h.y, 0}, corners[1] = {h.x, h.y, 0}, corners[2] = {h.x, -h.y, 0},
        corners[3] = {-h.x, -h.y, 0};
    }
    const glm::vec4& uv = sprite.uv;
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    TrianglesDraw draw;
    for (int i = 0; i < 4; ++i)
        draw.vertices.push_back({node.TransformPoint(corners[i]), uvs[i], Color});
    draw.indices = {0, 1, 2, 0, 2, 3};
    draw.texture = sprite.texture;
    draw.sortOrder = SortOrder;
    queue.AddTriangles(std::move(draw));
}
