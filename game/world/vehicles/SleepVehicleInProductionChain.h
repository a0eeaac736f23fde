#pragma once
// A chain vehicle whose driver dozes off: once its working time has run out it takes no new pick-up, finishes what
// it carries, drives home and falls asleep there, with a marker over it. A tap (on it or its marker) wakes it for
// another full working time; with its manager card's automation on it never sleeps. The raw-grape wagons wake
// together: a tap on one wakes them all.
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/Cooldown.h"
#include "game/world/vehicles/VehicleInProductionChain.h"

#include <string>

class SleepVehicleInProductionChain : public VehicleInProductionChain, public ISleepable {
public:
    enum class SUB_STATE { None = 0, Awake = 1, Sleep = 2 };

    void Init(const InitData& data) override;
    void CheckLoadSaveData() override;

    // ISleepable. A vehicle not set up yet counts as awake.
    bool IsSleeping() const override { return _subState == SUB_STATE::Sleep; }
    bool CanSleep() const override;
    void Sleep() override;
    void Wakeup() override;

    // The wake request of the marker and the order screens.
    void Click();
    // Seconds of working time left; the map saves it for the raw-grape wagons.
    float RemainTimeToSleep() const { return _awakeTime.remain(); }
    float AwakeDuration() const { return _awakeDuration; }
    // Whether the sleep logic and its marker are on yet (the order barrow waits for the map's first order).
    bool ActiveLogicSleep() const { return _activeLogicSleep; }

    void OnManagerUpdate() override;
    bool CanClick() override;
    void OnClick(const MapInputEvent& evt) override;

    // Asks the map to wake every vehicle of this id.
    Command<std::string> TriggerWakeUpCommand;
    // True on falling asleep, false on waking.
    Command<bool> SleepCommand;

    // Template: the look asleep and awake (material names of the library), and what plays while asleep.
    std::string _awakeMat;
    std::string _sleepMat;
    Ref<MeshRenderer> _renderer;
    Ref<ParticleSystem> _sleepVFX;
    Ref<AudioSource> _sleepSFX;

protected:
    void UpdateLogic(float deltaTime) override;
    void OnDestroyed() override;
    void StateWaiting(Phase phase) override;
    bool CanGetProduct() override;
    bool AwakeTimeRunOut() const { return _awakeTime.isFinished(); }

private:
    void SetSubState(SUB_STATE state);
    void ShowMaterial(const std::string& name);
    void MakeMarker();
    void ShowMarker(bool show);
    bool IsAutomated() const;

    Cooldown _awakeTime;
    SUB_STATE _subState = SUB_STATE::None;
    float _awakeDuration = 0;
    Ref<Node> _sleepUIFollowTarget;
    bool _activeLogicSleep = true;

public:
    BOOST_DESCRIBE_CLASS(SleepVehicleInProductionChain, (VehicleInProductionChain),
                         (_awakeMat, _sleepMat, _renderer, _sleepVFX, _sleepSFX), (), ())
};
