/*
 * Runs a flow one step at a time. InitTutorial picks the step from the finished list and makes it,
 * StartTutorial lets the frames through, and OnUpdate then delays, executes and updates the step
 * until NextTutorial swaps in the one after it. InitTutorial has to come before StartTutorial, or
 * the first update finds no step and stops. Input blocking and the back key are switched on the
 * shared view manager, and those calls are skipped when there is none.
 */
#include "framework/ui/Tutorial/TutorialManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/Tutorial/ClickButtonTutorial.h"
#include "framework/ui/ViewManager.h"

namespace Quillon::Tutorial {

REGISTER_COMPONENT(TutorialManager)

namespace {
UI::ViewManager* Views() { return UI::ViewManager::Instance(); }
} // namespace

std::unique_ptr<ITutorial> LogicTutorialFactory::CreateTutorial(TutorialManager& manager,
                                                                const NodeData::TutorialData& data) {
    if (data.Type == "ActionTutorialNode") return std::make_unique<ActionTutorial>(&manager, data);
    if (data.Type == "WaitViewNode") return std::make_unique<WaitViewTutorial>(&manager, data);
    if (data.Type == "ClickButtonNode") return std::make_unique<ClickButtonTutorial>(&manager, data);
    if (data.Type == "ClickCustomButtonNode") return std::make_unique<ClickCustomButtonTutorial>(&manager, data);
    // When NextTutorial meets an unknown kind, it gets no step and the flow counts as finished
    // there.
    return nullptr;
}

TutorialManager::TutorialManager() : tutorialFactory(&_logic) {}
TutorialManager::~TutorialManager() = default;

// A step left from an earlier run goes: the flow starts again from what the finished list says.
void TutorialManager::InitTutorial() {
    tutorial.reset();
    if (!tutorialFlow && !tutorialFlowPath.empty()) tutorialFlow = TutorialFlowData::Load(tutorialFlowPath);
    if (!tutorialFlow) {
        // Without a flow the runner counts as finished, so StartTutorial does nothing until Reset.
        isRun = false;
        isFinished = true;
        return;
    }
    std::string next = tutorialFlow->GetStartTutorial();
    // Resumes behind the last finished id: with "1" finished and its NextTutorial "2", step 2 is
    // made. An id the flow lacks, or one with no next step, leaves no step at all.
    if (!finishTutorial.empty()) {
        const NodeData::TutorialData* last = tutorialFlow->GetTutorialData(finishTutorial.back());
        if (!last || last->NextTutorial.empty()) return;
        next = last->NextTutorial;
    }
    CreateTutorial(next);
}

void TutorialManager::CreateTutorial(const std::string& id) {
    tutorial.reset();
    const NodeData::TutorialData* data = tutorialFlow ? tutorialFlow->GetTutorialData(id) : nullptr;
    if (!data) return;
    tutorial = tutorialFactory->CreateTutorial(*this, *data);
    if (!tutorial) return;
    OnAfterCreateTutorial(*tutorial);
    if (!tutorial->EnableDelayStart()) return;
    delayTime = data->DelayTime;
    if (delayTime > 0) Log::Info("Delay tutorial {} in {}s", data->ID, delayTime);
}

// A finished flow does not count as a running tutorial.
void TutorialManager::StartTutorial() {
    if (isFinished) return;
    if (UI::ViewManager* views = Views()) views->SetTutorialRun(true);
    // Input is held from here until the first update, which then sets it as the step asks.
    BlockUIEvent();
    isRun = true;
}

void TutorialManager::SkipTutorial() {
    isRun = false;
    isFinished = true;
}

void TutorialManager::Reset() {
    isRun = false;
    isFinished = false;
    finishTutorial.clear();
    UnBlockUIEvent();
}

void TutorialManager::AbortCurrentTutorial() {
    // The step gets Abort in place of Dispose. With it gone, a flow that is running stops at its
    // next update.
    if (tutorial) tutorial->Abort();
    tutorial.reset();
    finishTutorial.clear();
}

void TutorialManager::BlockUIEvent() {
    // OnUpdate asks every frame, so the view manager is told only when the state changes.
    if (UI::ViewManager* views = Views(); views && !views->IsBlockEventForTutorial())
        views->BlockEventForTutorial(true);
}

void TutorialManager::UnBlockUIEvent() {
    if (UI::ViewManager* views = Views(); views && views->IsBlockEventForTutorial())
        views->BlockEventForTutorial(false);
}

void TutorialManager::Stop() {
    isRun = false;
    UnBlockUIEvent();
    if (UI::ViewManager* views = Views()) views->EnableOSBackKey(true);
}

void TutorialManager::OnUpdate(float /*deltaTime*/) {
    if (!isRun) return;
    if (!tutorial) {
        Stop();
        if (UI::ViewManager* views = Views()) views->SetTutorialRun(false);
        return;
    }
    // A step that may not start yet halts the runner but stays current, so a later StartTutorial
    // asks it again.
    if (!tutorial->CheckStartCondition()) {
        Stop();
        return;
    }
    if (UI::ViewManager* views = Views()) views->EnableOSBackKey(false);
    if (tutorial->IsBlockUIEvent())
        BlockUIEvent();
    else
        UnBlockUIEvent();
    if (delayTime > 0) {
        // A delay of 0.5 with frames of 0.2 leaves 0.3, 0.1 and then -0.1, so the step executes on
        // the fourth frame.
        delayTime -= ::Time::UnscaledDeltaTime();
    } else {
        if (!tutorial->IsRun()) tutorial->Execute();
        tutorial->Update();
    }
    // The step stays current, unfinished: starting the flow again tries it afresh.
    if (tutorial->IsFailed()) {
        Log::Warn("Tutorial {}: a script of step {} failed; the flow stops", FlowName(), tutorial->GetID());
        Stop();
        if (UI::ViewManager* views = Views()) views->SetTutorialRun(false);
        return;
    }
    if (tutorial->IsDone()) NextTutorial();
}

std::string TutorialManager::FlowName() const {
    if (tutorialFlow && !tutorialFlow->FlowId().empty()) return tutorialFlow->FlowId();
    return tutorialFlowPath;
}

void TutorialManager::NextTutorial() {
    finishTutorial.push_back(tutorial->GetID());
    tutorialFactory->OnFinishTutorial(*this, *tutorial);
    // A copy, since the id comes by reference and may live in the step that is destroyed below.
    const std::string next = tutorial->GetNextTutorialID();
    OnBeforeDisposeTutorial(*tutorial);
    tutorial->Dispose();
    tutorial.reset();
    if (!next.empty()) CreateTutorial(next);
    // isRun stays as it is: the next update finds no step and calls Stop, which releases input and
    // the back key.
    if (!tutorial) {
        isFinished = true;
        if (UI::ViewManager* views = Views()) views->SetTutorialRun(false);
    }
}

} // namespace Quillon::Tutorial
