/*
 * Brings engine clicks, presses made by code and the back key together in PlayAnimAndOnClick,
 * which either clicks at once or waits for an Out animation to finish. The virtual OnClick is the
 * step that the derived buttons replace: they post the same event, then run a script or change the
 * screen. Holding is a separate path: the pointer handlers start and stop a countdown, and Step
 * runs it down and posts the repeats.
 */
#include "framework/ui/ViewPresenter/Button.h"

#include "engine/base/Input.h"
#include "engine/ui/Button.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"

#include <algorithm>

namespace Quillon::UI::ViewPresenter {

static const component_detail::Registrar<Button> s_register_Button{"ViewButton"};
static const component_detail::Registrar<ActionButton> s_register_ActionButton{"ActionButton"};
static const component_detail::Registrar<ChangeViewButton> s_register_ChangeViewButton{"ChangeViewButton"};

void Button::OnCreated() {
    _button = Ref<::Button>(Get<::Button>());
    if (!_button || ExternalEventButton) return;
    _button->OnClick.Clear();
    _button->OnClick.Subscribe(*this, [this] { PlayAnimAndOnClick(); });
}

// Ends a hold in progress, so that a button enabled again does not go on repeating without a new
// press.
void Button::OnDisabled() {
    _isHolding = false;
    _holdTime = 0;
}

void Button::Post(const std::string& name) {
    EventManager::Instance().PostEvent(this, UIEventType::ButtonClicked, name, EventParams);
}

void Button::OnClick() { Post(ButtonEventName); }

void Button::DispatchHoldEvent() { Post("Hold_" + ButtonEventName); }

void Button::PlayAnimAndOnClick() {
    View* parent = GetParentView();
    ViewManager* manager = ViewManager::Instance();
    if (PlayOutAnimation && parent && manager) {
        // The animation belongs to the layer's top view, which need not be the view that directly
        // holds this button. When nothing is playing, the click goes on at once.
        View* top = manager->GetCurrentView(parent->GetLayerType());
        Animation::IAnimationControl* out = top ? top->PlayOutAnimation() : nullptr;
        if (out && out->IsPlaying()) {
            _waitingForOut = out->OnFinish().Subscribe([this](Animation::IAnimationControl&) { OnAnimationFinish(); });
            return;
        }
    }
    if (OSBackKey && parent && GetTopView() == GetRootParentView()) parent->OnOSBackKey();
    OnClick();
}

void Button::OnAnimationFinish() {
    _waitingForOut.Release();
    if (!InvokeEngineButtonEvent) OnClick();
}

// Unless ExternalEventButton is set, the listeners notified here include the one added in
// OnCreated, so the press still arrives at PlayAnimAndOnClick.
void Button::InvokeEngineEvent() {
    if (InvokeEngineButtonEvent && _button) {
        _button->OnClick.Notify();
        return;
    }
    PlayAnimAndOnClick();
}

void Button::SetPersistentListener(bool on) {
    if (!_button) return;
    // The empty check keeps a second switch-off from overwriting the parked events with an empty
    // list.
    if (!on && _parkedAssetEvents.empty()) _parkedAssetEvents = std::exchange(_button->Events, {});
    if (on && !_parkedAssetEvents.empty()) _button->Events = std::exchange(_parkedAssetEvents, {});
}

View* Button::GetTopView() {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return nullptr;
    for (int layer = static_cast<int>(ViewLayerType::Topmost); layer >= 0; --layer) {
        View* top = manager->GetCurrentView(static_cast<ViewLayerType>(layer));
        // A screen without a back button is passed over and does not keep a lower one from being
        // found.
        if (top && top->HasOSBackKeyButton()) return top;
    }
    return nullptr;
}

View* Button::GetRootParentView() const {
    View* view = GetParentView();
    while (view && view->GetParentView())
        view = view->GetParentView();
    return view;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!UseHold) return;
    _isHolding = true;
    _holdTime = HoldThreshold;
    _holdInterval = HoldInterval;
}

void Button::OnPointerUp(const PointerEvent&) {
    _isHolding = false;
    _holdTime = 0;
}

void Button::Step(float dt) {
    ViewPresenter::Step(dt);
    StepBackKey();
    StepHold(dt);
}

void Button::StepBackKey() {
    if (!OSBackKey || !Input::BackPressed()) return;
    ViewManager* manager = ViewManager::Instance();
    View* root = GetRootParentView();
    if (!manager || !root || GetTopView() != root || !manager->IsBackKeyAllowed()) return;
    // Asked last because it uses up the frame's press; a button that failed the checks above must
    // leave it for another.
    if (manager->TakeBackKey()) PlayAnimAndOnClick();
}

void Button::StepHold(float dt) {
    if (!UseHold || !_isHolding || _holdTime <= 0) return;
    _holdTime -= dt;
    // A countdown that lands on exactly 0 fires too; waiting for it to pass below would wait for ever.
    if (_holdTime > 0) return;
    DispatchHoldEvent();
    // Each repeat comes sooner: the first after 0.2 s, the next 0.099 s later, then 0.098 s, down
    // to 0.005 s after about 95 repeats. One step fires at most once, however long the frame was.
    _holdInterval = std::max(_holdInterval - HoldSpeedAccelerate, HoldIntervalMin);
    _holdTime = _holdInterval;
}

void ActionButton::OnClick() {
    View* parent = GetParentView();
    if (!parent) return;
    if (EventParams.empty()) EventParams = {parent->GetViewName()};
    // A handler may close the view; the script is still its view's.
    const Ref<View> owner(parent);
    // Copied before posting, since the button's node may go away with the view.
    const std::string script = GetNode().Name();
    Post(ButtonEventName);
    if (owner) owner->Action(script);
}

void ChangeViewButton::OnClick() {
    View* parent = GetParentView();
    ViewManager* manager = ViewManager::Instance();
    if (!parent || !manager) return;
    // Path and layer are read before posting for the same reason. With no flow entry the path is
    // empty and the click only posts its event.
    const std::string path = manager->GetFlowData(parent->GetViewName(), GetNode().Name());
    const ViewLayerType layer = parent->GetLayerType();
    Post(ButtonEventName);
    if (!path.empty()) manager->ChangeView(path, layer);
}

} // namespace Quillon::UI::ViewPresenter
