/*
 * Plays the particle and sound pairs that a machine model's clips call for by event name, and
 * fills its hoppers. The speeds recorded at start are the base for each later play, which scales
 * them by the animator's current speed. Hopper fills go through one shader value, set to empty at
 * start and then moved by a linear tween.
 */
#include "game/world/machines/MachineInProductionChain_FX.h"

#include "engine/animation/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(MachineInProductionChain_FX)

void MachineInProductionChain_FX::OnCreated() {
    _animator = GetNode().GetComponent<Animator>();
    originalAnimSpd.clear();
}

// Speeds are recorded before the first play, because Play overwrites SimulationSpeed on the same
// systems.
void MachineInProductionChain_FX::OnStart() {
    RecordSpeeds(_taking_VFX);
    RecordSpeeds(_making_VFX);
    RecordSpeeds(_finishing_VFX);
    SetFruit(_inputGrape.Get(), 0);
    SetFruit(_outputGrape.Get(), 0);
}

void MachineInProductionChain_FX::RecordSpeeds(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    for (ParticleSystem* system : effect->GetNode().GetComponentsInChildren<ParticleSystem>(true))
        originalAnimSpd.insert_or_assign(system, system->SimulationSpeed);
}

void MachineInProductionChain_FX::OnAnimationEvent(const AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == "Play_Taking_FX")
        Play_Taking_FX();
    else if (name == "Play_Making_FX")
        Play_Making_FX();
    else if (name == "Play_Finishing_FX")
        Play_Finishing_FX();
    else if (name == "Stop_Taking_FX")
        Stop_Taking_FX();
    else if (name == "Stop_Making_FX")
        Stop_Making_FX();
    else if (name == "Stop_Finishing_FX")
        Stop_Finishing_FX();
}

// Speed is worked out from the recorded value, not the current one, so repeated plays do not
// compound: a system authored at 1.5 under an animator at 2 runs at 3 each time. A system without
// a record counts as 1. With no effect set, the sound stays silent too.
void MachineInProductionChain_FX::Play(const Ref<ParticleSystem>& effect, const Ref<AudioSource>& sound) {
    if (!effect) return;
    const float speed = _animator ? _animator->Speed : 1.0f;
    for (ParticleSystem* system : effect->GetNode().GetComponentsInChildren<ParticleSystem>(true)) {
        auto authored = originalAnimSpd.find(system);
        system->SimulationSpeed = speed * (authored == originalAnimSpd.end() ? 1.0f : authored->second);
    }
    if (!effect->IsPlaying()) effect->Play(true);
    if (sound && !sound->IsPlaying()) sound->Play();
}

void MachineInProductionChain_FX::Stop(const Ref<ParticleSystem>& effect, const Ref<AudioSource>& sound) {
    if (effect) effect->Stop(true);
    if (sound) sound->Stop();
}

void MachineInProductionChain_FX::SetFruit(Node* fruit, float value) {
    if (auto* renderer = fruit ? fruit->GetComponent<MeshRenderer>() : nullptr) renderer->SetFloat("_Anim", value);
}

float MachineInProductionChain_FX::FillOf(const Node* fruit) {
    auto* renderer = fruit ? fruit->GetComponent<MeshRenderer>() : nullptr;
    return renderer ? renderer->Fill : 0.0f;
}

void MachineInProductionChain_FX::EaseFill(const Ref<Node>& fruit, float from, float to, float duration) {
    if (!fruit) return;
    auto* renderer = fruit->GetComponent<MeshRenderer>();
    if (!renderer) return;
    // The tween callback runs after this call has returned, so it holds its own Ref.
    Ref<Node> target = fruit;
    Tweens::FromTo([target](float value) { SetFruit(target.Get(), value); }, from, to, duration)
        ->SetEase(::Ease::Linear)
        .SetTarget(*renderer);
}
