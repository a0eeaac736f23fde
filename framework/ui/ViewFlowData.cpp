/*
 * Answers name lookups in the flow graph by linear scan and edits its entries in place. GetView,
 * GetData and GetList hand out pointers into the graph's own vectors, so they last only until an
 * edit adds or clears entries; GetValue and GetListValue build on them but return copies. Load
 * turns a JSON asset into a new graph.
 */
#include "framework/ui/ViewFlowData.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Reflect.h"

namespace Quillon::UI {

const KeyValueData* ViewData::GetData(std::string_view key) const {
    for (const KeyValueData& data : KeyData)
        if (data.Key == key) return &data;
    return nullptr;
}

const KeyListData* ViewData::GetList(std::string_view key) const {
    for (const KeyListData& list : KeyList)
        if (list.Key == key) return &list;
    return nullptr;
}

std::string ViewData::GetValue(std::string_view key) const {
    const KeyValueData* data = GetData(key);
    return data ? data->Value : std::string();
}

std::vector<std::string> ViewData::GetListValue(std::string_view key) const {
    const KeyListData* list = GetList(key);
    return list ? list->Value : std::vector<std::string>();
}

void ViewData::SetData(const std::string& key, const std::string& value) {
    for (KeyValueData& data : KeyData)
        if (data.Key == key) {
            data.Value = value;
            return;
        }
    KeyData.push_back({key, value});
}

void ViewData::SetList(const std::string& key, std::vector<std::string> list) {
    for (KeyListData& data : KeyList)
        if (data.Key == key) {
            data.Value = std::move(list);
            return;
        }
    KeyList.push_back({key, std::move(list)});
}

void ViewData::ClearAllData() {
    KeyData.clear();
    KeyList.clear();
}

std::shared_ptr<ViewFlowData> ViewFlowData::Load(std::string_view path) {
    auto text = Assets::ReadText(path, {".json"});
    if (!text) {
        Log::Error("Flow graph {}: no such asset", path);
        return nullptr;
    }
    auto flow = std::make_shared<ViewFlowData>();
    std::string error;
    // A parse that fails part way may have filled some fields, so the object is dropped and the
    // caller gets either a whole graph or null.
    if (!FromJsonText(*text, *flow, &error)) {
        Log::Error("Flow graph {}: {}", path, error);
        return nullptr;
    }
    return flow;
}

const ViewData* ViewFlowData::GetView(std::string_view viewName) const {
    for (const ViewData& view : views)
        if (view.Name == viewName) return &view;
    return nullptr;
}

ViewData& ViewFlowData::CreateGetView(const std::string& viewName) {
    for (ViewData& view : views)
        if (view.Name == viewName) return view;
    // Appending may reallocate the vector: a reference from an earlier CreateGetView, or a pointer
    // from GetView, must not be used after a call that adds a view.
    ViewData& added = views.emplace_back();
    added.Name = viewName;
    return added;
}

} // namespace Quillon::UI
