#pragma once
// The one owner of every screen on display. Screens live on ten ordered layers (ViewLayerType), each a stack with a
// history; the manager opens screens from their asset paths, closes them, steps back through a layer's history,
// finds them, hands every UI event to the top screen of each layer (from layer 9 down, nested views first, until one
// answers true), switches the input blockers, and every frame advances the script interpreter and applies the
// event bus's queued changes.
//
// It starts on its first frame: it registers on the bus, builds the layers, puts a hidden full-screen blocker at the
// bottom of the TutorialBlock and BlockEvent layers, and opens the flow graph's start screen on Main.
//
//     <Node name="ViewManager"> <ViewManager FlowData="UI/ViewFlow"/> </Node>
//     ViewManager::Instance()->PushView("UI/Popup_Question/Popup_Question", ViewLayerType::Topmost, {title, ...});
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "framework/ui/IEvent.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/ViewFlowData.h"
#include "framework/ui/ViewObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quillon::UI {

class BlockView;
class IViewStateListenser;
class Message;
class Question;
class View;
class ViewLayer;

class ViewManager final : public Component, public IEventReceiver {
public:
    // Settings
    // Cameras of the interface; our canvases draw over the screen whatever they say.
    std::vector<Ref<Node>> UICamera;
    // The flow graph's asset path; may be empty.
    std::string FlowData;
    std::string ProjectName = "QuilProject";
    int CanvasScaleWidth = 1280;
    int CanvasScaleHeight = 800;
    std::string ExportScriptFolder = "GameState";

    // Null before the manager's first frame.
    static ViewManager* Instance() { return s_instance.Get(); }
    static ViewManager* GetInstance() { return Instance(); }

    // Opening and closing; listeners hear each.
    View* PushView(const std::string& path, ViewLayerType layer, ViewParams parameters = {});
    View* ChangeView(const std::string& path, ViewLayerType layer, ViewParams parameters = {});
    void PopView(ViewLayerType layer);
    // Anywhere in the layer's stack, destroyed at once with no record. False when it is not there.
    bool RemoveView(View& view, ViewLayerType layer);
    void PopAllView(ViewLayerType layer);
    // Pops until the top is of exactly that type (or the layer is empty).
    void PopToView(const std::type_info& viewType, ViewLayerType layer);
    // Pops until the top is that view (or the layer is empty).
    void PopToView(const View& view, ViewLayerType layer);
    // A framework question or message view, opened with the message's text under the binding key "message". Null
    // when the path is empty, has no asset, or is not a view of that kind.
    Question* PushQuestion(const std::string& message, ViewLayerType layer, const std::string& customView,
                           ViewParams parameters = {});
    Message* PushMessage(const std::string& message, ViewLayerType layer, const std::string& customView,
                         ViewParams parameters = {});

    // Finding
    View* GetCurrentView(ViewLayerType layer) const;
    template <class T>
    T* GetCurrentViewAs(ViewLayerType layer) const {
        return dynamic_cast<T*>(GetCurrentView(layer));
    }
    int GetViewCount(ViewLayerType layer) const;
    // The first from the top of exactly that type.
    View* GetView(const std::type_info& viewType, ViewLayerType layer) const;
    template <class T>
    T* GetView(ViewLayerType layer) const {
        return static_cast<T*>(GetView(typeid(T), layer));
    }
    // The position from the top must be within the stack.
    View* GetView(int pos, ViewLayerType layer) const;
    // The view directly below; null when the view is not there or is the bottom one.
    View* GetNearestView(const View& view, ViewLayerType layer) const;
    ViewLayer& GetViewLayer(ViewLayerType layer) const;
    // The layer that holds the view (in its stack); null when none does.
    ViewLayer* FindLayerOf(const View& view) const;

    // History
    std::vector<std::string> GetHistory(ViewLayerType layer) const;
    bool GoBackHistory(ViewLayerType layer);
    void RemoveLastHistory(ViewLayerType layer);

    // Flow graph; every lookup is empty (and CanBack true) without the asset or the entry.
    std::string GetFlowData(std::string_view viewName, std::string_view key) const;
    std::vector<std::string> GetAction(std::string_view viewName, std::string_view key) const;
    bool CanBack(std::string_view viewName) const;
    const ViewFlowData* Flow() const { return _flow.get(); }
    void SetFlow(std::shared_ptr<ViewFlowData> flow) { _flow = std::move(flow); }

