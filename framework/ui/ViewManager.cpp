/*
 * Builds the layers at start, then sends each open, close or lookup call to the layer the caller
 * names. PushView, ChangeView, PopView and RemoveView wrap the layer's own methods with calls to
 * the state listeners. UI events arrive at OnEvent and walk from the last layer to the first,
 * nested views before the view that holds them, until a receiver answers. The layer type's number
 * is the index into _viewLayers, so the layers must exist, in enum order, before other work
 * starts. Two invisible overlays catch touches while input is blocked, and flags beside them also
 * hold back the back key.
 */
#include "framework/ui/ViewManager.h"

#include "engine/base/Input.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/host/DriverHooks.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/LocalizationSystem.h"
#include "framework/ui/Action/IAction.h"
#include "framework/ui/DataBinding/DataBindContext.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/IViewStateListenser.h"
#include "framework/ui/Message.h"
#include "framework/ui/UISystem.h"
#include "framework/ui/UIUtilities.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewLayer.h"
#include "framework/ui/ViewPresenter/Button.h"

#include <algorithm>

namespace Quillon::UI {

static const component_detail::Registrar<ViewManager> s_register_ViewManager{"ViewManager"};

namespace {
// What the playtest driver's "press NAME" matches: the UI event a button posts, with its parameters.
ButtonEvent PostedEvent(const Node& node) {
    auto* button = node.GetComponent<ViewPresenter::Button>();
    if (!button) return {};
    return {button->ButtonEventName, button->EventParams};
}

// The driver's "screens": each layer's screens by asset path, the bottom one first.
bool ListScreens(std::string_view, Json& answer, std::string& error) {
    ViewManager* manager = ViewManager::Instance();
    // The command is added in OnCreated but the instance is set in OnStart, so a request can come
    // in between.
    if (!manager) {
        error = "the view manager has not started";
        return false;
    }
    Json screens = Json::object();
    for (int layer = 0; layer < manager->LayerCount(); ++layer) {
        const ViewLayer& viewLayer = manager->GetViewLayer(static_cast<ViewLayerType>(layer));
        Json paths = Json::array();
        // Position 0 is the top, so counting down lists the bottom screen first. Views placed
        // without a path, such as the block overlays, are left out, and so is a layer with nothing
        // to list.
        for (int pos = viewLayer.GetViewCount() - 1; pos >= 0; --pos)
            if (View* view = viewLayer.GetView(pos); view && !view->GetPath().empty()) paths.push_back(view->GetPath());
        if (!paths.empty()) screens[viewLayer.GetNode().Name()] = std::move(paths);
    }
    answer["screens"] = std::move(screens);
    return true;
}
} // namespace

// ---- Life ----------------------------------------------------------------------------------------------------------

void ViewManager::OnCreated() { DriverHooks::AddCommand("screens", ListScreens); }

void ViewManager::OnStart() {
    // Set first, because a layer's PushView gets its templates through Instance(), and the start
    // view below is opened that way.
    s_instance = Ref<ViewManager>(this);
    DriverHooks::EventOf = PostedEvent;
    EventManager::Instance().RegisterEventReceiver(*this);
    // GetViewLayer uses the type's number as an index, so the layers are created in enum order and
    // before any extra named layer.
    for (int layer = 0; layer < ViewLayerCount; ++layer)
        AddNewViewLayer(static_cast<ViewLayerType>(layer));
    // The overlays are pushed onto layers, so those have to exist by now.
    _tutorialBlocker = Ref<BlockView>(&AddBlockOverlay(ViewLayerType::TutorialBlock));
    _eventBlocker = Ref<BlockView>(&AddBlockOverlay(ViewLayerType::BlockEvent));
    EnableTutorialView(true);
    BlockEventForTutorial(false);
    // A graph that is already set is kept; the asset is read only when there is none.
    if (!FlowData.empty() && !_flow) _flow = ViewFlowData::Load(FlowData);
    // Comes last, so that the first screen's InitUI finds layers, overlays and flow graph in
    // place.
    if (_flow && !_flow->startView.empty()) PushView(_flow->startView, ViewLayerType::Main);
}

void ViewManager::OnUpdate(float) {
    Action::IAction& action = UISystem::Instance().GetAction();
    action.UpdateAction();
    if (action.IsRun()) {
        // An explicit BlockEvent outranks the running script: while it holds, the script's wish
        // does not touch the overlay they share.
        if (!_isBlockEvent) {
            _isActionBlockEvent = action.IsBlockEvent();
            BlockEventForAction(_isActionBlockEvent);
        }
    } else if (_isActionBlockEvent && !_isBlockEvent) {
        // Reached only if the script had been blocking. If an explicit block is still on when the
        // script ends, _isActionBlockEvent stays set, and this cleanup runs on the first idle
        // frame after that block is lifted.
        BlockEventForAction(false);
        _isActionBlockEvent = false;
    }
    // The bus is updated last, when the overlay already shows this frame's state.
    EventManager::Instance().Update();
}

void ViewManager::OnDestroyed() {
    // At the end of a run the bus may already be gone; a new one is not made just to leave it.
    if (EventManager::Exists()) EventManager::Instance().UnRegisterEventReceiver(*this);
    // A manager that is no longer the current instance must not clear the instance and the driver
    // hook that now belong to another.
    if (s_instance.Raw() != this) return;
    s_instance.Reset();
    // Installed with the instance and removed with it: a driver that outlives this game must not read its next
    // scene's buttons through our screens.
    DriverHooks::EventOf = nullptr;
}

// ---- Layers --------------------------------------------------------------------------------------------------------

ViewLayer& ViewManager::AddNewViewLayer(ViewLayerType type) {
    ViewLayer& layer = AddNewViewLayer(std::string(IViewUtilities::LayerName(type)));
    layer.layerType = type;
    return layer;
}

ViewLayer& ViewManager::AddNewViewLayer(const std::string& name) {
    Node& node = GetScene().CreateNode(name, &GetNode());
    ViewLayer& layer = node.AddComponent<ViewLayer>();
    // A layer added by name has no type of its own. It goes to the end of the list, so OnEvent
    // asks it before the layers added earlier.
    layer.layerType = ViewLayerType::Count;
    _viewLayers.emplace_back(&layer);
    return layer;
}

ViewLayer& ViewManager::GetViewLayer(ViewLayerType layer) const {
    // A type beyond the created layers throws std::out_of_range, so this must not be called before
    // OnStart has built them.
    return *_viewLayers.at(static_cast<size_t>(layer)).Get();
}

ViewLayer* ViewManager::FindLayerOf(const View& view) const {
    // Only the stacks are searched, so a nested view, which is in no stack, gives null.
    for (const Ref<ViewLayer>& layer : _viewLayers)
        if (layer && layer->GetViewIndex(&view) >= 0) return layer.Get();
    return nullptr;
}

BlockView& ViewManager::AddBlockOverlay(ViewLayerType layer) {
    Node& node = GetScene().CreateNode("BlockLayer");
    BlockView& view = node.AddComponent<BlockView>();
    node.AddComponent<Canvas>();
    UIUtilities::StretchRectTransform(node);
    Node& catcher = GetScene().CreateNode("RaycastImage", &node);
    UIUtilities::StretchRectTransform(catcher);
    auto& image = catcher.AddComponent<UIImage>();
    // Fully transparent yet still a raycast target: it catches touches without being seen.
    image.Color = glm::vec4(0);
    image.RaycastTarget = true;
    view.RaycastImage = Ref<Node>(&catcher);
    // The canvas has to be on the node by now, because the push assigns the sort order only to a
    // canvas it finds.
    GetViewLayer(layer).PushView(view);
    // Starts hidden; ShowBlocker switches this node on and off.
    node.SetActive(false);
    return view;
}

// ---- Opening and closing -------------------------------------------------------------------------------------------

template <class F>
void ViewManager::Tell(F&& call) {
    std::erase_if(_viewStateListener, [](const Listener& l) { return !l.Live(); });
    // The round runs over a copy, so a callback may add or remove listeners. One added now hears
    // from the next round on; one removed now is still called in this round if it is alive. Live
    // is asked again before each call because an earlier callback may have destroyed a later
    // listener.
    const auto listeners = _viewStateListener;
    for (const Listener& l : listeners)
        if (l.Live()) call(*l.listener);
}

View* ViewManager::PushView(const std::string& path, ViewLayerType layer, ViewParams parameters) {
    View* view = GetViewLayer(layer).PushView(path, std::move(parameters));
    if (view) Tell([view](IViewStateListenser& l) { l.OnPushView(*view); });
    return view;
}

View* ViewManager::ChangeView(const std::string& path, ViewLayerType layer, ViewParams parameters) {
    if (View* top = GetCurrentView(layer)) Tell([top](IViewStateListenser& l) { l.OnPopView(*top); });
    View* view = GetViewLayer(layer).ChangeView(path, std::move(parameters));
    if (view) Tell([view](IViewStateListenser& l) { l.OnChangeView(*view); });
    return view;
}

void ViewManager::PopView(ViewLayerType layer) {
    View* top = GetCurrentView(layer);
    if (!top) return;
    // Told before the pop, while the view is still whole: the layer then disposes it and destroys
    // its node.
    Tell([top](IViewStateListenser& l) { l.OnPopView(*top); });
    GetViewLayer(layer).PopView();
}

bool ViewManager::RemoveView(View& view, ViewLayerType layer) {
    ViewLayer& viewLayer = GetViewLayer(layer);
    // Checked before the listeners are told, so they do not hear of the removal of a view that is
    // not on this layer.
    if (viewLayer.GetViewIndex(&view) < 0) return false;
    Tell([&view](IViewStateListenser& l) { l.OnRemoveView(view); });
    return viewLayer.RemoveView(view);
}

void ViewManager::PopAllView(ViewLayerType layer) {
    // Each step is a full PopView, with its listeners and record. A screen opened on this layer
    // during a pop is closed as well, since the loop runs until nothing is on top.
    while (GetCurrentView(layer))
        PopView(layer);
}

void ViewManager::PopToView(const std::type_info& viewType, ViewLayerType layer) {
    // Matches the exact class, not a base. With C, B, A from the top, going to B closes C; going
    // to a class that is not there empties the layer.
    for (View* top = GetCurrentView(layer); top && typeid(*top) != viewType; top = GetCurrentView(layer))
        PopView(layer);
}

void ViewManager::PopToView(const View& view, ViewLayerType layer) {
    // Compares addresses, so a view that is not on this layer also empties it.
    for (View* top = GetCurrentView(layer); top && top != &view; top = GetCurrentView(layer))
        PopView(layer);
}

View* ViewManager::PushFrameworkView(const std::string& message, ViewLayerType layer, const std::string& customView,
                                     ViewParams parameters) {
    if (customView.empty()) return nullptr;
    // Opens on the layer directly, so the state listeners are not told.
    View* view = GetViewLayer(layer).PushView(customView, std::move(parameters));
    if (!view) return nullptr;
    auto* localization = LocalizationSystem::Instance();
    // Set after the push, so InitUI has already run and cannot read "message" yet. Without a
    // localization system the text is shown as given.
    view->GetDataBindContext().Set("message", localization ? localization->GetText(message) : message);
    return view;
}

Question* ViewManager::PushQuestion(const std::string& message, ViewLayerType layer, const std::string& customView,
                                    ViewParams parameters) {
    View* view = PushFrameworkView(message, layer, customView, std::move(parameters));
    if (!view) return nullptr;
    // The class of the asset's view is known only once it has been created, so a wrong one is
    // opened first, then logged and closed again.
    if (auto* question = dynamic_cast<Question*>(view)) return question;
    Log::Error("Question '{}' must inherit Question", customView);
    GetViewLayer(layer).PopView();
    return nullptr;
}

Message* ViewManager::PushMessage(const std::string& message, ViewLayerType layer, const std::string& customView,
                                  ViewParams parameters) {
    View* view = PushFrameworkView(message, layer, customView, std::move(parameters));
    if (!view) return nullptr;
    if (auto* box = dynamic_cast<Message*>(view)) return box;
    Log::Error("Message '{}' must inherit Message", customView);
    GetViewLayer(layer).PopView();
    return nullptr;
}

// ---- Finding -------------------------------------------------------------------------------------------------------

View* ViewManager::GetCurrentView(ViewLayerType layer) const { return GetViewLayer(layer).GetCurrentView(); }

int ViewManager::GetViewCount(ViewLayerType layer) const { return GetViewLayer(layer).GetViewCount(); }

View* ViewManager::GetView(const std::type_info& viewType, ViewLayerType layer) const {
    return GetViewLayer(layer).GetView(viewType);
}

View* ViewManager::GetView(int pos, ViewLayerType layer) const { return GetViewLayer(layer).GetView(pos); }

View* ViewManager::GetNearestView(const View& view, ViewLayerType layer) const {
    const ViewLayer& viewLayer = GetViewLayer(layer);
    const int index = viewLayer.GetViewIndex(&view);
    // The nearest view is the one directly below. With C, B, A from the top, C gives B, while A,
    // at the bottom, gives null.
    if (index < 0 || index + 1 >= viewLayer.GetViewCount()) return nullptr;
    return viewLayer.GetView(index + 1);
}

// ---- History -------------------------------------------------------------------------------------------------------

std::vector<std::string> ViewManager::GetHistory(ViewLayerType layer) const { return GetViewLayer(layer).GetHistory(); }

// Goes straight to the layer, so the state listeners do not hear what the undo opens or closes.
bool ViewManager::GoBackHistory(ViewLayerType layer) { return GetViewLayer(layer).GoBackHistory(); }

void ViewManager::RemoveLastHistory(ViewLayerType layer) { GetViewLayer(layer).RemoveLastHistory(); }

// ---- Flow graph ----------------------------------------------------------------------------------------------------

std::string ViewManager::GetFlowData(std::string_view viewName, std::string_view key) const {
    const ViewData* view = _flow ? _flow->GetView(viewName) : nullptr;
    return view ? view->GetValue(key) : std::string();
}

std::vector<std::string> ViewManager::GetAction(std::string_view viewName, std::string_view key) const {
    const ViewData* view = _flow ? _flow->GetView(viewName) : nullptr;
    return view ? view->GetListValue(key) : std::vector<std::string>();
}

bool ViewManager::CanBack(std::string_view viewName) const {
    const ViewData* view = _flow ? _flow->GetView(viewName) : nullptr;
    // Going back is allowed unless the graph forbids it: with no graph, or no entry for the view,
    // the answer is true.
    return view ? view->CanBack : true;
}

// ---- Blocking ------------------------------------------------------------------------------------------------------

void ViewManager::ShowBlocker(const Ref<BlockView>& blocker, bool show) {
    if (blocker) blocker->GetNode().SetActive(show);
}

void ViewManager::BlockEvent(bool block) {
    ShowBlocker(_eventBlocker, block);
    // The flag does more than the overlay: it keeps OnUpdate from changing the overlay for
    // scripts, and it disables the back key.
    _isBlockEvent = block;
}

// Moves the same overlay as BlockEvent but leaves _isBlockEvent alone, so a script's block does
// not stop the back key through that flag.
void ViewManager::BlockEventForAction(bool block) { ShowBlocker(_eventBlocker, block); }

void ViewManager::BlockEventForTutorialAnimation(bool block) { ShowBlocker(_tutorialBlocker, block); }

void ViewManager::BlockEventForTutorial(bool block) {
    View* top = GetCurrentView(ViewLayerType::Tutorial);
    auto* blockView = top ? top->Get<BlockView>() : nullptr;
    if (blockView && blockView->RaycastImage) blockView->RaycastImage->SetActive(block);
    // Set even when the Tutorial layer has no BlockView to switch, because IsBackKeyAllowed reads
    // it.
    _isTutorialBlockEvent = block;
}

void ViewManager::EnableTutorialView(bool enable) {
    if (View* top = GetCurrentView(ViewLayerType::Tutorial)) top->GetNode().SetActive(enable);
}

bool ViewManager::IsBackKeyAllowed() const {
    if (!_enableOSBackKey || _isBlockEvent || _isTutorialBlockEvent) return false;
    // The callback is asked only after the flags allow the key; with none installed the key is
    // allowed.
    return !_backKeyBlocker || !_backKeyBlocker();
}

bool ViewManager::TakeBackKey() {
    const int64_t frame = GetScene().FrameIndex();
    // One press serves one caller: the first to ask in a frame takes it, and later callers in that
    // frame get false, so a single press cannot close two screens.
    if (!Input::BackPressed() || _backKeyTakenFrame == frame) return false;
    _backKeyTakenFrame = frame;
    return true;
}

// ---- Tutorial sub-layers -------------------------------------------------------------------------------------------

void ViewManager::InitTutorialLayer() {
    View* top = GetCurrentView(ViewLayerType::Tutorial);
    // The sub-layers become children of the tutorial view, so that view must be pushed first.
    if (!top) return;
    for (int i = 0; i < 3; ++i) {
        Node& layer = GetScene().CreateNode(fmt::format("Layer {}", i), &top->GetNode());
        layer.AddComponent<RectTransform>();
        UIUtilities::StretchRectTransform(layer);
        _tutorialLayer.emplace_back(&layer);
    }
    if (UICamera.size() > 1) top->RenderInUICamera(true, 1);
}

// ---- Listeners -----------------------------------------------------------------------------------------------------

void ViewManager::AddViewStateListener(IViewStateListenser& listener) {
    // Removing first means that a listener registered twice is told once; registering again moves
    // it to the end.
    RemoveViewStateListener(listener);
    Listener entry{&listener, nullptr};
    // Only a listener that is also an Object has a life to watch. Any other must be removed by
    // hand before it is destroyed.
    if (auto* object = dynamic_cast<Object*>(&listener)) entry.life = object->Life();
    _viewStateListener.push_back(std::move(entry));
}

void ViewManager::RemoveViewStateListener(IViewStateListenser& listener) {
    std::erase_if(_viewStateListener, [&](const Listener& l) { return l.listener == &listener; });
}

// ---- Templates -----------------------------------------------------------------------------------------------------

std::shared_ptr<const Template> ViewManager::LoadViewPrefab(const std::string& path) {
    if (auto it = _cacheViewPrefab.find(path); it != _cacheViewPrefab.end()) return it->second;
    std::string assetPath = path;
    constexpr std::string_view bundle = "bundle/";
    // Only a path that starts with "bundle/" is changed, and then every occurrence goes:
    // "bundle/UI/bundle/Shop" becomes "UI/Shop", while "UI/bundle/Shop" stays as it is.
    if (assetPath.starts_with(bundle))
        for (size_t at; (at = assetPath.find(bundle)) != std::string::npos;)
            assetPath.erase(at, bundle.size());
    auto prefab = Template::Load(assetPath);
    if (!prefab) Log::Warn("No screen asset at {}", path);
    // Stored under the path as asked for, and a null result is stored too, so a missing asset is
    // searched for and warned about once until the cache is cleared.
    _cacheViewPrefab[path] = prefab;
    return prefab;
}

void ViewManager::CacheAllViewPrefab() {
    if (!_flow) return;
    // Starts afresh, which also forgets earlier misses. Without a flow graph the cache is left as
    // it was.
    _cacheViewPrefab.clear();
    for (const ViewData& view : _flow->views)
        _cacheViewPrefab[view.Path] = Template::Load(view.Path);
}

// ---- Events --------------------------------------------------------------------------------------------------------

bool ViewManager::ForwardEventToView(View& view, IEventSender* sender, UIEventType eventType,
                                     const std::string& eventName, const EventParams& eventParams) {
    // Held as references in a copy, because a child's handler may close views and change the list;
    // each child is checked again before it is asked.
    std::vector<Ref<View>> children;
    children.reserve(view.GetChildViewCount());
    for (int i = 0; i < view.GetChildViewCount(); ++i)
        children.emplace_back(view.GetChildView(i));
    for (const Ref<View>& child : children)
        if (child && child->IsActiveAndEnabled() &&
            ForwardEventToView(*child, sender, eventType, eventName, eventParams))
            return true;
    // The view itself is asked only when no child has answered. A null receiver, as BlockView
    // gives, lets the event go on to the next layer.
    IEventReceiver* receiver = view.GetEventReceiver();
    return receiver && receiver->OnEvent(sender, eventType, eventName, eventParams);
}

bool ViewManager::OnEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                          const EventParams& eventParams) {
    // A handler may close screens on any layer: each layer's top is read as the walk reaches it.
    for (int layer = static_cast<int>(_viewLayers.size()) - 1; layer >= 0; --layer) {
        ViewLayer* viewLayer = _viewLayers[static_cast<size_t>(layer)].Get();
        View* top = viewLayer ? viewLayer->GetCurrentView() : nullptr;
        // Only the top of each layer is asked: if it is inactive, the whole layer is skipped and
        // the views below it do not get the event.
        if (!top || !top->IsActiveAndEnabled()) continue;
        if (ForwardEventToView(*top, sender, eventType, eventName, eventParams)) return true;
    }
    return false;
}

} // namespace Quillon::UI
