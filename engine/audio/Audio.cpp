/*
 * Keeps one sound state for the whole game and drives SDL_mixer from it. A clip goes through
 * ChunkFor, which converts it to the device's format once per pitch and caches the result; Play
 * then puts it on a free effects channel, and StartMusic on the reserved one. A voice's volume is
 * its own level times its group's, while the music track's level sits on its chunk so that fades
 * can drive the channel. Nothing is heard before Init, but settings and a track asked for earlier
 * are kept and take effect then.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {
constexpr int ChannelCount = 24;
constexpr int MusicChannel = 0; // reserved: effects never take it
constexpr int MusicFadeInMs = 1200;
constexpr int MusicFadeOutMs = 800;

// A clip converted to the device's format at one pitch. The mixer reads the bytes while it plays.
struct Chunk {
    // Keeps the clip alive as long as the chunk: the mixer may be reading its samples directly,
    // and the cache key is its address, which must not pass to another clip.
    std::shared_ptr<const AudioClip> clip;
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
};

struct ChannelState {
    uint32_t serial = 0;
    AudioGroup group = AudioGroup::Sfx;
    float volume = 1;
};

struct State {
    bool device = false;
    bool paused = false;
    bool soundOn = true;
    bool musicOn = true;
    float soundVolume = 1;
    float musicVolume = 1;
    std::string music;
    bool musicLoop = true;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    uint32_t serial = 0;
    ChannelState voices[ChannelCount];
    // Pitches are kept to steps of ten cents, so that a randomised pitch makes only a few conversions.
    std::map<std::pair<const AudioClip*, int>, Chunk> chunks;
};

State s;
bool s_warned = false;

void WarnSilent(const char* what) {
    if (s_warned) return;
    s_warned = true;
    Log::Warn("No sound: {} ({}). The game runs silently.", what, SDL_GetError());
}

int MixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

float GroupGain(AudioGroup group) {
    if (group == AudioGroup::Music) return s.musicOn ? s.musicVolume : 0;
    return s.soundOn ? s.soundVolume : 0;
}

void ApplyVolume(int channel) {
    Mix_Volume(channel, MixVolume(s.voices[channel].volume * GroupGain(s.voices[channel].group)));
}

// Carries a changed setting to what is already sounding. The channel loop leaves out the music
// channel, whose volume belongs to the fades; the track's level goes on its chunk instead.
void ApplyVolumes() {
    if (!s.device) return;
    for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel)
        ApplyVolume(channel);
    for (auto& [key, chunk] : s.chunks)
        if (chunk.clip->Path() == s.music) Mix_VolumeChunk(chunk.chunk, MixVolume(GroupGain(AudioGroup::Music)));
}

// Returns null when there is no device or nothing to play, or when the format cannot be converted.
// The pointer stays good until Shutdown, since a map does not move its entries.
Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    if (!s.device || !clip || clip->Empty()) return nullptr;
    // An octave is 1200 cents, so 120 steps of ten. A pitch of 1.5 gives 120 * 0.585 = 70.2,
    // rounded to 70 steps or 700 cents, and the rate below is then raised by 1.498 rather than
    // 1.5.
    const int cents = 10 * static_cast<int>(std::lround(120 * std::log2(std::clamp(pitch, 0.25f, 4.0f))));
    auto key = std::make_pair(clip.get(), cents);
    if (auto it = s.chunks.find(key); it != s.chunks.end()) return &it->second;

    const auto& samples = clip->Samples();
    const int bytes = static_cast<int>(samples.size() * sizeof(int16_t));
    // Playing faster is converting from a higher rate.
    const int rate = static_cast<int>(std::lround(clip->SampleRate() * std::exp2(cents / 1200.0)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), rate, s.format,
                          static_cast<Uint8>(s.channels), s.frequency) < 0) {
        Log::Error("Cannot convert {} for the audio device: {}", clip->Path(), SDL_GetError());
        return nullptr;
    }
    Chunk& chunk = s.chunks[key];
    chunk.clip = clip;
    if (cvt.needed) {
        chunk.bytes.resize(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
        std::memcpy(chunk.bytes.data(), samples.data(), static_cast<size_t>(bytes));
        cvt.buf = chunk.bytes.data();
        cvt.len = bytes;
        SDL_ConvertAudio(&cvt);
        chunk.bytes.resize(static_cast<size_t>(cvt.len_cvt));
        // The mixer keeps this pointer and does not own the memory, so bytes must not be resized
        // again once the chunk exists.
        chunk.chunk = Mix_QuickLoad_RAW(chunk.bytes.data(), static_cast<Uint32>(chunk.bytes.size()));
    } else {
        // Already in the device's format (the music, usually): the mixer reads the clip's own samples, which it
        // never writes to.
        auto* raw = const_cast<Uint8*>(reinterpret_cast<const Uint8*>(samples.data()));
        chunk.chunk = Mix_QuickLoad_RAW(raw, static_cast<Uint32>(bytes));
    }
    return &chunk;
}

// The mixer takes a free effects channel, which is given its volume before it starts.
int FreeChannel() {
    for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

// A default voice has channel -1 and fails at once. If channel 3 was handed out as serial 7 and
// has since been given to serial 8, the old handle no longer matches and cannot stop the new
// sound.
bool IsCurrent(Audio::Voice voice) {
    return s.device && voice.channel > MusicChannel && voice.channel < ChannelCount &&
           s.voices[voice.channel].serial == voice.serial && Mix_Playing(voice.channel);
}

void StartMusic() {
    if (!s.device || !s.musicOn || s.music.empty()) return;
    Chunk* chunk = ChunkFor(AudioClip::Load(s.music), 1);
    if (!chunk) return;
    Mix_HaltChannel(MusicChannel);
    // The fade-in rises to the volume the channel has now, so that is set to full and the setting
    // goes on the chunk.
    Mix_Volume(MusicChannel, MIX_MAX_VOLUME);
    Mix_VolumeChunk(chunk->chunk, MixVolume(GroupGain(AudioGroup::Music)));
    Mix_FadeInChannel(MusicChannel, chunk->chunk, s.musicLoop ? -1 : 0, MusicFadeInMs);
    if (s.paused) Mix_Pause(MusicChannel);
}
} // namespace

bool Audio::Init() {
    if (s.device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnSilent("the audio system did not start");
        return false;
    }
    if (Mix_OpenAudio(Synth::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        WarnSilent("no audio device could be opened");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_QuerySpec(&s.frequency, &s.format, &s.channels);
    Mix_AllocateChannels(ChannelCount);
    Mix_ReserveChannels(MusicChannel + 1);
    s.device = true;
    Log::Info("Audio: {} at {} Hz, {} channels", SDL_GetCurrentAudioDriver(), s.frequency, s.channels);
    if (s.paused) Mix_Pause(-1);
    StartMusic();
    return true;
}

void Audio::Shutdown() {
    if (s.device) {
        // The order matters: channels fall silent before their chunks are freed, and the chunks go
        // before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [key, chunk] : s.chunks)
            Mix_FreeChunk(chunk.chunk);
        s.chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s = State{};
}

bool Audio::HasDevice() { return s.device; }

void Audio::PlayOneShot(std::string_view clip, float volume, float pitch) {
    // Loaded even in silence, so that a wrong name shows in the log wherever the game runs.
    auto loaded = AudioClip::Load(clip);
    if (!s.soundOn || s.paused) return;
    Play(loaded, AudioGroup::Sfx, volume, pitch, false);
}

void Audio::Preload(std::string_view clip) { ChunkFor(AudioClip::Load(clip), 1); }

void Audio::PlayMusic(std::string_view path, bool loop) {
    if (s.music == path && s.musicLoop == loop && (!s.device || Mix_Playing(MusicChannel))) return;
    s.music = std::string(path);
    s.musicLoop = loop;
    AudioClip::Load(path);
    StartMusic();
}

void Audio::StopMusic() {
    // Forgotten before the fade-out ends, so asking for the same track meanwhile starts it afresh.
    s.music.clear();
    if (s.device) Mix_FadeOutChannel(MusicChannel, MusicFadeOutMs);
}

const std::string& Audio::CurrentMusic() { return s.music; }

void Audio::SetMusicVolume(float volume) {
    s.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float Audio::MusicVolume() { return s.musicVolume; }

void Audio::SetSoundEnabled(bool enabled) {
    s.soundOn = enabled;
    ApplyVolumes();
}

bool Audio::SoundEnabled() { return s.soundOn; }

// Switching off halts the channel and keeps only the track's name, so switching on again starts it
// from the beginning.
void Audio::SetMusicEnabled(bool enabled) {
    if (s.musicOn == enabled) return;
    s.musicOn = enabled;
    ApplyVolumes();
    if (!s.device) return;
    if (enabled)
        StartMusic();
    else
        Mix_HaltChannel(MusicChannel);
}

bool Audio::MusicEnabled() { return s.musicOn; }

void Audio::SetSoundVolume(float volume) {
    s.soundVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float Audio::SoundVolume() { return s.soundVolume; }

void Audio::Pause(bool paused) {
    if (s.paused == paused) return;
    s.paused = paused;
    if (!s.device) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool Audio::IsPaused() { return s.paused; }

Audio::Voice Audio::Play(const std::shared_ptr<const AudioClip>& clip, AudioGroup group, float volume, float pitch,
                         bool loop) {
    Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return {};
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Debug("Every audio channel is busy; {} is not played", clip->Path());
        return {};
    }
    // Serial and volume are in place before the channel starts, so the first samples already have
    // the right level. The volume is stored unclamped: 2 with a group at 0.4 still plays at 0.8.
    s.voices[channel] = {++s.serial, group, volume};
    ApplyVolume(channel);
    Mix_PlayChannel(channel, chunk->chunk, loop ? -1 : 0);
    // Pause reached only the channels playing at that moment, so one started later is held here.
    if (s.paused) Mix_Pause(channel);
    return {channel, s.serial};
}

void Audio::Stop(Voice voice) {
    if (IsCurrent(voice)) Mix_HaltChannel(voice.channel);
}

void Audio::SetVolume(Voice voice, float volume) {
    if (!IsCurrent(voice)) return;
    s.voices[voice.channel].volume = volume;
    ApplyVolume(voice.channel);
}
