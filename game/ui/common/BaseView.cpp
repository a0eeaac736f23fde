/*
 * Opens and closes the game's screens. InitUI gathers the screen's own tween players and adds the
 * outside frame; Close plays those players backwards behind a touch blocker, waits for the longest
 * and hands over to FinishClose. FinishClose calls StepOut to leave the layer, and reopens the
 * screen if it is still there afterwards. _closing holds from the first Close until then, so the
 * sequence cannot start twice.
 */
#include "game/ui/common/BaseView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/ViewLayer.h"

#include <algorithm>

using namespace Quillon::UI;

void BaseView::Show(const std::string& path, ShowType showType, ViewLayerType layer, ViewParams parameters) {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return;
    // Any other value, such as Count, opens nothing.
    if (showType == ShowType::Push)
        manager->PushView(path, layer, std::move(parameters));
    else if (showType == ShowType::Change)
        manager->ChangeView(path, layer, std::move(parameters));
}

// ---- Opening -------------------------------------------------------------------------------------------------------

void BaseView::InitUI() {
    View::InitUI();
    CollectAnimations();
    Node* safeArea = GetNode().Find("SafeArea");
    // The frame is looked up by its clone name, so a second InitUI does not add another.
    if (!safeArea || safeArea->Find("OutSide(Clone)")) return;
    if (Ref<Node> frame = Instantiate(OutsideFrame, safeArea)) frame->SetAsLastSibling();
}

void BaseView::CollectAnimations() {
    _animations.clear();
    for (TweenPlayer* player : GetNode().GetComponentsInChildren<TweenPlayer>(true)) {
        if (player->Id != AnimationId) continue;
        // A nested screen's tweens are its own.
        if (player->GetNode().GetComponentInParent<View>() != this) continue;
        _animations.emplace_back(player);
    }
}

// Only AutoPlay players count, each for a single run: 0.1 + 0.3 and 0 + 0.25 give 0.4.
float BaseView::GetAnimInEndTime() const {
    float end = 0;
    for (const Ref<TweenPlayer>& player : _animations)
        if (player && player->AutoPlay) end = std::max(end, player->Delay + player->Duration);
    return end;
}

// ---- Events --------------------------------------------------------------------------------------------------------

bool BaseView::OnEvent(IEventSender*, UIEventType, const std::string& eventName, const EventParams& eventParams) {
    // The empty test must come first, as eventParams[0] is read in the same condition.
    if (eventParams.empty() || eventName != "Close" || eventParams[0] != GetViewName()) return false;
    Close(nullptr, true);
    return true;
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void BaseView::Close(std::function<void()> callBack, bool playAnimOut) {
    if (_closing) return;
    _closing = true;
    const float longest = playAnimOut ? PlayAnimationsBackwards() : 0;
    // With nothing to play, the screen steps out within this call and callBack runs before Close
    // returns.
    if (longest <= 0) return FinishClose(std::move(callBack));
    AddLockView();
    After(longest, [this, callBack = std::move(callBack)]() mutable { FinishClose(std::move(callBack)); });
}

// Returns the longest Duration, leaving delays out: 0.3 and 0.5 give 0.5. Zero means there is
// nothing to wait for.
float BaseView::PlayAnimationsBackwards() {
    float longest = 0;
    for (const Ref<TweenPlayer>& player : _animations) {
        if (!player) continue;
        longest = std::max(longest, player->Duration);
        player->PlayBackwards();
    }
    return longest;
}

void BaseView::AddLockView() {
    if (_lockView) return;
    // Swallows every touch on the screen while it goes.
    Node& lock = GetScene().CreateNode("LockView", &GetNode());
    auto& rect = lock.AddComponent<RectTransform>();
    rect.Stretch();
    auto& image = lock.AddComponent<UIImage>();
    // Fully transparent: the image is there to catch touches, not to be seen.
    image.Color = glm::vec4(0);
    lock.SetAsLastSibling();
    _lockView = Ref<Node>(&lock);
}

void BaseView::FinishClose(std::function<void()> callBack) {
    const std::function<void()> done = std::move(callBack);
    // StepOut may destroy this screen. The reference tells whether it did, and members are touched
    // afterwards only if it did not; the callback sits in a local for the same reason.
    const Ref<BaseView> self(this);
    StepOut();
    if (self) {
        // Nothing in the history to undo: the screen stays, open again.
        _closing = false;
        // A blocker left behind would keep the reopened screen from getting touches.
        if (_lockView) GetScene().DestroyImmediate(_lockView.Get());
        _lockView.Reset();
        for (const Ref<TweenPlayer>& player : _animations)
            if (player) player->Play();
    }
    if (done) done();
}

void BaseView::StepOut() {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return;
    const ViewLayerType layer = GetLayerType();
    ViewLayer& viewLayer = manager->GetViewLayer(layer);
    if (viewLayer.GetCurrentView() == this) {
        manager->GoBackHistory(layer);
        return;
    }
    // A newer screen covers this one: stepping back would undo that one instead.
    const std::string path = GetPath();
    // The path was copied beforehand, so nothing is read from this screen once RemoveView has run.
    if (manager->RemoveView(*this, layer)) viewLayer.RemoveRecordOf(path);
}
