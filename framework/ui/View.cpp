/*
 * Runs a view from start to disposal: it links nested views, drives the controller, follows the
 * flow data to other views and plays the in, idle and out animations. StartView sets the animation
 * state, UpdateView advances it, and the finish notice of an animation moves it on. Input blocks
 * taken for animations are tracked in two lists shared by all views, and a block is lifted when
 * its list runs empty. Navigation goes through the view manager; without one those calls return
 * false.
 */
#include "framework/ui/View.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/LocalizationSystem.h"
#include "framework/ui/Action/IAction.h"
#include "framework/ui/Controller.h"
#include "framework/ui/DataBinding/BindText.h"
#include "framework/ui/DataBinding/DataBindContext.h"
#include "framework/ui/UISystem.h"
#include "framework/ui/ViewLayer.h"
#include "framework/ui/ViewManager.h"
#include "framework/ui/ViewPresenter/Button.h"

#include <algorithm>

namespace Quillon::UI {

static const component_detail::Registrar<View> s_register_View{"View"};
static const component_detail::Registrar<ChildView> s_register_ChildView{"ChildView"};
static const component_detail::Registrar<BlockView> s_register_BlockView{"BlockView"};
static const component_detail::Registrar<ViewAction> s_register_ViewAction{"ViewAction"};
static const component_detail::Registrar<ViewActionList> s_register_ViewActionList{"ViewActionList"};
static const component_detail::Registrar<ViewResult> s_register_ViewResult{"ViewResult"};

namespace {
// The animations that hold an input block, shared by every view. Kept with liveness so that none can dangle, and
// torn down with the rest of the run's single instances.
struct AnimationBlocks : Single<AnimationBlocks> {
    struct Entry {
        Animation::IAnimationControl* anim = nullptr;
        std::shared_ptr<Lifeline> life;
    };
    std::vector<Entry> blockAnims;
    std::vector<Entry> blockTutorialAnims;

