/*
 * Runs a particle effect from emission to drawing. Simulate ages the living particles, then walks
 * the emission cycle in spans, and EmitSpan turns each span into Spawn calls for the bursts and
 * the steady rate. Playing and emitting are separate states, so a system can stop emitting while
 * its last particles live on. Size and colour are filled in only when Particles is read, as
 * CollectDraws does. Random values come from _random, which has to be seeded before the first
 * Spawn.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprites.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

REGISTER_COMPONENT(ParticleSystem)

namespace {
constexpr float Pi = 3.14159265358979f;
// A cycle shorter than this would make a looping system spin on the spot.
constexpr float ShortestCycle = 0.05f;

// Advances the caller's state by a fixed step and returns a scrambled copy of it. The state is the
// whole generator: equal states give equal sequences.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Systems without a seed of their own take the next of these, so that effects repeat from run to run.
uint64_t g_nextSeed = 1;

// Reads numbers separated by blanks into out and fails on a word too many or one that is not
// wholly a number, such as "1x". Entries beyond count keep what the caller put there, which serves
// as their default. Empty text succeeds with a count of 0.
bool ReadWords(std::string_view text, float* out, int most, int& count) {
    count = 0;
    text = TrimField(text);
    while (!text.empty()) {
        size_t end = text.find_first_of(" \t");
        std::string_view word = text.substr(0, end);
        if (count == most) return false;
        auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out[count]);
        if (ec != std::errc() || ptr != word.data() + word.size()) return false;
        ++count;
        text = end == std::string_view::npos ? std::string_view() : TrimField(text.substr(end));
    }
    return true;
}
} // namespace

// ---- Fields ------------------------------------------------------------------------------------------------------

bool ParseField(std::string_view text, ParticleBurst& out, FieldContext&) {
    float words[4] = {0, 0, 1, 0};
    int count = 0;
    // "0.5 5" keeps the defaults of one cycle and no interval. One or three words are refused, and
    // out is then left as it was.
    if (!ReadWords(text, words, 4, count) || (count != 2 && count != 4)) return false;
    out.time = std::max(words[0], 0.0f);
    out.count = std::max(static_cast<int>(words[1]), 0);
    out.cycles = std::max(static_cast<int>(words[2]), 1);
    out.interval = std::max(words[3], 0.0f);
    return true;
}

bool ParseField(std::string_view text, LifeCurve& out, FieldContext& context) {
    return ParseKeyframes(text, 1, out.keys, context.error);
}

bool ParseField(std::string_view text, LifeGradient& out, FieldContext& context) {
    return ParseKeyframes(text, 4, out.keys, context.error);
}

float LifeCurve::Evaluate(float life) const {
    return keys.empty() ? 1.0f : SampleKeyframes(keys, life, Interpolation::Linear).x;
}

glm::vec4 LifeGradient::Evaluate(float life) const {
    return keys.empty() ? glm::vec4(1) : SampleKeyframes(keys, life, Interpolation::Linear);
}

// ---- Control -----------------------------------------------------------------------------------------------------

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return GetNode().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Family(withChildren))
        system->StopSelf(clear);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Emit can come before any Play, so the random sequence may still have to be set up.
    if (!_seeded) Reseed();
    for (int i = 0; i < count; ++i)
        Spawn(0);
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    // The system asked counts even while inactive or disabled; the ones below it must be active
    // and enabled.
    for (ParticleSystem* system : Family(withChildren))
        if (system->_playing && (system == this || system->IsActiveAndEnabled())) return true;
    return false;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system != this && !system->IsActiveAndEnabled()) continue;
        if (system->_playing || !system->_particles.empty()) return true;
    }
    return false;
}

void ParticleSystem::PlaySelf() {
    // Keeps OnStart from applying PlayOnAwake over a Play or Stop that was called before the first
    // frame.
    _touched = true;
    // A system still emitting carries on undisturbed. One that has only living particles left
    // begins a new cycle, and those particles stay.
    if (_playing && _emitting) return;
    // A fixed Seed is loaded again on each start; with 0 the sequence is drawn once and runs on
    // across plays.
    if (Seed != 0 || !_seeded) Reseed();
    _playing = true;
    _emitting = true;
    _cycleFresh = true;
    _cycleTime = 0;
    _carry = 0;
    _delayLeft = StartDelay;
}

void ParticleSystem::StopSelf(bool clear) {
    _touched = true;
    _playing = false;
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::OnEnabled() {
    AnimationSystems::Install(GetScene()).Add(*this);
    // Serves later enablings only: _startedOnce is still false at the first one, which is left to
    // OnStart.
    if (_startedOnce && PlayOnAwake) PlaySelf();
}

// Fields are set after the component is made, so playing on awake waits for the first frame.
void ParticleSystem::OnStart() {
    _startedOnce = true;
    if (PlayOnAwake && !_touched) PlaySelf();
}

// An effect on a hidden node is over; shown again, it starts afresh.
void ParticleSystem::OnDisabled() {
    AnimationSystems::Install(GetScene()).Remove(*this);
    _playing = false;
    _emitting = false;
    _particles.clear();
}

// ---- Simulation --------------------------------------------------------------------------------------------------

void ParticleSystem::Simulate(float seconds) {
    const float dt = seconds * SimulationSpeed;
    // Drops zero, negative and NaN steps alike, so a SimulationSpeed of 0 freezes the system.
    if (!(dt > 0)) return;
    // Has to come before emission: new particles are spawned with their share of this step already
    // lived and would otherwise be aged twice.
    Age(dt);
    float left = dt;
    // What the delay does not use up goes to emission: a step of 0.1 with 0.03 of delay left emits
    // for 0.07.
    if (_emitting && _delayLeft > 0) {
        const float waited = std::min(left, _delayLeft);
        _delayLeft -= waited;
        left -= waited;
    }
    const float cycle = std::max(Duration, ShortestCycle);
    // Cuts the step at cycle ends. With a cycle of 5, _cycleTime at 4.9 and 0.3 left, the first
    // pass covers 4.9 to 5 with 0.2 after it, and the second covers 0 to 0.2 of the next cycle.
    while (_emitting && left > 0) {
        const bool ends = left >= cycle - _cycleTime;
        const float span = ends ? cycle - _cycleTime : left;
        // At a cycle's end this takes the exact length rather than a sum, so rounding cannot leave
        // out a burst timed right at the end.
        const float to = ends ? cycle : _cycleTime + span;
        left -= span;
        EmitSpan(_cycleTime, to, left, _cycleFresh);
        _cycleFresh = false;
        _cycleTime = to;
        if (!ends) break;
        if (!Looping) {
            _emitting = false;
            break;
        }
        _cycleTime = 0;
        _cycleFresh = true;
    }
    // Without Looping, playing lasts until the particles are gone, not just until emission ends.
    if (_playing && !_emitting && !Looping && _particles.empty()) _playing = false;
}

void ParticleSystem::Age(float dt) {
    // The dead go first, so that only survivors are moved and every remaining age is below its
    // lifetime.
    std::erase_if(_particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : _particles) {
        // Velocity changes before position, so the move below already uses the new velocity.
        p.velocity += Gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    _unshaded = true;
}

const std::vector<Particle>& ParticleSystem::Particles() const {
    // The flag spares repeated reads between steps the work; Age and Spawn set it again.
    if (_unshaded) {
        for (Particle& p : _particles)
            Shade(p);
        _unshaded = false;
    }
    return _particles;
}

// Emits what falls in a span of the cycle; `after` is the time left in the step beyond it, which the new particles
// have already lived.
void ParticleSystem::EmitSpan(float from, float to, float after, bool entering) {
    for (const ParticleBurst& burst : Bursts) {
        for (int i = 0; i < burst.cycles; ++i) {
            const float at = burst.time + static_cast<float>(i) * burst.interval;
            // A span includes its end but not its start, so a burst on the border of two steps
            // fires once. The start counts only in a fresh cycle, without which a burst at time 0
            // would never fire.
            const bool due = at <= to && (at > from || (entering && at >= from));
            if (!due) continue;
            // The age is the time from the burst to the end of the step: for a span ending at 0.2,
            // a burst at 0.15 and 0.05 after the span, it is 0.1.
            for (int n = 0; n < burst.count; ++n)
                Spawn(to - at + after);
        }
    }
    // Fractions of a particle are kept for later steps. At a rate of 10 and steps of 0.016 each
    // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    _carry += std::max(EmissionRate, 0.0f) * (to - from);
    const int count = static_cast<int>(_carry);
    _carry -= static_cast<float>(count);
    // Spreads the births evenly over the span: three particles in 0.3 seconds get the ages 0, 0.1
    // and 0.2 plus the time after it.
    for (int n = 0; n < count; ++n)
        Spawn(after + (to - from) * static_cast<float>(n) / static_cast<float>(count));
}

void ParticleSystem::Spawn(float age) {
    // At the limit new particles are dropped; living ones are not replaced.
    if (static_cast<int>(_particles.size()) >= MaxParticles) return;
    Particle p;
    // The lower bound keeps the division by lifetime in Shade away from zero.
    p.lifetime = std::max(Pick(Lifetime), 1e-3f);
    if (age >= p.lifetime) return;
    glm::vec3 position(0);
    glm::vec3 direction(0, 1, 0);
    switch (Shape) {
    case EmitterShape::Point:
        direction = RandomDirection();
        break;
    case EmitterShape::Sphere:
        direction = RandomDirection();
        // The cube root fills the ball evenly; a plain random factor would crowd the centre.
        position = direction * Radius * std::cbrt(NextFloat());
        break;
    case EmitterShape::Cone: {
        const float spread = glm::radians(std::clamp(Angle, 0.0f, 180.0f));
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap.
        // The square root for r below does the same for the disc.
        const float cosTheta = 1 - NextFloat() * (1 - std::cos(spread));
        const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        const float phi = NextFloat() * 2 * Pi;
        direction = {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
        const float r = Radius * std::sqrt(NextFloat());
        const float psi = NextFloat() * 2 * Pi;
        position = {r * std::cos(psi), 0, r * std::sin(psi)};
        break;
    }
    case EmitterShape::Box:
        position = (glm::vec3(NextFloat(), NextFloat(), NextFloat()) - 0.5f) * BoxSize;
        break;
    }
    if (Space == ParticleSpace::World) {
        const Node& node = GetNode();
        position = node.TransformPoint(position);
        direction = node.Rotation() * direction;
    }
    p.velocity = direction * Pick(StartSpeed);
    p.startSize = Pick(StartSize);
    p.rotation = Pick(StartRotation);
    p.spin = Pick(Spin);
    if (StartColor.size() >= 2)
        p.startColor = glm::mix(StartColor[0], StartColor[1], NextFloat());
    else if (!StartColor.empty())
        p.startColor = StartColor[0];
    // Born `age` seconds ago, part way through this step.
    p.age = age;
    // Uses the velocity at birth, so it has to precede the change to velocity below. Rising at 2
    // with gravity -10 and an age of 0.1, the particle has moved 0.2 - 0.05 = 0.15.
    p.position = position + p.velocity * age + 0.5f * Gravity * age * age;
    p.velocity += Gravity * age;
    p.rotation += p.spin * age;
    _particles.push_back(p);
    _unshaded = true;
}

void ParticleSystem::Shade(Particle& p) const {
    const float life = p.age / p.lifetime;
    p.size = p.startSize * SizeOverLife.Evaluate(life);
    p.color = p.startColor * ColorOverLife.Evaluate(life);
}

// ---- Random source -----------------------------------------------------------------------------------------------

void ParticleSystem::Reseed() {
    // Drawing from the shared seed also advances it, so the sequence a system gets depends on the
    // order in which systems are first seeded.
    _random = Seed != 0 ? Seed : SplitMix(g_nextSeed);
    _seeded = true;
}

// Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never rounds up
// to 1.
float ParticleSystem::NextFloat() { return static_cast<float>(SplitMix(_random) >> 40) / static_cast<float>(1 << 24); }

// Uses up one random number even when both ends are equal.
float ParticleSystem::Pick(const glm::vec2& range) { return range.x + (range.y - range.x) * NextFloat(); }

// An even height and an even angle around the axis give directions spread evenly over the sphere.
glm::vec3 ParticleSystem::RandomDirection() {
    const float z = 2 * NextFloat() - 1;
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    const float phi = NextFloat() * 2 * Pi;
    return {r * std::cos(phi), z, r * std::sin(phi)};
}

// ---- Drawing -----------------------------------------------------------------------------------------------------

void ParticleSystem::CollectDraws(RenderQueue& queue, const Camera&) {
    // The interface draws those on the screen.
    if (Space != ParticleSpace::World || _particles.empty()) return;
    // Looks the sprite up only when its path has changed; a failed lookup is not repeated until
    // then either.
    if (_spriteFor != Sprite) {
        _sprite = Sprites::Parse(Sprite);
        _spriteFor = Sprite;
    }
    BillboardDraw draw;
    draw.additive = Additive;
    draw.sortOrder = SortOrder;
    if (_sprite) {
        draw.texture = _sprite->texture;
        draw.uv = _sprite->uv;
    }
    for (const Particle& p : Particles()) {
        draw.position = p.position;
        draw.size = glm::vec2(p.size);
        draw.rotation = glm::radians(p.rotation);
        draw.color = p.color;
        queue.AddBillboard(draw);
    }
}
