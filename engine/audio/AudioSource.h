#pragma once
// A sound that belongs to a node: it stops when the node is disabled or destroyed. Whether it is playing is kept by
// the frame clock, not the device, so the game behaves the same with sound and in silence:
//
//     <AudioSource Clip="Sounds/Coin" Volume="0.8" Loop="false"/>
//
// With PlayOnAwake (the default) it starts on its first frame, and again each time it is enabled after that.
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class AudioSource : public Component {
public:
    std::string Clip; // an asset path, "Sounds/Coin"
    float Volume = 1;
    // Above 1 is higher and shorter.
    float Pitch = 1;
    bool Loop = false;
    bool PlayOnAwake = true;
    AudioGroup Group = AudioGroup::Sfx;

    // From the start, whether or not it was playing. Does nothing while the component is inactive.
    void Play();
    void Stop();
    // True from Play for the clip's length at the source's pitch, or until stopped when it loops. Time stands still
    // while the game's audio is paused.
    bool IsPlaying() const { return _playing; }
    void SetVolume(float volume);
    // Seconds the clip lasts at the source's pitch; 0 when there is none.
    double Length() const;

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisabled() override;

private:
    std::shared_ptr<const AudioClip> _clip;
    Audio::Voice _voice;
    double _elapsed = 0;
    float _pitch = 1;
    bool _looping = false;
    bool _playing = false;
    bool _awake = false;
};
BOOST_DESCRIBE_STRUCT(AudioSource, (Component), (Clip, Volume, Pitch, Loop, PlayOnAwake, Group))
