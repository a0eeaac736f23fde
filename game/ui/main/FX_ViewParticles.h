#pragma once
// Draws the particles of the screen-space particle system on its own node, as sprites turned by their rotation and
// tinted by their colour, so that a spray of coins can live on a screen. It takes no touch.
//
//     <ParticleSystem Space="Screen" Sprite="Sprites/Icons/Coin" .../> <FX_ViewParticles/>
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprites.h"

#include <string>

class FX_ViewParticles final : public Graphic {
public:
    FX_ViewParticles() { RaycastTarget = false; }

    void Draw(UIPainter& painter) override;

private:
    SpriteRef _sprite;
    std::string _spriteFor;
};
BOOST_DESCRIBE_STRUCT(FX_ViewParticles, (Graphic), ())
