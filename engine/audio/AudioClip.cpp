/*
 * Turns asset paths or raw text into shared clips and renders their samples on demand. Load looks
 * in one cache first, then reads and parses the file, and stores whatever came of it; Samples runs
 * the parsed script the first time and keeps the result.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

#include <map>

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}

SoundScript ReadScript(std::string_view text, std::string_view name) {
    SoundScript script = SoundScript::Parse(text, name);
    if (!script.Error().empty()) Log::Error("{}", script.Error());
    return script;
}
} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    SoundScript script;
    auto file = Assets::Find(path, {".sfx", ".music"});
    auto text = file ? Assets::ReadFile(*file) : std::nullopt;
    if (text)
        script = ReadScript(*text, std::string(path) + file->extension().string());
    else
        Log::Error("No sound at {}: neither {}.sfx nor {}.music is in the assets", path, path, path);
    // A failed read still makes a clip and is cached, so a missing file is searched for and logged
    // once.
    std::shared_ptr<const AudioClip> clip(new AudioClip(std::string(path), std::move(script)));
    cache.emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromText(std::string_view text, std::string_view name) {
    return std::shared_ptr<const AudioClip>(new AudioClip(std::string(name), ReadScript(text, name)));
}

void AudioClip::ClearCache() { Cache().clear(); }

// Later calls return the same vector unchanged, so the mixer can hold a pointer into it.
const std::vector<int16_t>& AudioClip::Samples() const {
    if (!_rendered) {
        _samples = _script.Render();
        _rendered = true;
    }
    return _samples;
}
