#pragma once
// One screen, popup or nested panel: the component at the root of a screen asset (or inside another view's asset).
// It carries the screen's name in the flow graph, the path and parameters it was opened with, its layer, its child
// views, its data-binding context and its controller, plays its In, Idle and Out animations (blocking input while
// they run when the manager says so), answers UI events and navigates through the flow graph.
//
// A layer opens a view: relatives found, controller InitUI, InitUI, first UpdateAnimation. Then StartView on its
// first frame, UpdateView every frame, OnActive when it comes back on top through the history, DisposeView when the
// layer lets it go. Screens override InitUI, OnEvent, OnDispose and the controller's hooks.
//
//     <Node name="Popup_Shop"> <Canvas/> <RectTransform AnchorMin="0 0" AnchorMax="1 1" SizeDelta="0 0"/>
//       <Screen_ShopView ViewName="Screen_Shop" UIAnimationIn="Card"/> ...
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routine.h"
#include "framework/ui/Animation/IAnimationControl.h"
#include "framework/ui/IEvent.h"
#include "framework/ui/UITypes.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::UI {

class Controller;
class DataBindContext;
class UISystem;

enum class EAnimationState { AnimIn = 0, AnimIdle = 1, None = 2, AnimOut = 3, End = 4 };
BOOST_DESCRIBE_ENUM(EAnimationState, AnimIn, AnimIdle, None, AnimOut, End)

class View : public Component, public IEventReceiver, public IEventSender {
public:
    // Set in the asset: the name in the flow graph, which "Close" events carry.
    std::string ViewName;
    // Nodes that carry an animation control (optional).
    Ref<Node> UIAnimationIn;
    Ref<Node> UIAnimationOut;
    Ref<Node> UIAnimationIdle;
    int orderLayer = 0;

    View();
    ~View() override;

    // What it is
    virtual std::string GetViewName() const { return ViewName; }
    const std::string& GetPath() const { return _viewPath; }
    // The parameters it was opened with; empty when re-created from the history.
    const ViewParams& GetData() const { return _viewData; }
    // One parameter of the expected type; empty when absent or of another type.
    template <class T>
    std::optional<T> Parameter(size_t index) const {
        if (index >= _viewData.size()) return std::nullopt;
        if (const T* value = std::any_cast<T>(&_viewData[index])) return *value;
        return std::nullopt;
    }
    void SetPath(std::string path) { _viewPath = std::move(path); }
    void SetData(ViewParams parameters) { _viewData = std::move(parameters); }
    virtual ViewLayerType GetLayerType() const { return _layerType; }
    void SetLayerType(ViewLayerType layer) { _layerType = layer; }
    UISystem& GetSystem() const;

    // Relatives: the views nested in its asset, found when the layer opens it.
    View* GetParentView() const { return _parent.Get(); }
    int GetChildViewCount() const { return static_cast<int>(_childrens.size()); }
    View* GetChildView(int index) const;
    void InitRelativeView();

    // Controller and binding
    Controller* GetController() const { return _controller.get(); }
    // Owned from now on; the controller's view is set to this one.
    void SetController(std::unique_ptr<Controller> controller);
    DataBindContext& GetDataBindContext() { return *_dataBindContext; }

    // Life
    // The flow graph's "OnInit" script.
    virtual void InitUI();
    // Localises every text now and on every change of language, starts the controller.
    virtual void StartView();
    virtual void UpdateView();
    // The flow graph's "OnDispose" script, the controller's Dispose, the subscriptions released, and every animation
    // still playing finished as if it had ended.
    virtual void OnDispose();
    // OnDispose of every nested view first, then its own.
    void DisposeView();
    // Back on top through the history: the controller's InvalidateUI, then every nested view's OnActive.
    virtual void OnActive();
    virtual void OnDeactive();

    // Events
    bool OnEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    virtual IEventReceiver* GetEventReceiver() { return this; }

    // Flow navigation: each answers whether something was opened or a script started.
    virtual bool GoBack();
    virtual bool GoBackHistory();
    virtual bool GoNext();
    virtual bool GoTop();
    virtual bool GoBackground();
    virtual bool Result(const std::string& name);
    // Runs the flow graph's script of that name for this view.
    virtual bool Action(const std::string& name);

    // Back key: a live framework button below it is the screen's back button.
    virtual bool HasOSBackKeyButton() const;
    virtual void OnOSBackKey() {}