    // Removes the animation (and any dead entry); true when the list is then empty.
    static bool Remove(std::vector<Entry>& list, const Animation::IAnimationControl* anim) {
        // An entry without a lifeline cannot be seen to die, so it stays until its own animation
        // is removed. A list that was empty before also gives true.
        std::erase_if(list, [anim](const Entry& e) { return e.anim == anim || (e.life && !e.life->alive); });
        return list.empty();
    }
};
} // namespace

View::View() : _dataBindContext(std::make_unique<DataBindContext>(static_cast<Component&>(*this))) {}

// The unique_ptr members need the full types of the context and the controller to delete them;
// both are included here.
View::~View() = default;

UISystem& View::GetSystem() const { return UISystem::Instance(); }

View* View::GetChildView(int index) const {
    if (index < 0 || index >= GetChildViewCount()) return nullptr;
    return _childrens[static_cast<size_t>(index)].Get();
}

void View::SetController(std::unique_ptr<Controller> controller) {
    // The view owns its controller: the former one is destroyed by this assignment, and null
    // leaves the view without one.
    _controller = std::move(controller);
    if (_controller) _controller->SetView(this);
}

// ---- Relatives -----------------------------------------------------------------------------------------------------

void View::InitRelativeView() {
    // Clears this view's own links; those of nested views are reset as the walk reaches them, so
    // the call can be repeated without doubling children.
    _childrens.clear();
    _parent.Reset();
    FindRelativeView(GetNode(), this);
}

// Walks depth first and passes down the nearest view above. If view A holds a plain node that
// holds view B, and B holds view C, then A gets the child B, and B gets the child C.
void View::FindRelativeView(Node& node, View* current) {
    // A copy, so the loop does not depend on the node's own list staying unchanged.
    const std::vector<Node*> children = node.Children();
    for (Node* child : children) {
        // Done before a nested view on the same node is looked for, so presenters beside that view
        // belong to the view above it.
        for (auto& component : child->Components())
            if (auto* presenter = dynamic_cast<ViewPresenter::ViewPresenter*>(component.get()))
                presenter->SetParentView(current);
        // Every label inside a view takes part in localisation and binding.
        if (child->GetComponent<Text>() && !child->GetComponent<BindText>()) child->AddComponent<BindText>();
        View* next = current;
        if (View* nested = child->GetComponent<View>()) {
            current->_childrens.emplace_back(nested);
            nested->_parent = Ref<View>(current);
            // The layer is handed down from view to view, so the outermost one must have its layer
            // before the walk starts.
            nested->_layerType = current->_layerType;
            nested->_childrens.clear();
            next = nested;
        }
        if (child->ChildCount() > 0) FindRelativeView(*child, next);
    }
}

// ---- Life ----------------------------------------------------------------------------------------------------------

void View::InitUI() { Action("OnInit"); }

void View::StartView() {
    // Dropped first, so that starting a view again does not leave it localising its texts twice
    // for one language change.
    for (Subscription& s : _subscriptions)
        s.Release();
    _subscriptions.clear();
    if (auto* localization = LocalizationSystem::Instance()) {
        // The callback captures this view, so the subscription must not outlive it; OnDispose
        // releases it.
        _subscriptions.push_back(
            localization->Subscribe([this](const std::string&) { GetDataBindContext().BindTextLocalize(); }));
    } else {
        GetDataBindContext().BindTextLocalize();
    }
    if (_controller) _controller->Start();
    // The in animation is not played here but by the next UpdateView, after the controller has
    // started.
    _currentAnimationState = EAnimationState::AnimIn;
}

void ChildView::StartView() {
    // A nested view does its own initialising at this point: the controller's InitUI, then the
    // view's, and last the common start, which calls the controller's Start.
    if (Controller* controller = GetController()) controller->InitUI();
    InitUI();
    View::StartView();
}

void View::UpdateView() {
    UpdateAnimation();
    if (_controller) _controller->Update();
}

void View::OnDispose() {
    // The script is handed over while the controller and the subscriptions are still in place.
    Action("OnDispose");
    if (_controller) _controller->Dispose();
    for (Subscription& s : _subscriptions)
        s.Release();
    _subscriptions.clear();
    // Whoever waits for an animation of this view hears it end now, as if it had.
    const auto playing = std::move(_playingAnimations);
    // The records sit in a local by now, because the notices below lead to OnAnimationFinish,
    // which erases from this member and would disturb the loops.
    _playingAnimations.clear();
    for (const Playing& p : playing)
        if (p.Live() && p.anim->IsPlaying()) p.anim->OnFinish().Notify(*p.anim);
    // Covers the animations that had already stopped and so got no notice above. For the others
    // this is a repeat that finds no entry left to remove.
    for (const Playing& p : playing)
        if (p.Live()) OnAnimationFinish(*p.anim);
}

void View::DisposeView() {
    // OnDispose does not go down to nested views itself, so they are disposed from here, before
    // the view that holds them. The search returns this view too, hence the test.
    for (View* nested : GetNode().GetComponentsInChildren<View>())
        if (nested != this) nested->OnDispose();
    OnDispose();
}

void View::OnActive() {
    if (_controller) _controller->InvalidateUI();
    for (View* nested : GetNode().GetComponentsInChildren<View>())
        if (nested != this) nested->OnActive();
}

void View::OnDeactive() {
    for (View* nested : GetNode().GetComponentsInChildren<View>())
        if (nested != this) nested->OnDeactive();
}

bool View::OnEvent(IEventSender*, UIEventType, const std::string&, const EventParams&) { return false; }

// ---- Flow navigation -----------------------------------------------------------------------------------------------

bool View::Action(const std::string& name) {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return false;
    const std::vector<std::string> lines = manager->GetAction(GetViewName(), name);
    if (lines.empty()) return false;
    GetSystem().GetAction().RunAction(this, name, lines);
    return true;
}

bool View::ChangeToFlowValue(const std::string& key) {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return false;
    const std::string path = manager->GetFlowData(GetViewName(), key);
    if (path.empty()) return false;
    // The new view opens on this view's own layer; a null result, meaning no view was opened,
    // becomes false.
    return manager->ChangeView(path, GetLayerType()) != nullptr;
}

bool View::GoBack() {
    ViewManager* manager = ViewManager::Instance();
    if (!manager || !manager->CanBack(GetViewName())) return false;
    // A script for "OnBack" takes precedence; the "back" entry of the flow data is followed only
    // when the view has no such script.
    if (Action("OnBack")) return true;
    return ChangeToFlowValue("back");
}

bool View::GoNext() { return ChangeToFlowValue("next"); }

// The result's name is itself the flow key, so a name without an entry changes nothing and gives
// false.
bool View::Result(const std::string& name) { return ChangeToFlowValue(name); }

bool View::GoTop() {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return false;
    const std::string path = manager->GetFlowData(GetViewName(), "top");
    if (path.empty()) return false;
    // Replaces the view shown on the top layer, or pushes the first one when the layer has none.
    // The target layer is fixed, whichever layer this view is on.
    if (manager->GetCurrentView(ViewLayerType::Top)) return manager->ChangeView(path, ViewLayerType::Top) != nullptr;
    return manager->PushView(path, ViewLayerType::Top) != nullptr;
}

bool View::GoBackground() {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return false;
    const std::string path = manager->GetFlowData(GetViewName(), "background");
    if (path.empty()) return false;
    // Same choice as in GoTop, for the background layer.
    if (manager->GetCurrentView(ViewLayerType::Background))
        return manager->ChangeView(path, ViewLayerType::Background) != nullptr;
    return manager->PushView(path, ViewLayerType::Background) != nullptr;
}

bool View::GoBackHistory() {
    ViewManager* manager = ViewManager::Instance();
    return manager && manager->GoBackHistory(GetLayerType());
}

bool View::HasOSBackKeyButton() const {
    for (auto* button : GetNode().GetComponentsInChildren<ViewPresenter::Button>())
        if (button->OSBackKey && button->IsActiveAndEnabled()) return true;
    return false;
}

// ---- Animations ----------------------------------------------------------------------------------------------------

Animation::IAnimationControl* View::FindAnimation(const Ref<Node>& node) {
    if (!node) return nullptr;
    for (auto& component : node->Components())
        if (component->IsAlive())
            if (auto* animation = dynamic_cast<Animation::IAnimationControl*>(component.get())) return animation;
    return nullptr;
}

View::Playing View::Handle(Animation::IAnimationControl* anim) {
    Playing handle;
    handle.anim = anim;
    // The interface itself carries no lifeline, so it is fetched through a cast to Object. An
    // animation that is not an Object gets a handle without one.
    if (auto* object = dynamic_cast<Object*>(anim)) handle.life = object->Life();
    return handle;
}

bool View::WaitFor(Animation::IAnimationControl* anim) {
    PlayAndBlockEvent(anim);
    // An animation that is over as soon as it is played sends no further finish notice, so waiting
    // for it would never end. False tells the caller to carry on at once. The pointer must not be
    // null.
    if (!anim->IsPlaying()) return false;
    _currentInOutAnim = Handle(anim);
    _currentInOutAnim.finish =
        anim->OnFinish().Subscribe([this](Animation::IAnimationControl& a) { OnInOutAnimationFinish(a); });
    return true;
}

// Moves from AnimIn to AnimIdle to None, at most one step a call. Without an in animation the
// first call only changes the state and the second plays the idle one.
void View::UpdateAnimation() {
    switch (_currentAnimationState) {
    case EAnimationState::AnimIn: {
        Animation::IAnimationControl* in = FindAnimation(UIAnimationIn);
        // Already waiting; without this return the in animation would be played again at every
        // update. If it is destroyed meanwhile and no other is found, the state moves on to idle.
        if (in && _currentInOutAnim.anim) return;
        if (in && WaitFor(in)) return;
        _currentAnimationState = EAnimationState::AnimIdle;
        return;
    }
    case EAnimationState::AnimIdle:
        if (auto* idle = FindAnimation(UIAnimationIdle)) idle->Play();
        _currentAnimationState = EAnimationState::None;
        return;
    default:
        return;
    }
}

void View::OnInOutAnimationFinish(Animation::IAnimationControl& anim) {
    // Notices from an animation that is no longer the awaited one are ignored.
    if (&anim != _currentInOutAnim.anim) return;
    _currentInOutAnim.finish.Release();
    _currentInOutAnim = {};
    // Checked, so that an end arriving after this state has passed does not bring the idle
    // animation up again.
    if (_currentAnimationState == EAnimationState::AnimIn) _currentAnimationState = EAnimationState::AnimIdle;
}

// A returned animation is still running, and its finish can be waited for. Null means there is
// nothing to wait for: either the view has no out animation, or it ended at once, and only then is
// the state set to End.
Animation::IAnimationControl* View::PlayOutAnimation() {
    Animation::IAnimationControl* out = FindAnimation(UIAnimationOut);
    if (!out) return nullptr;
    if (!WaitFor(out)) {
        _currentAnimationState = EAnimationState::End;
        return nullptr;
    }
    return out;
}

void View::PlayAndBlockEvent(Animation::IAnimationControl* animation) {
    if (!animation) return;
    animation->Play();
    // Checked before any block is taken: the block is lifted by the finish notice, which an
    // animation that is not running would not send.
    if (!animation->IsPlaying()) return;
    ViewManager* manager = ViewManager::Instance();
    Playing handle = Handle(animation);
    if (manager && manager->IsBlockUIOnAnimation()) {
        manager->BlockEvent(true);
        // Each block is paired with an entry in its own list, since the input block and the
        // tutorial block are switched by separate conditions and must be lifted separately.
        AnimationBlocks::Instance().blockAnims.push_back({animation, handle.life});
    }
    if (manager && manager->IsTutorialRun()) {
        manager->BlockEventForTutorialAnimation(true);
        AnimationBlocks::Instance().blockTutorialAnims.push_back({animation, handle.life});
    }
    handle.finish = animation->OnFinish().Subscribe([this](Animation::IAnimationControl& a) { OnAnimationFinish(a); });
    // The record keeps the finish subscription, which captures this view, until the animation ends
    // or the view is disposed.
    _playingAnimations.push_back(std::move(handle));
}

void View::OnAnimationFinish(Animation::IAnimationControl& anim) {
    // The end of any animation played this way lifts a block that nothing else holds through the lists.
    ViewManager* manager = ViewManager::Instance();
    auto& blocks = AnimationBlocks::Instance();
    // Remove stands first, so the entry goes even without a manager. With animations A and B both
    // blocking, the end of A leaves B in the list and the block stays; the end of B empties the
    // list and lifts it.
    if (AnimationBlocks::Remove(blocks.blockAnims, &anim) && manager) manager->BlockEvent(false);
    if (AnimationBlocks::Remove(blocks.blockTutorialAnims, &anim) && manager)
        manager->BlockEventForTutorialAnimation(false);
    auto it = std::find_if(_playingAnimations.begin(), _playingAnimations.end(),
                           [&](const Playing& p) { return p.anim == &anim; });
    // Nothing is found when OnDispose has already taken the records out of the list.
    if (it == _playingAnimations.end()) return;
    // Moved to a local and erased first, so the list is in order before the subscription is
    // released, which can happen from within its own notice.
    Playing finished = std::move(*it);
    _playingAnimations.erase(it);
    finished.finish.Release();
}

// ---- Elsewhere -----------------------------------------------------------------------------------------------------

View* View::GetCurrentView(ViewLayerType layer) const {
    ViewManager* manager = ViewManager::Instance();
    return manager ? manager->GetCurrentView(layer) : nullptr;
}

std::vector<std::string> View::GetHistory() const {
    ViewManager* manager = ViewManager::Instance();
    return manager ? manager->GetHistory(GetLayerType()) : std::vector<std::string>();
}

void View::RenderInUICamera(bool inCamera, int cameraID) {
    (void)inCamera;
    (void)cameraID;
    ViewManager* manager = ViewManager::Instance();
    // Both arguments are ignored. Only a view with a Canvas on its node has the drawing order of
    // its layer refreshed.
    if (!manager || !Get<Canvas>()) return;
    manager->GetViewLayer(GetLayerType()).UpdateOrderLayer();
}

} // namespace Quillon::UI
