#pragma once
// A picture in the world: a marker over a machine, a puddle on the ground. A billboard turns to face the camera;
// a flat sprite lies in its node's XZ plane, an upright one stands in its XY plane.
#include "engine/animation/TweenTargets.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

enum class SpriteFacing { Billboard, Flat, Upright };
BOOST_DESCRIBE_ENUM(SpriteFacing, Billboard, Flat, Upright)

class SpriteRenderer : public Component, public Drawable3D, public Tintable {
public:
    // An asset path ("Sprites/Icons/Coin"), found by the resolver.
    std::string Sprite;
    glm::vec4 Color{1};
    // World units; 0 on both takes the sprite's own size at its pixels per unit.
    glm::vec2 Size{0};
    SpriteFacing Facing = SpriteFacing::Billboard;
    int SortOrder = 0;

    void SetSprite(const ::Sprite& sprite);
    const ::Sprite& CurrentSprite() const;

    // How paths become sprites; by default the whole picture at the path (PNG or SVG).
    using Resolver = std::function<::Sprite(std::string_view path)>;
    static void SetResolver(Resolver resolver);

    void CollectDraws(RenderQueue& queue, const Camera& camera) override;

    glm::vec4 TintColor() const override { return Color; }
    void SetTintColor(const glm::vec4& color) override { Color = color; }

private:
    glm::vec2 WorldSize() const;

    mutable ::Sprite _sprite;
    mutable std::string _resolvedFor;
    bool _explicit = false;
};
BOOST_DESCRIBE_STRUCT(SpriteRenderer, (Component), (Sprite, Color, Size, Facing, SortOrder))
