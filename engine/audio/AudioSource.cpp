/*
 * Plays a clip through Audio for a node while timing it on its own clock. Play takes a copy of the
 * settings and starts a voice, OnUpdate counts the time until the clip's length is reached, and
 * Stop or disabling ends it early.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

REGISTER_COMPONENT(AudioSource)

namespace {
constexpr float MinPitch = 0.25f;
constexpr float MaxPitch = 4.0f;
} // namespace

void AudioSource::Play() {
    Stop();
    if (!IsActiveAndEnabled() || Clip.empty()) return;
    if (!_clip || _clip->Path() != Clip) _clip = AudioClip::Load(Clip);
    if (_clip->Empty()) return;
    // Fixed for this run, so that changing Pitch or Loop while it sounds does not upset the
    // timing.
    _pitch = std::clamp(Pitch, MinPitch, MaxPitch);
    _looping = Loop;
    _elapsed = 0;
    _playing = true;
    _voice = Audio::Play(_clip, Group, Volume, _pitch, _looping);
}

void AudioSource::Stop() {
    if (!_playing) return;
    _playing = false;
    Audio::Stop(_voice);
    _voice = {};
}

void AudioSource::SetVolume(float volume) {
    Volume = volume;
    if (_playing) Audio::SetVolume(_voice, volume);
}

double AudioSource::Length() const {
    // A clip of 3 s at pitch 1.5 lasts 2 s.
    if (_playing) return _clip->Duration() / static_cast<double>(_pitch);
    if (Clip.empty()) return 0;
    return AudioClip::Load(Clip)->Duration() / static_cast<double>(std::clamp(Pitch, MinPitch, MaxPitch));
}

void AudioSource::OnEnabled() {
    // Before OnStart has run this does nothing, so the first play comes from there.
    if (_awake && PlayOnAwake) Play();
}

void AudioSource::OnStart() {
    _awake = true;
    // Code that played it on the frame it was made has already done the work.
    if (PlayOnAwake && !_playing) Play();
}

void AudioSource::OnUpdate(float) {
    if (!_playing || _looping || Audio::IsPaused()) return;
    // Real time, as the device plays it, whatever the game's time scale.
    _elapsed += static_cast<double>(Time::UnscaledDeltaTime());
    if (_elapsed < Length()) return;
    _playing = false;
    _voice = {};
}

void AudioSource::OnDisabled() { Stop(); }
