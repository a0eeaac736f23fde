#pragma once
// What tweens, tween players and clips can drive beyond a node's pose. Components of other folders of the engine
// implement these so that the animation code need not know them.
#include <glm/glm.hpp>

// An opacity: a canvas group, a sprite.
class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float FadeAlpha() const = 0;
    virtual void SetFadeAlpha(float alpha) = 0;
};

// A colour: a mesh, a sprite, a text.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual glm::vec4 TintColor() const = 0;
    virtual void SetTintColor(const glm::vec4& color) = 0;
};

// An interface element placed by its offset from its anchors. Move tween players on its node drive this offset
// rather than the node's position.
class Anchorable {
public:
    virtual ~Anchorable() = default;
    virtual glm::vec2 AnchorPosition() const = 0;
    virtual void SetAnchorPosition(const glm::vec2& position) = 0;
};
