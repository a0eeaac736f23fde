/*
 * Keeps a stack of live views, top at index 0, beside a text history from which the last step can
 * be undone. PushView and PopView each write a record; ChangeView is a push whose record is
 * swapped for a "Change" one, followed by a RemoveView, which writes none. GoBackHistory reads the
 * newest record, runs the opposite operation through these same methods and then strips the
 * records. _history and _historyData run in parallel, so an index must mean the same step in both.
 */
#include "framework/ui/ViewLayer.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/Controller.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quillon::UI {

static const component_detail::Registrar<ViewLayer> s_register_ViewLayer{"ViewLayer"};

namespace {
// Empty fields are kept: "Push|A|" has three.
std::vector<std::string> SplitRecord(const std::string& record) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar; (bar = record.find('|', start)) != std::string::npos; start = bar + 1)
        fields.push_back(record.substr(start, bar - start));
    fields.push_back(record.substr(start));
    // Pads short records so that callers can read fields 0 to 2 unchecked. The bar is the
    // separator, so a path must not contain one: the fields after it would shift.
    while (fields.size() < 3)
        fields.emplace_back();
    return fields;
}

// A "Pop" record never matches, even for the same path, because it tells of a closing.
bool Opened(const std::string& record, const std::string& path) {
    const auto fields = SplitRecord(record);
    return (fields[0] == "Push" && fields[1] == path) || (fields[0] == "Change" && fields[2] == path);
}
} // namespace

// ---- The stack -----------------------------------------------------------------------------------------------------

View* ViewLayer::GetCurrentView() const { return _listViews.empty() ? nullptr : _listViews.front().view.Get(); }

ViewInfo ViewLayer::GetCurrentViewInfo() const { return _listViews.empty() ? ViewInfo{} : _listViews.front(); }

View* ViewLayer::GetView(const std::type_info& type) const {
    for (const ViewInfo& info : _listViews)
        if (View* view = info.view.Get(); view && typeid(*view) == type) return view;
    return nullptr;
}

View* ViewLayer::GetView(int pos) const { return _listViews.at(static_cast<size_t>(pos)).view.Get(); }

int ViewLayer::GetViewIndex(const View* view) const {
    for (size_t i = 0; i < _listViews.size(); ++i)
        if (_listViews[i].view.Raw() == view) return static_cast<int>(i);
    return -1;
}

// ---- Opening and closing -------------------------------------------------------------------------------------------

View* ViewLayer::PushView(const std::string& path, ViewParams parameters) {
    ViewManager* manager = ViewManager::Instance();
    auto prefab = manager ? manager->LoadViewPrefab(path) : nullptr;
    if (!prefab) return nullptr;
    Ref<Node> instance = Instantiate(*prefab, &GetNode());
    View* view = instance ? instance->GetComponent<View>() : nullptr;
    if (!view) {
        UpdateOrderLayer();
        return nullptr;
    }
    view->GoTop();
    view->GoBackground();
    view->SetPath(path);
    view->SetData(std::move(parameters));
    view->SetLayerType(layerType);
    view->InitRelativeView();
    SetRenderInCamera(*view);
    SaveHistory("Push", path, "");
    // Goes in before the InitUI hooks run, with path, parameters, layer type and relatives already
    // set, so a hook that asks the layer for its current view gets this one, ready to read.
    _listViews.insert(_listViews.begin(), ViewInfo{Ref<View>(view), path});
    if (Controller* controller = view->GetController()) controller->InitUI();
    view->InitUI();
    view->UpdateAnimation();
    UpdateOrderLayer();
    return view;
}

// Unlike the path overload, this runs neither InitUI nor the first UpdateAnimation. The empty path
// matters later: if B replaces this view, the record is "Change||B", which GoBackHistory takes to
// mean that there is no screen to re-open.
void ViewLayer::PushView(View& view) {
    view.GetNode().SetParent(&GetNode(), false);
    view.SetLayerType(layerType);
    view.InitRelativeView();
    _listViews.insert(_listViews.begin(), ViewInfo{Ref<View>(&view), ""});
    UpdateOrderLayer();
}

View* ViewLayer::ChangeView(const std::string& path, ViewParams parameters) {
    // Copied before the push, because afterwards the front of the stack is the new view.
    const ViewInfo old = GetCurrentViewInfo();
    View* view = PushView(path, std::move(parameters));
    if (view) {
        // PushView has just recorded "Push|B|". It is taken off and "Change|A|B" put in its place,
        // so the whole replacement can be undone as one step.
        RemoveLastHistory();
        SaveHistory("Change", old.prefabPath, path);
        if (old.view) RemoveView(*old.view);
    }
    // The push numbered the new view above the old one. With the old one gone it moves down: on
    // layer 0, A=1 and B=2 become B=1.
    UpdateOrderLayer();
    return view;
}

void ViewLayer::PopView() {
    if (_listViews.empty()) return;
    // The entry is copied and erased before the view is disposed, so dispose code that asks for
    // the current view already gets the one below. Orders count from the bottom, so the remaining
    // views need no renumbering.
    const ViewInfo top = _listViews.front();
    SaveHistory("Pop", top.prefabPath, "");
    _listViews.erase(_listViews.begin());
    if (top.view) DisposeView(*top.view);
}

