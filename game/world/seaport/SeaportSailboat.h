#pragma once
// The trading sailboat of a port order: it sails in from the sea to the quay, waits there while the crane loads it,
// backs away from the quay and sails off over the horizon. Its state drives the boat's and the sailor's animators;
// the seaport reads it to know when the boat lies at the quay (Idle).
//
// Its path is the children of the first child of the map point it was made at: 0 out at sea, 1 the quay, 2 to 4
// backing away, 5 setting off, and the last where it disappears.
//
//     Init data: [std::string row id (unused), Node* map point]
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "game/world/MoveableObject.h"

#include <boost/describe.hpp>

#include <functional>

class SeaportSailboat : public MoveableObject {
public:
    enum class SailboatState { None = 0, Idle = 1, Open = 2, Move = 3, Close = 4 };

    void Init(const InitData& data) override;

    SailboatState State() const { return _state; }
    bool CanLoad() const { return _state == SailboatState::Idle; }

    // Forced, both animators jump to the state of the same name; otherwise they blend there by their "State".
    void SetState(SailboatState state, bool forceAnim = false);
    void PlaySound(SailboatState state);

    // Voyages; each calls moveDone on arrival.
    // Lying at the quay at once.
    void SetIdlePos();
    // From out at sea to the quay.
    void StartMoveToPort(std::function<void()> moveDone);
    // Backing away from the quay.
    void MoveBack(std::function<void()> moveDone);
    // Off over the horizon.
    void Gone(std::function<void()> moveDone);

    const Waypoints& Path() const { return _path; }

    // Template
    Ref<Animator> _animator;
    Ref<Animator> _sailor;
    Ref<ParticleSystem> waveForward;
    Ref<ParticleSystem> waveBackward;
    Ref<ParticleSystem> VFX_music;
    Ref<AudioSource> SFX_sail;
    Ref<AudioSource> SFX_idle;
    Ref<AudioSource> SFX_open;
    Ref<AudioSource> SFX_close;
    Ref<AudioSource> SFX_sailor_in;
    Ref<AudioSource> SFX_sailor_out;

private:
    Waypoints Points(size_t from, size_t to) const;
    static void PlayIf(const Ref<ParticleSystem>& effect);
    static void StopIf(const Ref<ParticleSystem>& effect);
    static void PlayIf(const Ref<AudioSource>& sound);
    static void StopIf(const Ref<AudioSource>& sound);

    SailboatState _state = SailboatState::None;
    Ref<Node> _pathRoot;
    Waypoints _path;

public:
    BOOST_DESCRIBE_CLASS(SeaportSailboat, (MoveableObject),
                         (_animator, _sailor, waveForward, waveBackward, VFX_music, SFX_sail, SFX_idle, SFX_open,
                          SFX_close, SFX_sailor_in, SFX_sailor_out),
                         (), ())
};
