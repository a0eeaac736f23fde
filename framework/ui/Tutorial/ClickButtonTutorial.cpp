/*
 * Drives a click step as a state machine: Update handles one state a call, from waiting for the
 * screen, through copying its button and showing the background and pointers, to the press, the
 * take-down and the press of the real button. Animations are waited out by WaitFor, which parks
 * the step in WaitAnimation and remembers the state to go to afterwards. The real button is locked
 * while its copy is up, so DestroyCopy and RestoreButton go together wherever a step is set up,
 * taken down, aborted or destroyed. Input is blocked during set-up and take-down and opened for
 * WaitClick.
 */
#include "framework/ui/Tutorial/ClickButtonTutorial.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/core/LOC.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/Tutorial/TutorialFactory.h"
#include "framework/ui/Tutorial/TutorialManager.h"
#include "framework/ui/Tutorial/TutorialPlacement.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"
#include "framework/ui/ViewPresenter/Button.h"
#include "framework/ui/ViewPresenter/ViewPresenter.h"

namespace Quillon::Tutorial {

using UI::ViewPresenter::ViewPresenter;

namespace {
// A name that matches no layer type falls back to Main, so the step then waits for its screen
// there.
UI::ViewLayerType LayerNamed(const std::string& name) {
    UI::ViewLayerType layer = UI::ViewLayerType::Main;
    if (!boost::describe::enum_from_string(name.c_str(), layer)) return UI::ViewLayerType::Main;
    return layer;
}

// The copy lies on the tutorial layer's middle sheet, over the hole and under the arrow and the bubble.
constexpr int CopyLayer = 1;
} // namespace

ClickButtonTutorial::ClickButtonTutorial(TutorialManager* manager, const NodeData::TutorialData& data)
    : Tutorial(manager, data), viewPath(data.GetValue("View")), viewPresenterName(data.GetValue("Presenter")),
      viewLayer(LayerNamed(data.GetValue("Layer"))) {}

ClickButtonTutorial::~ClickButtonTutorial() {
    DestroyCopy();
    RestoreButton();
}

// Input stays free while the step waits for something that may take long: its screen, or a
// tutorial layer to put the copy on.
bool ClickButtonTutorial::IsBlockUIEvent() const {
    return state != ClickTutorialState::WaitView && !waitingForLayer && tutorialData.BlockUIEvent;
}

// The real button is given back too: it must not stay locked under a copy that is gone.
void ClickButtonTutorial::Abort() {
    DestroyCopy();
    RestoreButton();
}

// Unlocks the button just when this step locked it. A button that the screen itself had disabled
// before PlaceCopy never sets the flag and is left disabled.
void ClickButtonTutorial::RestoreButton() {
    if (!viewPresenter || !tutorialLockedButton) return;
    if (auto* button = viewPresenter->GetNode().GetComponent<::Button>()) button->Interactable = true;
    tutorialLockedButton = false;
}

UI::View* ClickButtonTutorial::AwaitedView() const {
    const UI::ViewManager* views = UI::ViewManager::Instance();
    UI::View* view = views ? views->GetCurrentView(viewLayer) : nullptr;
    return view && view->GetPath() == viewPath ? view : nullptr;
}

// Keeps the bare pointer without owning it, so the wait must live until it has stopped playing;
// the factory's and this step's waits are members for that reason.
void ClickButtonTutorial::WaitFor(const UI::Animation::IAnimationWait* wait, ClickTutorialState next) {
    animationWait = wait;
    nextState = next;
    state = ClickTutorialState::WaitAnimation;
}

void ClickButtonTutorial::Update() {
    if (isDone) return;
    // Ends before any state has run, so nothing has been blocked, copied or locked that would need
    // undoing.
    if (viewPath.empty() || viewPresenterName.empty()) {
        isDone = true;
        return;
    }
    ITutorialFactory& factory = tutorialManager->GetTutorialFactory();
    switch (state) {
    case ClickTutorialState::WaitView:
        UpdateWaitView();
        break;
    case ClickTutorialState::WaitDelayTime:
        // Unscaled time keeps the delay running when the game's time scale is zero. The count must
        // drop below zero: with a delay of 0.5 and frames of 0.25 it goes 0.25, 0, -0.25, and the
        // third frame moves on.
        delayTime -= ::Time::UnscaledDeltaTime();
        if (delayTime < 0) state = ClickTutorialState::InitViewPresenter;
        break;
    case ClickTutorialState::InitViewPresenter:
        UpdateInitViewPresenter();
        break;
    case ClickTutorialState::ShowBackground:
        if (const auto* wait = factory.ShowBackground(*this, copy.Get(), tutorialViewRect))
            WaitFor(wait, ClickTutorialState::ShowIndicator);
        else
            state = ClickTutorialState::ShowIndicator;
        break;
    case ClickTutorialState::ShowIndicator:
        // The copy is placed a frame after it is made.
        if (!tutorialViewObject.GetObject()) break;
        // The arrow and the message are waited for together. The group is a member because WaitFor
        // stores its address and later frames read it.
        indicatorWait.Clear();
        indicatorWait.Add(factory.ShowIndicator(*this, copy.Get(), tutorialViewRect));
        indicatorWait.Add(factory.ShowMessage(*this, copy.Get(), tutorialViewRect, LOC::GetText(message),
                                              messagePosition, arrowPosition));
        WaitFor(&indicatorWait, ClickTutorialState::WaitClick);
        break;
    case ClickTutorialState::WaitClick:
        // The runner may have blocked input this frame; the copy must stay pressable.
        tutorialManager->UnBlockUIEvent();
        break;
    case ClickTutorialState::HideIndicator:
        HideIndicator();
        break;
    case ClickTutorialState::HideBackground:
        // Reached when HideIndicator had to wait for a message that was still playing; otherwise
        // HideIndicator has already hidden the background itself.
        if (const auto* wait = factory.HideBackground())
            WaitFor(wait, ClickTutorialState::HideFakeButton);
        else
            state = ClickTutorialState::HideFakeButton;
        break;
    case ClickTutorialState::HideFakeButton:
        HideFakeButton();
        break;
    case ClickTutorialState::ButtonClick:
        ClickButton();
        break;
    case ClickTutorialState::WaitAnimation:
        // A null wait counts as finished. The next state is set here but runs at the following
        // Update.
        if (!animationWait || !animationWait->IsPlaying()) state = nextState;
        break;
    case ClickTutorialState::End:
        Finish();
        break;
    }
}

void ClickButtonTutorial::UpdateWaitView() {
    UI::View* view = AwaitedView();
    if (!view) return;
    // The screen is up but may still be animating in; a copy made now would take the box of a
    // button that is still moving.
    if (const auto* wait = view->GetAnimationWait(); wait && !wait->IsFinish()) return;
    // The delay counts from the moment the screen has settled, not from the start of the step.
    // Zero skips the delay state altogether.
    if (tutorialData.DelayTime != 0) {
        delayTime = tutorialData.DelayTime;
        state = ClickTutorialState::WaitDelayTime;
        return;
    }
    state = ClickTutorialState::InitViewPresenter;
}

void ClickButtonTutorial::UpdateInitViewPresenter() {
    // The screen went, or another took its place: wait for it again, with input free meanwhile.
    UI::View* view = AwaitedView();
    if (!view) {
        state = ClickTutorialState::WaitView;
        return;
    }
    ViewPresenter* found = nullptr;
    // The first presenter of that name wins, so a name used twice under one screen points at
    // whichever comes first in the returned list.
    for (ViewPresenter* presenter : view->GetNode().GetComponentsInChildren<ViewPresenter>())
        if (presenter->GetNode().Name() == viewPresenterName) {
            found = presenter;
            break;
        }
    if (!found) {
        Log::Info("Tutorial Warning: {} is invisible", viewPresenterName);
        // The state is unchanged, so the search is repeated at the next Update until the presenter
        // turns up.
        return;
    }
    InitTutorialPresenter(*view, *found);
}

// Each early return leaves the state at InitViewPresenter, which makes the next Update try again;
// ShowBackground is set after the copy exists and its placing is scheduled.
void ClickButtonTutorial::InitTutorialPresenter(UI::View& /*view*/, ViewPresenter& presenter) {
    UI::ViewManager* views = UI::ViewManager::Instance();
    if (views && views->GetNumberTutorialLayer() == 0) views->InitTutorialLayer();
    Node* layer =
        views && views->GetNumberTutorialLayer() > CopyLayer ? views->GetTutorialLayer(CopyLayer).GetObject() : nullptr;
    if (!layer) {
        // The flag limits the warning to one for each wait, although this line is reached every
        // frame, and it also makes IsBlockUIEvent return false.
        if (!waitingForLayer) Log::Warn("Tutorial {}: no tutorial layer to show {} on", id, viewPresenterName);
        waitingForLayer = true;
        return;
    }
    waitingForLayer = false;
    // Must come before viewPresenter is replaced: RestoreButton finds the button it locked through
    // the old value.
    DestroyCopy();
    RestoreButton();
    viewPresenter = Ref<ViewPresenter>(&presenter);
    tutorialViewRect = Placement::CanvasBox(presenter.GetNode());

    copy = Clone(presenter.GetNode(), layer);
    if (!copy) return;
    // Kept out of sight until PlaceCopy has laid it over the real button.
    copy->SetActive(false);
    tutorialViewPresenter = Ref<ViewPresenter>(copy->GetComponent<ViewPresenter>());
    // The copy only tells this step it was pressed: the real button does the rest.
    if (auto* presenterButton = copy->GetComponent<UI::ViewPresenter::Button>()) {
        presenterButton->UseHold = false;
        presenterButton->OSBackKey = false;
    }
    if (auto* button = copy->GetComponent<::Button>()) {
        // The clone may carry the real button's listeners. They are cleared before subscribing, so
        // that a press on the copy leads to OnCopyClicked and the real action runs once, from
        // ClickButton.
        button->OnClick.Clear();
        button->Events.clear();
        clicked = button->OnClick.Subscribe([this] { OnCopyClicked(); });
    }
    // The callback uses this step, so its subscription is kept in placing, where DestroyCopy can
    // release it.
    placing = copy->GetScene().Timers().AfterFrames(1, [this] { PlaceCopy(); });

    // Holds input until the WaitClick state opens it again.
    tutorialManager->BlockUIEvent();
    state = ClickTutorialState::ShowBackground;
}

void ClickButtonTutorial::PlaceCopy() {
    // The screen or the copy may have gone in the frame between scheduling and this call.
    if (!copy || !viewPresenter) return;
    Placement::LayOver(viewPresenter->GetNode(), *copy);
    copy->SetActive(true);
    if (auto* button = viewPresenter->GetNode().GetComponent<::Button>(); button && button->Interactable) {
        button->Interactable = false;
        tutorialLockedButton = true;
    }
    // Set last, since ShowIndicator waits for this object before it points at the copy.
    tutorialViewObject = UI::ViewObject(copy.Get());
}

void ClickButtonTutorial::OnCopyClicked() {
    // Presses before the pointers are ready, or a second press after the first, are ignored.
    if (state != ClickTutorialState::WaitClick) return;
    state = ClickTutorialState::HideIndicator;
    // Stays blocked during the take-down until Finish unblocks it.
    tutorialManager->BlockUIEvent();
}

// Hides the arrow, message and background, then picks one wait. With DefaultTutorialFactory
// HideMessage gives null and HideBackground gives its shared wait, so the step goes on to
// HideFakeButton once that wait stops playing.
void ClickButtonTutorial::HideIndicator() {
    ITutorialFactory& factory = tutorialManager->GetTutorialFactory();
    const UI::Animation::IAnimationWait* indicator = factory.HideIndicator();
    const UI::Animation::IAnimationWait* shownMessage = factory.HideMessage();
    if (shownMessage && shownMessage->IsPlaying()) {
        WaitFor(shownMessage, ClickTutorialState::HideBackground);
        return;
    }
    const UI::Animation::IAnimationWait* background = factory.HideBackground();
    // The background's wait is preferred; the indicator's is used when the background has none.
    if (const auto* wait = background ? background : indicator)
        WaitFor(wait, ClickTutorialState::HideFakeButton);
    else
        state = ClickTutorialState::HideFakeButton;
}

// Gives the real button back one state before ClickButton presses it.
void ClickButtonTutorial::HideFakeButton() {
    DestroyCopy();
    RestoreButton();
    state = ClickTutorialState::ButtonClick;
}

void ClickButtonTutorial::ClickButton() {
    // Set before the press, so whatever the press sets off finds the step at End, and the step
    // still finishes when the presenter has gone.
    state = ClickTutorialState::End;
    if (!viewPresenter) return;
    if (auto* button = viewPresenter->GetNode().GetComponent<UI::ViewPresenter::Button>()) button->InvokeEngineEvent();
}

void ClickButtonTutorial::Finish() {
    tutorialManager->UnBlockUIEvent();
    isDone = true;
}

// Can be called repeatedly, and with no copy at all. The subscriptions go first, so neither
// callback is left pointing at a copy that is being destroyed.
void ClickButtonTutorial::DestroyCopy() {
    placing.Release();
    clicked.Release();
    tutorialViewObject = UI::ViewObject();
    tutorialViewPresenter = {};
    if (!copy) return;
    copy->SetActive(false);
    Destroy(copy.Get());
    copy = {};
}

// ---- Asked of the screen ------------------------------------------------------------------------------------------

ClickCustomButtonTutorial::ClickCustomButtonTutorial(TutorialManager* manager, const NodeData::TutorialData& data)
    : ClickButtonTutorial(manager, data), eventName(data.GetValue("EventName")) {}

// Replaces the search by name with a question to the screen. The base Update still ends the step
// at once if "Presenter" is empty, so the custom kind needs that value too.
void ClickCustomButtonTutorial::UpdateInitViewPresenter() {
    if (!AwaitedView()) {
        state = ClickTutorialState::WaitView;
        return;
    }
    tutorialManager->BlockUIEvent();
    // The screen answers from inside the post, which may move the step on.
    if (!eventName.empty()) UI::EventManager::Instance().PostEvent(this, UI::UIEventType::Tutorial, eventName);
}

void ClickCustomButtonTutorial::SetPresenterButton(UI::View& view, ViewPresenter& presenter) {
    // Once an answer has been taken the state is ShowBackground, so a late or second answer does
    // nothing. If the set-up could not be completed, the next frame's event asks again.
    if (state != ClickTutorialState::InitViewPresenter) return;
    InitTutorialPresenter(view, presenter);
}

} // namespace Quillon::Tutorial