bool ViewLayer::RemoveView(View& view) {
    const int index = GetViewIndex(&view);
    if (index < 0) return false;
    _listViews.erase(_listViews.begin() + index);
    DisposeView(view);
    return true;
}

void ViewLayer::DisposeView(View& view) {
    // Must come before the node is destroyed: nested views and the controller run their dispose
    // code while their nodes still exist.
    view.DisposeView();
    // Gone from the screen and from touches now; the memory stays to the end of the frame, so a handler of the
    // view's own can still return through it.
    GetScene().DestroyImmediate(&view.GetNode());
}

// ---- History -------------------------------------------------------------------------------------------------------

void ViewLayer::SaveHistory(const std::string& action, const std::string& path, const std::string& oldPath,
                            ViewParams parameters) {
    _history.push_back(fmt::format("{}|{}|{}", action, path, oldPath));
    _historyData.push_back(std::move(parameters));
    if (_history.size() <= MaxHistory) return;
    // The 21st record pushes out the oldest. The parameters are trimmed from the front as well, so
    // that the remaining ones stay beside their own records.
    _history.erase(_history.begin());
    while (_historyData.size() > _history.size())
        _historyData.erase(_historyData.begin());
}

void ViewLayer::RemoveLastHistory() {
    if (!_history.empty()) _history.pop_back();
    // Trims from the back, the counterpart of SaveHistory. With no records left it empties the
    // parameters too, so calling it on an empty history does no harm.
    while (_historyData.size() > _history.size())
        _historyData.pop_back();
}

// This lists steps, not open views: "Push|A|", "Change|A|B", "Pop|B|" give B, B, A, although B is
// closed.
std::vector<std::string> ViewLayer::GetHistory() const {
    std::vector<std::string> paths;
    for (auto it = _history.rbegin(); it != _history.rend(); ++it) {
        const auto fields = SplitRecord(*it);
        paths.push_back(fields[0] == "Change" ? fields[2] : fields[1]);
    }
    return paths;
}

bool ViewLayer::GoBackHistory() {
    if (_history.empty()) return false;
    // The undo writes records of its own, so the newest is read out first.
    const auto fields = SplitRecord(_history.back());
    ViewParams parameters = _historyData.empty() ? ViewParams() : _historyData.back();
    const std::string& action = fields[0];
    if (action == "Push") {
        PopView();
        // The view uncovered here was alive all along, so it is only reactivated. The branches
        // that re-open a path create a new view, which goes through InitUI instead.
        if (View* top = GetCurrentView()) top->OnActive();
    } else if (action == "Pop") {
        if (!PushView(fields[1], std::move(parameters))) return false;
    } else if (action == "Change" && fields[1].empty()) {
        // There was no screen before the change: the screen it brought goes, and so does its record.
        if (View* top = GetCurrentView()) RemoveView(*top);
        // One removal is enough here, since RemoveView writes no record of its own.
        RemoveLastHistory();
        return true;
    } else if (action == "Change") {
        if (!ChangeView(fields[1], std::move(parameters))) return false;
    } else {
        return false;
    }
    // The undo's own record goes first, then the undone one: "Push|A|" is answered by "Pop|A|",
    // and both are dropped.
    RemoveLastHistory();
    RemoveLastHistory();
    return true;
}

bool ViewLayer::RemoveRecordOf(const std::string& path) {
    for (size_t i = _history.size(); i-- > 0;) {
        if (!Opened(_history[i], path)) continue;
        // Both lists lose the same index to stay aligned. With "Push|A|", "Change|A|B", "Pop|B|",
        // the path A removes the first record and B the second.
        _history.erase(_history.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < _historyData.size()) _historyData.erase(_historyData.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

bool ViewLayer::NewestRecordOpened(const std::string& path) const {
    return !_history.empty() && Opened(_history.back(), path);
}

// ---- Drawing -------------------------------------------------------------------------------------------------------

void ViewLayer::UpdateOrderLayer() {
    // A view without a canvas still uses up a number, which leaves a gap but keeps the order. With
    // 100 numbers to a layer, up to 100 views fit before they run into the next layer's.
    int order = 1;
    for (auto it = _listViews.rbegin(); it != _listViews.rend(); ++it, ++order) {
        View* view = it->view.Get();
        if (!view) continue;
        if (auto* canvas = view->Get<Canvas>()) canvas->SortOrder = order + 100 * static_cast<int>(layerType);
    }
}

void ViewLayer::SetRenderInCamera(View& view) {
    ViewManager* manager = ViewManager::Instance();
    if (!manager || manager->UICamera.empty()) return;
    // The Background layer draws with camera 0 and other layers with camera 1. When there is one
    // camera, views on those other layers are left as they are.
    if (layerType == ViewLayerType::Background)
        view.RenderInUICamera(true, 0);
    else if (manager->UICamera.size() > 1)
        view.RenderInUICamera(true, 1);
}

} // namespace Quillon::UI