    // Animations
    // Advances the In, Idle and Out states; the layer calls it once right after InitUI.
    void UpdateAnimation();
    // Plays the Out animation and returns it while it plays; null when there is none.
    virtual Animation::IAnimationControl* PlayOutAnimation();
    // Plays, blocking UI input while it runs when the manager asks for it.
    virtual void PlayAndBlockEvent(Animation::IAnimationControl* animation);
    // The In or Out animation being waited for; null when none.
    Animation::IAnimationWait* GetAnimationWait() const { return _currentInOutAnim.anim; }
    EAnimationState AnimationState() const { return _currentAnimationState; }

    // Elsewhere
    // The manager's top view of a layer.
    View* GetCurrentView(ViewLayerType layer) const;
    std::vector<std::string> GetHistory() const;
    // Our canvases are drawn over the screen whatever the camera; this renews the layer's drawing order.
    virtual void RenderInUICamera(bool inCamera, int cameraID);
    void RunCoroutine(Routine routine) { StartRoutine(std::move(routine)); }
    // Keeps a subscription until the view is disposed.
    void AddSubscription(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    // The animation control on a node, or null.
    static Animation::IAnimationControl* FindAnimation(const Ref<Node>& node);

protected:
    void OnStart() override { StartView(); }
    void OnUpdate(float) override { UpdateView(); }

private:
    friend class ViewLayer;
    struct Playing {
        Animation::IAnimationControl* anim = nullptr;
        std::shared_ptr<Lifeline> life;
        Subscription finish;
        bool Live() const { return anim && (!life || life->alive); }
    };
    static Playing Handle(Animation::IAnimationControl* anim);
    void FindRelativeView(Node& node, View* current);
    void OnAnimationFinish(Animation::IAnimationControl& anim);
    void OnInOutAnimationFinish(Animation::IAnimationControl& anim);
    bool WaitFor(Animation::IAnimationControl* anim);
    bool ChangeToFlowValue(const std::string& key);

    std::string _viewPath;
    ViewParams _viewData;
    ViewLayerType _layerType = ViewLayerType::Main;
    std::vector<Subscription> _subscriptions;
    Ref<View> _parent;
    std::vector<Ref<View>> _childrens;
    std::unique_ptr<DataBindContext> _dataBindContext;
    std::unique_ptr<Controller> _controller;
    Playing _currentInOutAnim;
    std::vector<Playing> _playingAnimations;
    EAnimationState _currentAnimationState = EAnimationState::AnimIn;
};
BOOST_DESCRIBE_STRUCT(View, (Component), (ViewName, UIAnimationIn, UIAnimationOut, UIAnimationIdle, orderLayer))

using IView = View;

// A view nested in another view's asset. It sets itself up on its own first frame and never navigates.
class ChildView : public View {
public:
    void StartView() override;
    bool GoBack() override { return false; }
    bool GoBackHistory() override { return false; }
    bool GoBackground() override { return false; }
    bool GoNext() override { return false; }
    bool GoTop() override { return false; }
};
BOOST_DESCRIBE_STRUCT(ChildView, (View), ())

// The inert view that carries an input-blocking overlay: it never navigates, answers nothing and has no relatives.
class BlockView final : public View {
public:
    Ref<Node> RaycastImage;

    std::string GetViewName() const override { return {}; }
    ViewLayerType GetLayerType() const override { return ViewLayerType::Count; }
    void InitUI() override {}
    void StartView() override {}
    void UpdateView() override {}
    bool Action(const std::string&) override { return false; }
    bool Result(const std::string&) override { return false; }
    bool GoBack() override { return false; }
    bool GoBackHistory() override { return false; }
    bool GoNext() override { return false; }
    bool GoTop() override { return false; }
    bool GoBackground() override { return false; }
    IEventReceiver* GetEventReceiver() override { return nullptr; }
};
BOOST_DESCRIBE_STRUCT(BlockView, (View), (RaycastImage))

// Names carried by screen assets for the flow graph's authors; nothing reads them while the game runs.
class ViewAction final : public Component {
public:
    std::string Name = "OnAction";
};
BOOST_DESCRIBE_STRUCT(ViewAction, (Component), (Name))

class ViewActionList final : public Component {
public:
    std::vector<std::string> NameList;
};
BOOST_DESCRIBE_STRUCT(ViewActionList, (Component), (NameList))

class ViewResult final : public Component {
public:
    std::string Name = "OnResult";
};
BOOST_DESCRIBE_STRUCT(ViewResult, (Component), (Name))

} // namespace Quillon::UI
