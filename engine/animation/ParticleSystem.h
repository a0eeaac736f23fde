#pragma once
// Sprites that are born, move and fade: steam over a boiler, sparks off a press, coins bursting from a button. A system
// simulates in the frame's particle stage, drawn or not, with a random source of its own so that effects never
// disturb the game's sequence.
//
//     <ParticleSystem Shape="Cone" Angle="15" EmissionRate="12" Lifetime="1 1.6" StartSpeed="0.6 1"
//                     StartSize="0.3 0.5" ColorOverLife="0: #FFFFFFFF; 1: #FFFFFF00" SizeOverLife="0: 0.5; 1: 1.5"
//                     Gravity="0 0.3 0" Sprite="Sprites/FX/Puff"/>
//
// In the world, particles are born at the node's pose and then move freely, in world units; the renderer draws them
// as camera-facing quads. On the screen they stay with their emitter: positions are relative to the emitter's pivot,
// in canvas units with y up, and the interface draws them. Ranges ("1 1.6") pick a value within them per particle.
#include "engine/animation/AnimationClip.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ParticleSpace { World, Screen };
BOOST_DESCRIBE_ENUM(ParticleSpace, World, Screen)

// Point and Sphere throw particles every way; a cone throws them up its axis (the node's +Y) within Angle of it, from
// a disc of Radius; a box lets them rise (+Y) from anywhere inside it.
enum class EmitterShape { Point, Sphere, Cone, Box };
BOOST_DESCRIBE_ENUM(EmitterShape, Point, Sphere, Cone, Box)

struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float size = 1;
    // Degrees about the view axis, counter-clockwise.
    float rotation = 0;
    // Degrees a second.
    float spin = 0;
    glm::vec4 color{1};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    glm::vec4 startColor{1};
};

// "time count", or "time count cycles interval" for a burst that repeats: Bursts="0 20; 0.5 5 3 0.1".
struct ParticleBurst {
    float time = 0;
    int count = 0;
    int cycles = 1;
    float interval = 0;
};
bool ParseField(std::string_view text, ParticleBurst& out, FieldContext& context);

// A factor over a particle's life, 0..1: "0: 0.5; 1: 1.5". Empty is 1 throughout.
struct LifeCurve {
    std::vector<Keyframe> keys;
    float Evaluate(float life) const;
};
// A colour factor over a particle's life: "0: #FFFFFFFF; 1: #FFFFFF00". Empty is white throughout.
struct LifeGradient {
    std::vector<Keyframe> keys;
    glm::vec4 Evaluate(float life) const;
};
bool ParseField(std::string_view text, LifeCurve& out, FieldContext& context);
bool ParseField(std::string_view text, LifeGradient& out, FieldContext& context);

class ParticleSystem : public Component, public Drawable3D {
public:
    // Playing
    bool PlayOnAwake = true;
    bool Looping = true;
    // Seconds of one emission cycle; bursts are timed within it.
    float Duration = 5;
    float StartDelay = 0;
    float SimulationSpeed = 1;
    bool UnscaledTime = false;
    int MaxParticles = 200;
    ParticleSpace Space = ParticleSpace::World;
    // 0 gives the system a sequence of its own; any other value replays the same effect on every Play.
    uint32_t Seed = 0;

    // Emission
    // Particles a second.
    float EmissionRate = 10;
    std::vector<ParticleBurst> Bursts;
    EmitterShape Shape = EmitterShape::Cone;
    float Radius = 0.1f;
    // Degrees from the cone's axis.
    float Angle = 25;
    glm::vec3 BoxSize{1};

    // Particles
    glm::vec2 Lifetime{1, 1};
    glm::vec2 StartSpeed{1, 1};
    glm::vec2 StartSize{0.2f, 0.2f};
    glm::vec2 StartRotation{0, 0};
    glm::vec2 Spin{0, 0};
    // One colour, or two to mix between at random.
    std::vector<glm::vec4> StartColor{glm::vec4(1)};
    LifeGradient ColorOverLife;
    LifeCurve SizeOverLife;
    glm::vec3 Gravity{0};
    // An asset path, "Sprites/FX/Puff" or "Sprites/FX:Puff"; empty draws plain squares.
    std::string Sprite;
    bool Additive = false;
    int SortOrder = 0;

    // Control. With children, every particle system below this node too, inactive ones included.
    // Starts a cycle unless one is emitting.
    void Play(bool withChildren = true);
    // Stops emitting; what is out lives on unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits now, playing or not.
    void Emit(int count);

    // State. With children, of the active and enabled systems below too.
    // From Play to Stop; without Looping, until the cycle is over and its last particle has died.
    bool IsPlaying(bool withChildren = true) const;
    bool IsEmitting() const { return _emitting; }
    // Playing, or with particles still out.
    bool IsAlive(bool withChildren = true) const;
    const std::vector<Particle>& Particles() const;

    // Runs the system on by seconds (times SimulationSpeed). The particle stage calls it every frame.
    void Simulate(float seconds);

    void CollectDraws(RenderQueue& queue, const Camera& camera) override;

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void PlaySelf();
    void StopSelf(bool clear);
    void Age(float dt);
    void EmitSpan(float from, float to, float after, bool entering);
    void Spawn(float age);
    void Shade(Particle& particle) const;
    void Reseed();
    float NextFloat();
    float Pick(const glm::vec2& range);
    glm::vec3 RandomDirection();

    // Sizes and colours follow from each particle's age; they are worked out when the particles are looked at, which
    // a system off the screen or away from the drawing never is.
    mutable std::vector<Particle> _particles;
    mutable bool _unshaded = false;
    bool _playing = false;
    bool _emitting = false;
    bool _touched = false;
    bool _startedOnce = false;
    bool _seeded = false;
    // The start of the cycle has not been emitted yet.
    bool _cycleFresh = true;
    float _delayLeft = 0;
    float _cycleTime = 0;
    float _carry = 0;
    uint64_t _random = 0;
    std::shared_ptr<::Sprite> _sprite;
    std::string _spriteFor;
};
BOOST_DESCRIBE_STRUCT(ParticleSystem, (Component),
                      (PlayOnAwake, Looping, Duration, StartDelay, SimulationSpeed, UnscaledTime, MaxParticles, Space,
                       Seed, EmissionRate, Bursts, Shape, Radius, Angle, BoxSize, Lifetime, StartSpeed, StartSize,
                       StartRotation, Spin, StartColor, ColorOverLife, SizeOverLife, Gravity, Sprite, Additive,
                       SortOrder))