    // Blocking
    // The BlockEvent layer's own blocker.
    void BlockEvent(bool block);
    bool IsBlockEvent() const { return _isBlockEvent; }
    // The same blocker for running scripts; no flag changes.
    void BlockEventForAction(bool block);
    // The TutorialBlock layer's own blocker.
    void BlockEventForTutorialAnimation(bool block);
    // The touch catcher of the block view on the Tutorial layer's top view.
    void BlockEventForTutorial(bool block);
    bool IsBlockEventForTutorial() const { return _isTutorialBlockEvent; }
    void EnableTutorialView(bool enable);
    void EnableBlockUIOnAnimation(bool block) { _blockUIOnAnimation = block; }
    bool IsBlockUIOnAnimation() const { return _blockUIOnAnimation; }
    void SetTutorialRun(bool run) { _isTutorialRun = run; }
    bool IsTutorialRun() const { return _isTutorialRun; }

    // Back key
    void EnableOSBackKey(bool enable) { _enableOSBackKey = enable; }
    bool IsEnableOSBackKey() const { return _enableOSBackKey; }
    // Something that holds the back key off while it answers true: the tutorial, while a step that must be finished
    // is on.
    void SetBackKeyBlocker(std::function<bool()> blocked) { _backKeyBlocker = std::move(blocked); }
    // Enabled, no blocker up and nothing holding it off.
    bool IsBackKeyAllowed() const;
    // True once per frame in which the back key was pressed: the first back button to ask takes it, so that a screen
    // that closes at once does not let the one below it fire in the same frame.
    bool TakeBackKey();

    // Tutorial sub-layers, made on the Tutorial layer's top view.
    void InitTutorialLayer();
    int GetNumberTutorialLayer() const { return static_cast<int>(_tutorialLayer.size()); }
    // The index must be within the list.
    const ViewObject& GetTutorialLayer(int id) const { return _tutorialLayer.at(static_cast<size_t>(id)); }

    // Listeners, each listed once.
    void AddViewStateListener(IViewStateListenser& listener);
    void RemoveViewStateListener(IViewStateListenser& listener);

    // Screen templates, loaded once per path; a missing one stays missing until the cache is cleared. A path that
    // begins with "bundle/" is loaded without it.
    std::shared_ptr<const Template> LoadViewPrefab(const std::string& path);
    void CacheAllViewPrefab();
    void ClearCacheViewPrefab() { _cacheViewPrefab.clear(); }

    // Layers
    ViewLayer& AddNewViewLayer(ViewLayerType type);
    ViewLayer& AddNewViewLayer(const std::string& name);
    int LayerCount() const { return static_cast<int>(_viewLayers.size()); }

    // Events
    bool OnEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    // Nested views first, each only while active; then the view's own receiver.
    static bool ForwardEventToView(View& view, IEventSender* sender, UIEventType eventType,
                                   const std::string& eventName, const EventParams& eventParams);

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    struct Listener {
        IViewStateListenser* listener = nullptr;
        std::shared_ptr<Lifeline> life;
        bool Live() const { return listener && (!life || life->alive); }
    };
    template <class F>
    void Tell(F&& call);
    BlockView& AddBlockOverlay(ViewLayerType layer);
    static void ShowBlocker(const Ref<BlockView>& blocker, bool show);
    View* PushFrameworkView(const std::string& message, ViewLayerType layer, const std::string& customView,
                            ViewParams parameters);

    static inline Ref<ViewManager> s_instance;

    std::vector<Ref<ViewLayer>> _viewLayers;
    std::vector<ViewObject> _tutorialLayer;
    std::vector<Listener> _viewStateListener;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> _cacheViewPrefab;
    std::shared_ptr<ViewFlowData> _flow;
    Ref<BlockView> _tutorialBlocker;
    Ref<BlockView> _eventBlocker;
    std::function<bool()> _backKeyBlocker;
    int64_t _backKeyTakenFrame = -1;
    bool _isBlockEvent = false;
    bool _isActionBlockEvent = false;
    bool _isTutorialBlockEvent = false;
    bool _enableOSBackKey = true;
    bool _blockUIOnAnimation = false;
    bool _isTutorialRun = false;
};
BOOST_DESCRIBE_STRUCT(ViewManager, (Component),
                      (UICamera, FlowData, ProjectName, CanvasScaleWidth, CanvasScaleHeight, ExportScriptFolder))

} // namespace Quillon::UI
