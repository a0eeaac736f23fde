#pragma once
// A sound written as text: the instruments it uses and the notes they play, rendered to 16-bit samples when it is
// loaded. Effects are `.sfx` files and music loops `.music` files; both read the same way:
//
//     # Coin: two bell notes a fourth apart.         a comment, from a "#" that begins a word
//     volume 0.5                                     the whole sound's level, 0 to 1
//
//     instrument bell                                the lines below, up to the next top-level word, set it up
//         osc sine                                   oscillators, mixed: sine triangle square saw noise pluck
//         osc sine ratio=3 level=0.2 detune=4        ... at a multiple of the note's pitch, detuned in cents
//         env 0.002 0.2 0 0.1                        attack, decay, sustain level, release (seconds)
//         sweep -12 0.3                              the pitch glides by semitones over seconds
//         vibrato 5 12 delay=0.3                     Hz and cents, faded in over the delay
//         lowpass 3000 to=800 time=0.2 q=0.7         Hz, optionally gliding to another cutoff
//         highpass 200                               Hz
//         gain 0.8                                   and pan -1..1, send 0..1 (to the echo)
//         pitch A2                                   the pitch of an unpitched hit, "x"
//
//     note bell B5 0.07                              a note held this long; it starts where the instrument's
//     note bell E6 0.3 vel=0.8                       previous note or play ended, or at=TIME
//     note bell C5+E5+G5 0.5 at=0                    a chord
//
//     pattern rise step=1/8                          a row of steps: a pitch, a chord or "x"; "-" holds the one
//         C5 E5 G5:0.6 - . C6 - -                    before, "." rests, ":0.6" gives a velocity; "|" is ignored
//     play bell rise rise+5*2 at=1                   patterns in turn, moved by +N/-N semitones, repeated *N
//
// Times and lengths are seconds, or beats once `tempo BPM` is given. `length TIME` makes the sound a seamless loop:
// what rings past its end is heard at its start. `echo TIME FEEDBACK lowpass=HZ` adds a soft ping-pong echo that
// instruments send to. Numbers may be written as fractions (1/8).
#include "engine/audio/Synth.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Times in seconds.
struct ScriptNote {
    int instrument = 0;
    double start = 0;
    double gate = 0;
    float frequency = 440;
    float velocity = 1;
    uint32_t seed = 1;
};

struct ScriptEcho {
    double time = 0; // seconds
    float feedback = 0;
    float lowpass = 3000;
};

class SoundScript {
public:
    // `file` names the text in errors. Text with an error gives an empty sound.
    static SoundScript Parse(std::string_view text, std::string_view file);

    // "Sounds/Coin.sfx:12: no wave called 'sinus'"; empty when the text read well.
    const std::string& Error() const { return _error; }
    bool Empty() const { return _notes.empty(); }
    bool Loops() const { return _loop > 0; }
    // Two when anything is panned or echoes.
    int Channels() const;
    // Sample frames of the rendered sound; a loop's is exactly its length.
    size_t FrameCount() const;
    double Duration() const { return static_cast<double>(FrameCount()) / Synth::SampleRate; }

    // Interleaved samples, the same for the same text. The peak stays below -1 dBFS.
    std::vector<int16_t> Render() const;

    const std::vector<Instrument>& Instruments() const { return _instruments; }
    const std::vector<ScriptNote>& Notes() const { return _notes; }
    float Volume() const { return _volume; }
    const ScriptEcho& Echo() const { return _echo; }

private:
    friend class SoundScriptParser;

    size_t EchoFrames() const;
    size_t StartFrame(const ScriptNote& note) const;

    std::vector<Instrument> _instruments;
    std::vector<ScriptNote> _notes;
    float _volume = 1;
    double _loop = 0; // seconds
    ScriptEcho _echo;
    std::string _error;
};
