#include "game/ui/common/AudioComponent.h"

#include "framework/core/ContextProperty.h"

REGISTER_COMPONENT(AudioComponent)

namespace {
// The save's two sound switches, shared with the save schema by their keys.
Quillon::ContextProperty<int32_t>& Switch(AudioType type) {
    static Quillon::ContextProperty<int32_t> music{"BGM"};
    static Quillon::ContextProperty<int32_t> effects{"SFX"};
    return type == AudioType::BGM ? music : effects;
}
} // namespace

void AudioComponent::OnCreated() {
    _audioSource = Ref<AudioSource>(Get<AudioSource>());
    if (!_audioSource) return;
    defaultVolume = _audioSource->Volume;
    Switch(audioType).Subscribe(*this, [this](int32_t on) {
        if (_audioSource) _audioSource->SetVolume(on == 1 ? defaultVolume : 0);
    });
}
