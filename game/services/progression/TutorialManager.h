#pragma once
// The guided tutorial: steps queued by priority, shown one at a time after their start delay while input is blocked
// as their row says, completed by the guide's button or by the game action they ask for, and chained to the next.
// A step the player has already done by other means is marked done instead of shown. Every change raises
// TutorialData; the speech and the blocker are opened through the ScreenPort, the camera through the WorldPort.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigTutorial.h"

#include <initializer_list>

class TutorialManager : public Quillon::Single<TutorialManager> {
public:
    // Start-up
    // Once, after the missions and the battle pass: queues the first step for a new player, and puts the wake-driver
    // steps, which need a sleeping vehicle, back in the queue.
    void Init();
    // Once, before InstallVersion is first written: a save from before the seaport passes the seaport and factory
    // steps.
    void CheckAutoPassTutorialSeaportAndUpgradeFactory();
    // Every frame while the main screen shows with no popup over it. The first call resumes a step interrupted by
    // closing the game from its sequence's start; later calls start the first waiting step when none is shown.
    void CheckStartWaitingTutorial();

    // The queue
    // Passed, shown, waiting, or (non-blocking) running.
    bool IsTriggeredTutorial(TutorialStep step) const;
    // Callers ask IsTriggeredTutorial first; the step needs a row.
    void AddTutorial(TutorialStep step);

    // Completing
    // The step on show, from the guide's button or the action it asks for; its next step starts at once.
    void CompleteCurrentTutorial();
    void CompleteNonBlockingTutorial(TutorialStep step);
    // The seaport was opened, by its object, its marker or the main screen's button, before its screen shows: the
    // current step that waits for that is completed (the build steps before it is complete, the port-order step
    // after).
    void OpenSeaport();
    // A screen that moved the camera gives it back: while the step holds the camera still, the camera goes back to
    // what the step asks to be tapped, which the player could not drag into view.
    void KeepStepTargetInView();

    // Reading
    TutorialStep CurrentStep() const;
    bool IsPassTutorial(TutorialStep step) const;
    // Every step from Introduce to UpgradeFactoryFinal is passed.
    bool IsPassAllTutorial() const;
    // The harvesters work at their tutorial pace.
    bool IsActiveHavesterTutorialAttribute() const;
    // While set, world objects take no taps but the one the step asks for, and the camera takes no drags.
    bool IsBlockInteract() const { return _isBlockInteract; }
    bool IsBlockMoving() const { return _isBlockMoving; }

    // From a step's start to its completion.
    Reactive<bool> IsActiveTutorial;
    // After a step's own completion actions; the timed offers start once PurchaseVehicle2 is done.
    Command<TutorialStep> CompleteTutorialCommand;

    // Maintenance, for the cheat panel
    void CompleteAllTutorial();
    // Everything but the seaport steps.
    void CompleteToTutorialSeaport();

private:
    friend class Quillon::Single<TutorialManager>;
    TutorialManager() = default;

    void StartTutorial(TutorialStep step);
    void ShowStep(TutorialStep step);
    // True when the steps were marked done and nothing is to be shown.
    bool CheckAlreadyCompleted(TutorialStep step);
    void HandleStartTutorial(TutorialStep step);
    void HandleCompleteTutorial(TutorialStep step);
    // The pending start of a step, and its blocker, go.
    void CancelDelay();
    void MarkDone(std::initializer_list<TutorialStep> steps, bool onlyNew);
    void CompleteSteps(int first, int last);

    bool _isBlockInteract = false;
    bool _isBlockMoving = false;
    bool _firstCheck = true;
    bool _useRightNpc = false;
    bool _blockerShown = false;
    Subscription _delayTimeDisposable;
};
