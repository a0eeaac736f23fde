/*
 * Ties the arrow's visibility to the seaport state, read once in Init and again on each coin
 * update. A tap runs the stored action first and may then complete the current tutorial step. The
 * bounce loops without end, so its sequence is killed both before a new one starts and when the
 * marker is destroyed.
 */
#include "game/ui/markers/BuildSeaportUIFollowTarget.h"

#include "game/model/TutorialData.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/markers/MarkerData.h"

REGISTER_COMPONENT(BuildSeaportUIFollowTarget)

void BuildSeaportUIFollowTarget::Init(const InitData& data) {
    SetTarget(Markers::TargetOf(data));
    _action = Markers::ActionAt(data, 1);
    if (_button) _button->OnClick.Subscribe(*this, [this] { OnClick(); });
    // A repeated Init would otherwise leave two endless loops moving the same arrow.
    if (sequence) sequence->Kill();
    if (arrow) sequence = Markers::Bounce(*arrow);
    CheckReady();
    CoinManager::Instance().UpdateCoinCommand.Subscribe(*this, [this] { CheckReady(); });
}

void BuildSeaportUIFollowTarget::CheckReady() {
    enableContainer = SeaportService::Instance().GetCurrentState() == SeaportService::SeaportState::ReadyToBuild;
    if (Container) Container->SetActive(enableContainer);
}

void BuildSeaportUIFollowTarget::OnClick() {
    Markers::Call(_action);
    // The action may have destroyed this marker, so no member is used from here on. The step is
    // read after the action and reflects whatever it changed; without tutorial data it counts as
    // None and completes nothing.
    const auto tutorial = Quillon::UserData::TutorialData.Value();
    const TutorialStep step = tutorial ? tutorial->CurrentStep : TutorialStep::None;
    if (step == TutorialStep::SeaportCompleteFirstOrder1 || step == TutorialStep::SeaportCompleteSecondOrder1)
        TutorialManager::Instance().CompleteCurrentTutorial();
}

void BuildSeaportUIFollowTarget::OnDestroyed() {
    if (sequence) sequence->Kill();
    sequence.reset();
    UIFollowTarget::OnDestroyed();
}
