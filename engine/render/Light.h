#pragma once
// The sun and the sky. The first enabled Light of the scene is the sun: it shines along its node's forward axis and
// casts the shadows. The first enabled Environment sets the ambient light, the haze and the reach of the shadows;
// without one the defaults below hold.
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

class Scene;

class Light : public Component {
public:
    glm::vec4 Color{1.0f, 0.94f, 0.82f, 1};
    float Intensity = 0.62f;
    // How dark a full shadow is, 0 (none) to 1 (no sunlight at all).
    float ShadowStrength = 0.6f;
    bool Shadows = true;

    // The way the light travels, in the world.
    glm::vec3 Direction() const;
    static Light* Sun(const Scene& scene);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
BOOST_DESCRIBE_STRUCT(Light, (Component), (Color, Intensity, ShadowStrength, Shadows))

class Environment : public Component {
public:
    // The hemisphere light: from the sky above, from the ground below.
    glm::vec4 SkyColor{0.72f, 0.82f, 0.95f, 1};
    glm::vec4 GroundColor{0.62f, 0.55f, 0.42f, 1};
    float AmbientIntensity = 0.58f;
    // Far things fade towards the haze between these distances from the camera; FogEnd 0 turns it off.
    glm::vec4 FogColor{0.80f, 0.88f, 0.92f, 1};
    float FogStart = 60;
    float FogEnd = 0;
    // Shadows cover the view up to this far from the camera, for things up to ShadowHeight tall.
    float ShadowDistance = 80;
    float ShadowHeight = 8;

    static const Environment& Of(const Scene& scene);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
BOOST_DESCRIBE_STRUCT(Environment, (Component),
                      (SkyColor, GroundColor, AmbientIntensity, FogColor, FogStart, FogEnd, ShadowDistance,
                       ShadowHeight))
