/*
 * Turns one note of an instrument into a buffer of mono float samples. Oscillators are added on
 * top of each other in a zeroed buffer, the sum is filtered, and the envelope is applied last, so
 * it also shapes what the filters do at the start and end of the note. The envelope times also fix
 * the buffer's length, so the length query and the renderer build the same sample-based envelope.
 * Nothing is kept between notes except a sine table built on first use, and noise comes from the
 * note's seed, so equal input gives equal samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr float Rate = static_cast<float>(Synth::SampleRate);
// Sweeps, vibrato and filter glides move once per block: smooth to the ear and far cheaper than per sample.
constexpr size_t Block = 32;
constexpr float Pi = std::numbers::pi_v<float>;

// Short enough not to be heard as a fade, long enough that no note starts or ends with a click.
constexpr float MinAttack = 0.001f;
// Both minimums also keep the envelope's divisions by attack and release away from zero.
constexpr float MinRelease = 0.005f;

// The table holds one entry more than this, so interpolating from the last step can read its
// right-hand neighbour without wrapping.
constexpr size_t SineSize = 4096;
const std::array<float, SineSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, SineSize + 1> t{};
        for (size_t i = 0; i <= SineSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / SineSize));
        return t;
    }();
    return table;
}

// Phase in [0, 1].
float Sine(float phase) {
    const auto& table = SineTable();
    float x = phase * static_cast<float>(SineSize);
    // A phase of exactly 1 gives x = 4096; the clamp makes that index 4095 with a fraction of 1,
    // which reads the final entry.
    auto i = std::min(static_cast<size_t>(x), SineSize - 1);
    return table[i] + (table[i + 1] - table[i]) * (x - static_cast<float>(i));
}

// Rounds off the corners of saw and square waves so that high notes do not alias into a buzz.
float PolyBlep(float t, float dt) {
    // Just after the jump the correction runs from -1 to 0, and just before it from 0 to 1. A saw
    // subtracts it, so both sides of its jump from 1 to -1 meet at 0.
    if (t < dt) {
        float x = t / dt;
        return x + x - x * x - 1;
    }
    if (t > 1 - dt) {
        float x = (t - 1) / dt;
        return x * x + x + x + 1;
    }
    return 0;
}

float Wrap(float phase) { return phase - std::floor(phase); }

struct Noise {
    uint32_t state;
    // A xorshift state of zero would stay zero for good, so a zero seed is replaced.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly; dividing by 2^23 and subtracting 1 gives a range
        // from -1 up to, but not including, 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Gives each oscillator of a note its own noise stream; with a shared seed, two noise oscillators
// would add up to one louder copy.
uint32_t MixSeed(uint32_t seed, size_t index) {
    uint32_t h = seed ^ static_cast<uint32_t>(index * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h ? h : 1;
}

// The envelope with its times converted to samples, kept as fractions. Sustain is a level from 0
// to 1.
struct EnvelopeSamples {
    float attack, decay, sustain, release, gate;

    EnvelopeSamples(const Envelope& e, float gateSeconds)
        : attack(std::max(e.attack, MinAttack) * Rate), decay(std::max(e.decay, 0.0f) * Rate),
          sustain(std::clamp(e.sustain, 0.0f, 1.0f)), release(std::max(e.release, MinRelease) * Rate),
          gate(std::max(gateSeconds, 0.0f) * Rate) {}

    // Level at sample i while the note is held. The decay follows a cube: with sustain 0.5,
    // halfway through it gives 0.5 + 0.5 * 0.125 = 0.5625. A zero decay skips that branch, so it
    // never divides by zero.
    float Held(float i) const {
        if (i < attack) return i / attack;
        if (i < attack + decay) {
            float u = 1 - (i - attack) / decay;
            return sustain + (1 - sustain) * u * u * u;
        }
        return sustain;
    }
    // With no sustain the note falls silent at the end of its decay, however long it is held.
    float End() const {
        if (sustain <= 0 && gate >= attack + decay) return attack + decay;
        return gate + release;
    }
};

// A two-pole state-variable low-pass, stable at any cutoff.
struct LowPass {
    float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0;
    void Tune(float cutoff, float resonance) {
        // The tangent below grows without bound towards half the sample rate, so the cutoff is
        // held at 0.45 of the rate.
        cutoff = std::clamp(cutoff, 10.0f, Rate * 0.45f);
        float g = std::tan(Pi * cutoff / Rate);
        float k = 1 / std::max(resonance, 0.1f);
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
};

// A one-pole filter that passes changes and lets a constant level die away. The cutoff must be
// above zero, which Filter checks before building one.
struct HighPass {
    float a = 0, x1 = 0, y1 = 0;
    explicit HighPass(float cutoff) {
        float rc = 1 / (2 * Pi * cutoff);
        a = rc / (rc + 1 / Rate);
    }
    float Process(float x) {
        y1 = a * (y1 + x - x1);
        x1 = x;
        return y1;
    }
};

// Frequency multiplier at t seconds into the note. A sweep of -12 over 0.3 s gives -6 semitones,
// about 0.707, at 0.15 s, then stays at 0.5 from 0.3 s on. The vibrato delay fades in its depth,
// not its speed.
float PitchFactor(const Instrument& in, float t) {
    float semitones = 0;
    if (in.sweepTime > 0) semitones += in.sweepSemitones * std::min(t / in.sweepTime, 1.0f);
    if (in.vibratoRate > 0 && in.vibratoCents != 0) {
        float fade = in.vibratoDelay > 0 ? std::min(t / in.vibratoDelay, 1.0f) : 1.0f;
        semitones += in.vibratoCents / 100 * fade * Sine(Wrap(in.vibratoRate * t));
    }
    return semitones == 0 ? 1.0f : std::exp2(semitones / 12);
}

float CutoffAt(const Instrument& in, float t) {
    if (in.lowpassTo <= 0 || in.lowpassTime <= 0) return in.lowpass;
    float u = std::min(t / in.lowpassTime, 1.0f);
    // The glide is even in pitch rather than in Hz: from 3000 to 800, the halfway point is about
    // 1549, not 1900.
    return in.lowpass * std::pow(in.lowpassTo / in.lowpass, u);
}

// Each wave has its own loop: a branch per sample would cost more than the wave itself.
void AddPeriodic(const Instrument& in, const Oscillator& osc, float frequency, float* out, size_t count) {
    const float base = frequency * osc.ratio * std::exp2(osc.detune / 1200);
    const float level = osc.level;
    const float* sine = SineTable().data();
    const auto size = static_cast<float>(SineSize);
    float phase = 0;
    for (size_t start = 0; start < count; start += Block) {
        const size_t end = std::min(start + Block, count);
        // A step of at most half a cycle lets a single subtraction bring the phase back below 1.
        // The sine loop depends on that, as it indexes the table without a clamp.
        const float dt = std::min(base * PitchFactor(in, static_cast<float>(start) / Rate) / Rate, 0.5f);
        switch (osc.wave) {
        case Wave::Sine:
            for (size_t i = start; i < end; ++i) {
                float x = phase * size;
                auto k = static_cast<size_t>(x);
                out[i] += level * (sine[k] + (sine[k + 1] - sine[k]) * (x - static_cast<float>(k)));
                phase += dt;
                if (phase >= 1) phase -= 1;
            }
            break;
        case Wave::Triangle:
            for (size_t i = start; i < end; ++i) {
                // The three-quarter shift makes the triangle start at 0 and rise, in step with the
                // sine.
                float p = phase + 0.75f;
                if (p >= 1) p -= 1;
                out[i] += level * (4 * (p < 0.5f ? 0.5f - p : p - 0.5f) - 1);
                phase += dt;
                if (phase >= 1) phase -= 1;
            }
            break;
        case Wave::Saw:
            for (size_t i = start; i < end; ++i) {
                out[i] += level * (2 * phase - 1 - PolyBlep(phase, dt));
                phase += dt;
                if (phase >= 1) phase -= 1;
            }
            break;
        case Wave::Square:
            for (size_t i = start; i < end; ++i) {
                // The square also jumps halfway through its cycle. This phase, half a cycle away,
                // places the second correction on that falling edge, with the opposite sign.
                float half = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
                out[i] += level * ((phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(half, dt));
                phase += dt;
                if (phase >= 1) phase -= 1;
            }
            break;
        default:
            break;
        }
    }
}

void AddNoise(const Oscillator& osc, uint32_t seed, float* out, size_t count) {
    Noise noise(seed);
    for (size_t i = 0; i < count; ++i)
        out[i] += osc.level * noise.Next();
}

// Karplus-Strong: a delay line one period long, filled with noise, that loses its highs each time round.
void AddPluck(const Oscillator& osc, float frequency, uint32_t seed, float* out, size_t count) {
    const float period = std::clamp(Rate / (frequency * osc.ratio * std::exp2(osc.detune / 1200)), 2.0f, 4000.0f);
    const auto size = static_cast<size_t>(period) + 3;
    std::vector<float> line(size);
    Noise noise(seed);
    float soft = 0;
    for (auto& v : line) {
        soft += 0.5f * (noise.Next() - soft); // a softer strike than raw noise
        v = soft;
    }
    // Averaging each sample with the previous one delays the loop by another half sample, so the
    // read distance is shortened by that much to keep the note in tune.
    const float delay = period - 0.5f;
    const float loss = 0.996f;
    size_t write = 0;
    float previous = 0;
    for (size_t i = 0; i < count; ++i) {
        // The read point usually falls between two samples, so it is interpolated; rounding to
        // whole samples would put high notes audibly off pitch.
        float read = static_cast<float>(write) - delay;
        if (read < 0) read += static_cast<float>(size);
        auto r0 = static_cast<size_t>(read);
        float frac = read - static_cast<float>(r0);
        size_t r1 = r0 + 1 == size ? 0 : r0 + 1;
        float s = line[r0] + (line[r1] - line[r0]) * frac;
        out[i] += osc.level * s;
        // The average damps highs faster than lows, and the loss factor makes even the lowest part
        // fade on each trip round the line.
        line[write] = loss * 0.5f * (s + previous);
        previous = s;
        if (++write == size) write = 0;
    }
}

void Filter(const Instrument& in, float* out, size_t count) {
    if (in.lowpass > 0) {
        LowPass lp;
        for (size_t start = 0; start < count; start += Block) {
            const size_t end = std::min(start + Block, count);
            lp.Tune(CutoffAt(in, static_cast<float>(start) / Rate), in.resonance);
            // The filter state carries over from block to block while only the coefficients
            // change, so a gliding cutoff does not restart the filter.
            float ic1 = lp.ic1, ic2 = lp.ic2;
            const float a1 = lp.a1, a2 = lp.a2, a3 = lp.a3;
            for (size_t i = start; i < end; ++i) {
                float v3 = out[i] - ic2;
                float v1 = a1 * ic1 + a2 * v3;
                float v2 = ic2 + a2 * ic1 + a3 * v3;
                ic1 = 2 * v1 - ic1;
                ic2 = 2 * v2 - ic2;
                out[i] = v2;
            }
            lp.ic1 = ic1;
            lp.ic2 = ic2;
        }
    }
    if (in.highpass > 0) {
        HighPass hp(in.highpass);
        for (size_t i = 0; i < count; ++i)
            out[i] = hp.Process(out[i]);
    }
}

// The envelope a segment at a time, with the note's gain folded in.
void Shape(const EnvelopeSamples& e, float gain, float* out, size_t count) {
    // A gate shorter than the attack cuts the rise short, and the release then starts from the
    // level reached: half the attack gives 0.5.
    const auto attackEnd = std::min(count, static_cast<size_t>(std::min(e.attack, e.gate)));
    size_t i = 0;
    for (; i < attackEnd; ++i)
        out[i] *= gain * static_cast<float>(i) / e.attack;
    const auto held = std::min(count, static_cast<size_t>(e.gate));
    for (; i < held; ++i)
        out[i] *= gain * e.Held(static_cast<float>(i));
    const float from = e.Held(e.gate);
    for (; i < count; ++i) {
        // The buffer length is rounded and can reach just past the release, where u turns
        // negative; those samples are set to 0, since the cube would flip their sign.
        float u = 1 - (static_cast<float>(i) - e.gate) / e.release;
        out[i] *= u <= 0 ? 0 : gain * from * u * u * u;
    }
}
} // namespace

size_t Synth::NoteLength(const Instrument& instrument, float gate) {
    return static_cast<size_t>(std::lround(EnvelopeSamples(instrument.envelope, gate).End()));
}

// True when the seed changes the samples; for the other waves, notes that differ only in seed
// render alike.
bool Synth::UsesSeed(const Instrument& instrument) {
    return std::any_of(instrument.oscillators.begin(), instrument.oscillators.end(),
                       [](const Oscillator& o) { return o.wave == Wave::Noise || o.wave == Wave::Pluck; });
}

void Synth::RenderNote(const Instrument& instrument, const SynthNote& note, std::vector<float>& out) {
    const size_t count = NoteLength(instrument, note.gate);
    out.assign(count, 0.0f);
    if (count == 0) return;
    for (size_t k = 0; k < instrument.oscillators.size(); ++k) {
        const Oscillator& osc = instrument.oscillators[k];
        switch (osc.wave) {
        case Wave::Noise:
            AddNoise(osc, MixSeed(note.seed, k), out.data(), count);
            break;
        case Wave::Pluck:
            AddPluck(osc, note.frequency, MixSeed(note.seed, k), out.data(), count);
            break;
        default:
            AddPeriodic(instrument, osc, note.frequency, out.data(), count);
            break;
        }
    }
    Filter(instrument, out.data(), count);
    Shape(EnvelopeSamples(instrument.envelope, note.gate), instrument.gain * note.velocity, out.data(), count);
}

// Reads a letter from A to G, an optional # or b, an optional minus and exactly one octave digit;
// anything else gives 0. A4 becomes (4 + 1) * 12 + 9 = 69, which is 440 Hz.
float Synth::NoteFrequency(std::string_view name) {
    static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = Steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    bool negative = i < name.size() && name[i] == '-';
    if (negative) ++i;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0;
    int octave = (name[i] - '0') * (negative ? -1 : 1);
    int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}
