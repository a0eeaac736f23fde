/*
 * Turns the particles of the node's screen-space system into one batch of textured quads per draw.
 * The system owns the particles; only the parsed sprite is kept here between frames.
 */
#include "game/ui/main/FX_ViewParticles.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/UIPainter.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

REGISTER_COMPONENT(FX_ViewParticles)

void FX_ViewParticles::Draw(UIPainter& painter) {
    auto* system = Get<ParticleSystem>();
    if (!system || system->Space != ParticleSpace::Screen || system->Particles().empty()) return;
    // The name is parsed again only when it changes, not on every frame.
    if (_spriteFor != system->Sprite) {
        _spriteFor = system->Sprite;
        _sprite = Sprites::Parse(_spriteFor);
    }
    const glm::vec4 uv = _sprite ? _sprite->uv : glm::vec4(0, 0, 1, 1);
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(system->Particles().size() * 4);
    indices.reserve(system->Particles().size() * 6);
    for (const Particle& particle : system->Particles()) {
        const float half = particle.size / 2;
        const float turn = particle.rotation * glm::pi<float>() / 180;
        // Half the sprite's width, turned; up is the same vector a quarter turn further. For size
        // 10 and rotation 0 they are (5, 0) and (0, 5), so the top left corner lies at the centre
        // plus (-5, 5).
        const glm::vec2 across = glm::vec2(std::cos(turn), std::sin(turn)) * half;
        const glm::vec2 up(-across.y, across.x);
        const glm::vec2 centre(particle.position.x, particle.position.y);
        const glm::vec4 colour = DrawColor() * particle.color;
        const auto first = static_cast<uint32_t>(vertices.size());
        // Clockwise from the top left; v0 is the top of the picture.
        vertices.push_back({centre - across + up, {uv.x, uv.y}, colour});
        vertices.push_back({centre + across + up, {uv.z, uv.y}, colour});
        vertices.push_back({centre + across - up, {uv.z, uv.w}, colour});
        vertices.push_back({centre - across - up, {uv.x, uv.w}, colour});
        // Two triangles share the corners 0 and 2; the second particle starts at vertex 4 and gets
        // 4, 5, 6, 4, 6, 7.
        for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    }
    painter.Triangles(vertices, indices, _sprite ? _sprite->texture : nullptr);
}
