/*
 * Gives steps their ways of finishing. The base constructor unpacks the record's keys once,
 * Execute starts the OnInit script, and RunAction turns a named list of lines into a running
 * script. A step then ends on its own signal: a script's end, a screen found current while polling
 * in Update, or a pop reported by the view manager. Done flags are never cleared, so a step serves
 * for one run.
 */
#include "framework/ui/Tutorial/Tutorials.h"

#include "engine/base/Time.h"
#include "framework/ui/Action/Action.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"

namespace Quillon::Tutorial {

namespace {
// A layer by its name; any other text means the main one.
UI::ViewLayerType LayerNamed(const std::string& name) {
    UI::ViewLayerType layer = UI::ViewLayerType::Main;
    if (!boost::describe::enum_from_string(name.c_str(), layer)) return UI::ViewLayerType::Main;
    return layer;
}

// A position by its name among the first ten; anything else keeps the default.
template <class E>
E PositionNamed(const std::string& name, E fallback) {
    E value = fallback;
    // The enums end with Num, which is a count and no position: Custom6 is 9 and passes, Num is 10
    // and falls back.
    if (!boost::describe::enum_from_string(name.c_str(), value) || static_cast<int>(value) >= 10) return fallback;
    return value;
}
} // namespace

Tutorial::Tutorial(TutorialManager* manager, const NodeData::TutorialData& data)
    : id(data.ID), name(data.Name), tutorialData(data), tutorialManager(manager), startTime(::Time::NowLocalTicks()) {
    // Flags count only when spelled exactly True; "true" or "1" reads as off.
    showMessage = data.GetValue("ShowMessage") == "True";
    message = data.GetValue("Message");
    messagePosition = PositionNamed(data.GetValue("MessagePos"), MessagePosition::RightTop);
    showArrow = data.GetValue("ShowArrow") == "True";
    arrowPosition = PositionNamed(data.GetValue("ArrowPos"), ArrowPosition::Right);
    listData = data.GetListValue("Data");
}

void Tutorial::Execute() {
    onInit = RunAction("OnInit");
    // The runner calls Execute only while this is unset, so the OnInit script starts once.
    run = true;
}

bool Tutorial::IsFailed() const { return onInit && onInit->IsError(); }

std::shared_ptr<UI::Action::IProcedure> Tutorial::RunAction(const std::string& listName) {
    const std::vector<std::string> codes = tutorialData.GetListValue(listName);
    if (codes.empty()) return nullptr;
    return UI::Action::Action::GetInstance().RunAction(listName, codes);
}

void ActionTutorial::Execute() {
    Tutorial::Execute();
    // Starts right after OnInit, without waiting for that script to end.
    action = RunAction("Action");
    if (!action) isDone = true;
}

bool ActionTutorial::IsDone() const { return isDone || (action && action->IsFinished()); }

bool ActionTutorial::IsFailed() const { return Tutorial::IsFailed() || (action && action->IsError()); }

WaitViewTutorial::WaitViewTutorial(TutorialManager* manager, const NodeData::TutorialData& data)
    : Tutorial(manager, data), viewPath(data.GetValue("View")), layer(LayerNamed(data.GetValue("Layer"))) {
    if (viewPath.empty()) isDone = true;
}

bool WaitViewTutorial::IsBlockUIEvent() const {
    if (!tutorialData.BlockUIEvent) return false;
    const UI::ViewManager* manager = UI::ViewManager::Instance();
    const UI::View* view = manager ? manager->GetCurrentView(layer) : nullptr;
    return view && view->GetPath() == viewPath;
}

void WaitViewTutorial::Update() {
    if (isDone) return;
    const UI::ViewManager* manager = UI::ViewManager::Instance();
    const UI::View* view = manager ? manager->GetCurrentView(layer) : nullptr;
    if (!view || view->GetPath() != viewPath) return;
    // Being current is not enough while the screen still animates in; a null wait counts as
    // nothing left to play.
    const UI::Animation::IAnimationWait* wait = view->GetAnimationWait();
    isDone = !wait || wait->IsFinish();
}

WaitViewEndTutorial::WaitViewEndTutorial(TutorialManager* manager, const NodeData::TutorialData& data)
    : Tutorial(manager, data), viewPath(data.GetValue("View")), layer(LayerNamed(data.GetValue("Layer"))) {
    if (viewPath.empty()) {
        isDone = true;
        return;
    }
    if (UI::ViewManager* views = UI::ViewManager::Instance()) {
        // Registered at creation, not in Execute, so a pop during the step's delay counts too.
        views->AddViewStateListener(*this);
        listening = true;
    }
}

WaitViewEndTutorial::~WaitViewEndTutorial() { StopListening(); }

void WaitViewEndTutorial::Dispose() {
    // Comes before the OnDispose script, so a pop that script causes no longer reaches this step.
    StopListening();
    Tutorial::Dispose();
}

void WaitViewEndTutorial::StopListening() {
    // Dispose and the destructor both come here, and the flag keeps the removal to one time. A
    // step destroyed without Dispose is still taken off the listeners.
    if (!listening) return;
    listening = false;
    if (UI::ViewManager* views = UI::ViewManager::Instance()) views->RemoveViewStateListener(*this);
}

void WaitViewEndTutorial::OnPopView(UI::View& view) {
    const UI::ViewManager* views = UI::ViewManager::Instance();
    const UI::ViewLayer* from = views ? views->FindLayerOf(view) : nullptr;
    // A screen whose layer is not found is accepted on its path alone. Without a view manager from
    // is null as well, so views is never dereferenced.
    if (view.GetPath() == viewPath && (!from || from == &views->GetViewLayer(layer))) isDone = true;
}

} // namespace Quillon::Tutorial
