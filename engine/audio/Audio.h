#pragma once
// The game's sound: effects, the voices of audio sources and one music track, mixed by SDL_mixer. Without an audio
// device the game runs silently: every call still succeeds and the settings are still kept.
#include "engine/audio/AudioClip.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Which settings a sound answers to: the sound switch and volume, or the music's.
enum class AudioGroup { Sfx, Music };
BOOST_DESCRIBE_ENUM(AudioGroup, Sfx, Music)

class Audio {
public:
    // Opens the device. A failure is warned about once; the game then runs silently. True when a device is open.
    static bool Init();
    // Stops everything, closes the device and forgets the settings. The host calls it before the program ends, while
    // the clips the mixer reads are still alive.
    static void Shutdown();
    static bool HasDevice();

    // Effects. A one-shot is skipped while the sound is switched off or the game is paused.
    static void PlayOneShot(std::string_view clip, float volume = 1, float pitch = 1);
    // Renders a clip ahead of its first use, so that it starts without a hitch.
    static void Preload(std::string_view clip);

    // Music: one track at a time, faded in and out. The track is remembered while the music is switched off.
    static void PlayMusic(std::string_view path, bool loop = true);
    static void StopMusic();
    static const std::string& CurrentMusic();
    static void SetMusicVolume(float volume);
    static float MusicVolume();

    // The settings screen's switches.
    static void SetSoundEnabled(bool enabled);
    static bool SoundEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetSoundVolume(float volume);
    static float SoundVolume();

    // For the host on focus loss: everything holds and later carries on where it was.
    static void Pause(bool paused);
    static bool IsPaused();

    // A playing clip, for AudioSource. The handle goes stale harmlessly when its sound ends.
    struct Voice {
        int channel = -1;
        uint32_t serial = 0;
    };
    // Without a device the voice is empty. A voice of a switched-off group plays muted, to be heard when switched on.
    static Voice Play(const std::shared_ptr<const AudioClip>& clip, AudioGroup group, float volume, float pitch,
                      bool loop);
    static void Stop(Voice voice);
    static void SetVolume(Voice voice, float volume);
};
