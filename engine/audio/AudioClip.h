#pragma once
// A sound asset: its text read at once, its samples rendered the first time they are asked for. Clips are cached by
// path for the life of the program, so every source of "Sounds/Coin" shares one.
#include "engine/audio/SoundScript.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip {
public:
    // "Sounds/Coin" finds Sounds/Coin.sfx or Sounds/Coin.music. A missing or broken file logs its error once and gives
    // an empty clip.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static std::shared_ptr<const AudioClip> FromText(std::string_view text, std::string_view name);
    // Forgets every clip; the next Load reads its file again.
    static void ClearCache();

    const std::string& Path() const { return _path; }
    bool Empty() const { return _script.Empty(); }
    // Authored as a seamless loop (music).
    bool Loops() const { return _script.Loops(); }
    // Seconds at normal pitch; a loop's single turn.
    double Duration() const { return _script.Duration(); }
    int Channels() const { return _script.Channels(); }
    int SampleRate() const { return Synth::SampleRate; }
    const SoundScript& Script() const { return _script; }

    // Interleaved 16-bit samples, rendered on first use.
    const std::vector<int16_t>& Samples() const;

private:
    AudioClip(std::string path, SoundScript script) : _path(std::move(path)), _script(std::move(script)) {}

    std::string _path;
    SoundScript _script;
    mutable std::vector<int16_t> _samples;
    mutable bool _rendered = false;
};
