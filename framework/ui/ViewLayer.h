#pragma once
// One of the manager's ten layers: a stack of views (the newest on top), a history of what was opened, closed and
// changed on it, and the drawing order of its views. A layer owns its views and destroys each one when it is popped,
// changed away or removed.
//
// History records read "{action}|{path}|{second path}": "Push|A|" when A was opened on top, "Pop|A|" when the top
// view A was closed, "Change|A|B" when A was replaced by B. At most 20 are kept; each has the parameters to re-open
// with beside it, and the layer's own operations store none, so a view re-created from the history has none.
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/UITypes.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Quillon::UI {

class View;

struct ViewInfo {
    Ref<View> view;
    // Empty for a view placed on the layer directly.
    std::string prefabPath;
};

class ViewLayer final : public Component {
public:
    static constexpr size_t MaxHistory = 20;

    ViewLayerType layerType = ViewLayerType::Count;

    // The stack, 0 the top
    View* GetCurrentView() const;
    // An empty record when the layer is empty.
    ViewInfo GetCurrentViewInfo() const;
    // The first from the top of exactly that type, not a subclass.
    View* GetView(const std::type_info& type) const;
    // The position must be within the stack.
    View* GetView(int pos) const;
    int GetViewCount() const { return static_cast<int>(_listViews.size()); }
    // By identity; -1 when not here.
    int GetViewIndex(const View* view) const;
    ViewLayerType GetLayerType() const { return layerType; }

    // Opening and closing
    // Null, with nothing changed, when the path has no asset; an asset without a view is made but not kept.
    View* PushView(const std::string& path, ViewParams parameters = {});
    // Places a view made elsewhere on top, with no path and no record.
    void PushView(View& view);
    // Opens the new view, then removes the old top one, recording one change. Null when the path has no asset; the
    // old view then stays.
    View* ChangeView(const std::string& path, ViewParams parameters = {});
    void PopView();
    // Anywhere in the stack, without a record. False when it is not here.
    bool RemoveView(View& view);
    void DisposeView(View& view);

    // History
    void SaveHistory(const std::string& action, const std::string& path, const std::string& oldPath,
                     ViewParams parameters = {});
    void RemoveLastHistory();
    // The paths, newest first: the new path of a change, the path of anything else.
    std::vector<std::string> GetHistory() const;
    // The records as stored, oldest first.
    const std::vector<std::string>& Records() const { return _history; }
    // Undoes the newest record and leaves the history as it was before it. False, with nothing changed, when there
    // is no record, it has another action word, or the view it would re-open has no asset.
    bool GoBackHistory();
    // Drops the newest record that opened a view of this path ("Push" of it, or "Change" to it). False when none.
    bool RemoveRecordOf(const std::string& path);
    // The newest record opened a view of this path.
    bool NewestRecordOpened(const std::string& path) const;

    // Drawing: from the bottom view up, sort orders 100 × layer + 1, + 2, ...
    void UpdateOrderLayer();
    void SetRenderInCamera(View& view);

private:
    std::vector<ViewInfo> _listViews;
    std::vector<std::string> _history;
    std::vector<ViewParams> _historyData;
};
BOOST_DESCRIBE_STRUCT(ViewLayer, (Component), (layerType))

} // namespace Quillon::UI
