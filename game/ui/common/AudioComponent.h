#pragma once
// Ties an audio source to the player's switch for its kind: music follows the saved "BGM", effects "SFX". While the
// switch is 1 the source plays at the volume its template gave it, otherwise at 0.
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

enum class AudioType { BGM = 1, SFX = 2 };
BOOST_DESCRIBE_ENUM(AudioType, BGM, SFX)

class AudioComponent final : public Component {
public:
    AudioType audioType = AudioType::SFX;
    float defaultVolume = 0.15f;

    AudioSource* Source() const { return _audioSource.Get(); }

protected:
    void OnCreated() override;

private:
    Ref<AudioSource> _audioSource;
};
BOOST_DESCRIBE_STRUCT(AudioComponent, (Component), (audioType, defaultVolume))
