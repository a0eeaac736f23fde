#pragma once
// The little synthesiser behind every sound of the game: a note is a few oscillators with a pitch sweep and vibrato,
// shaped by an envelope and filters, rendered into mono float samples.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Pluck is a plucked string (a delay line excited by noise); it ignores sweeps and vibrato.
enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

struct Oscillator {
    Wave wave = Wave::Sine;
    float level = 1;
    float ratio = 1;  // of the note's frequency
    float detune = 0; // cents
};

// Times in seconds; sustain is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 1;
    float release = 0.05f;
};

struct Instrument {
    std::string name;
    std::vector<Oscillator> oscillators;
    Envelope envelope;
    float pitch = 261.63f; // Hz of an unpitched hit ("x")
    float sweepSemitones = 0;
    float sweepTime = 0;
    float vibratoRate = 0; // Hz
    float vibratoCents = 0;
    float vibratoDelay = 0; // seconds before the vibrato has faded in
    float lowpass = 0;      // Hz; 0 leaves the sound open
    float lowpassTo = 0;    // Hz the cutoff glides to over lowpassTime; 0 keeps it still
    float lowpassTime = 0;
    float resonance = 0.707f;
    float highpass = 0; // Hz; 0 is off
    float gain = 1;
    float pan = 0;  // -1 left to 1 right
    float send = 0; // to the echo
};

struct SynthNote {
    float frequency = 440;
    float gate = 0.1f; // seconds held before the release
    float velocity = 1;
    uint32_t seed = 1; // for noise and plucks
};

class Synth {
public:
    static constexpr int SampleRate = 44100;

    // Samples the note sounds for, release included; silence after the envelope has ended is left out.
    static size_t NoteLength(const Instrument& instrument, float gate);
    // Renders the note into `out`, resized to its length, with the instrument's gain and the note's velocity applied.
    static void RenderNote(const Instrument& instrument, const SynthNote& note, std::vector<float>& out);
    // Whether the seed changes the sound: otherwise equal notes can share one rendering.
    static bool UsesSeed(const Instrument& instrument);

    // Hz of a note name such as "C4", "F#5" or "Bb3"; 0 when the text is not one.
    static float NoteFrequency(std::string_view name);
};
