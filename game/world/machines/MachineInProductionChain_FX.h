#pragma once
// Sits on a machine model's root beside its animator: the particles and sounds of the take, make and finish phases,
// which the model's clips start and stop by event ("Play_Making_FX", "Stop_Making_FX"), and the fill of the input
// and output hoppers, which the machine eases between empty (0) and full (1).
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

#include <string>
#include <unordered_map>

class MachineInProductionChain_FX : public Component, public AnimationEventReceiver {
public:
    // Clip events
    // The particles run at the animator's speed, so that a sped-up machine sprays faster too.
    void Play_Taking_FX() { Play(_taking_VFX, _taking_SFX); }
    void Play_Making_FX() { Play(_making_VFX, _making_SFX); }
    void Play_Finishing_FX() { Play(_finishing_VFX, _finishing_SFX); }
    void Stop_Taking_FX() { Stop(_taking_VFX, _taking_SFX); }
    void Stop_Making_FX() { Stop(_making_VFX, _making_SFX); }
    void Stop_Finishing_FX() { Stop(_finishing_VFX, _finishing_SFX); }
    void OnAnimationEvent(const AnimationEvent& event) override;

    // Hopper fill. A new ease does not stop an older one on the same hopper.
    void UpdateInputGrape(float from, float to, float duration) { EaseFill(_inputGrape, from, to, duration); }
    void UpdateOutputGrape(float from, float to, float duration) { EaseFill(_outputGrape, from, to, duration); }
    static void SetFruit(Node* fruit, float value);
    float InputFill() const { return FillOf(_inputGrape.Get()); }
    float OutputFill() const { return FillOf(_outputGrape.Get()); }

    // Template
    Ref<ParticleSystem> _taking_VFX;
    Ref<ParticleSystem> _making_VFX;
    Ref<ParticleSystem> _finishing_VFX;
    Ref<AudioSource> _taking_SFX;
    Ref<AudioSource> _making_SFX;
    Ref<AudioSource> _finishing_SFX;
    Ref<Node> _inputGrape;
    Ref<Node> _outputGrape;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void Play(const Ref<ParticleSystem>& effect, const Ref<AudioSource>& sound);
    static void Stop(const Ref<ParticleSystem>& effect, const Ref<AudioSource>& sound);
    void EaseFill(const Ref<Node>& fruit, float from, float to, float duration);
    static float FillOf(const Node* fruit);
    void RecordSpeeds(const Ref<ParticleSystem>& effect);

    Ref<Animator> _animator;
    // The authored simulation speed of every particle system of the three effects.
    std::unordered_map<const ParticleSystem*, float> originalAnimSpd;

public:
    BOOST_DESCRIBE_CLASS(MachineInProductionChain_FX, (Component),
                         (_taking_VFX, _making_VFX, _finishing_VFX, _taking_SFX, _making_SFX, _finishing_SFX,
                          _inputGrape, _outputGrape),
                         (), ())
};
