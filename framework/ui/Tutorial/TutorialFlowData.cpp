/*
 * Looks up and edits the keyed values of a flow's steps, and reads a whole flow from its JSON
 * asset. Load gives a complete flow or null; a runner then walks it by id through GetTutorialData.
 * Searches run front to back and stop at the first match, so a later duplicate key or id stays
 * hidden.
 */
#include "framework/ui/Tutorial/TutorialFlowData.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Reflect.h"

namespace Quillon::Tutorial::NodeData {

std::string TutorialData::GetValue(std::string_view key) const {
    for (const UI::KeyValueData& data : KeyData)
        if (data.Key == key) return data.Value;
    return {};
}

std::vector<std::string> TutorialData::GetListValue(std::string_view key) const {
    for (const UI::KeyListData& list : KeyList)
        if (list.Key == key) return list.Value;
    return {};
}

// Overwrites in place when the key exists: with View=A stored, setting View to B leaves one
// record, while setting Layer appends a second.
void TutorialData::SetData(const std::string& key, const std::string& value) {
    for (UI::KeyValueData& data : KeyData)
        if (data.Key == key) {
            data.Value = value;
            return;
        }
    KeyData.push_back({key, value});
}

void TutorialData::SetList(const std::string& key, std::vector<std::string> values) {
    for (UI::KeyListData& list : KeyList)
        if (list.Key == key) {
            list.Value = std::move(values);
            return;
        }
    KeyList.push_back({key, std::move(values)});
}

void TutorialData::ClearAllData() {
    KeyData.clear();
    KeyList.clear();
}

} // namespace Quillon::Tutorial::NodeData

namespace Quillon::Tutorial {

std::shared_ptr<TutorialFlowData> TutorialFlowData::Load(std::string_view path) {
    auto text = Assets::ReadText(path, {".json"});
    if (!text) {
        Log::Error("Tutorial flow {}: no such asset", path);
        return nullptr;
    }
    auto flow = std::make_shared<TutorialFlowData>();
    std::string error;
    if (!FromJsonText(*text, *flow, &error)) {
        Log::Error("Tutorial flow {}: {}", path, error);
        // A flow filled only in part goes with the pointer; the caller never sees it.
        return nullptr;
    }
    return flow;
}

NodeData::TutorialData& TutorialFlowData::AddTutorial(const std::string& id, const std::string& type,
                                                      const std::string& name) {
    NodeData::TutorialData& step = tutorial.emplace_back();
    step.ID = id;
    step.Type = type;
    step.Name = name;
    // The reference points into the vector, so adding another step may leave it dangling; fill
    // this one in first.
    return step;
}

const NodeData::TutorialData* TutorialFlowData::GetTutorialData(std::string_view id) const {
    for (const NodeData::TutorialData& step : tutorial)
        if (step.ID == id) return &step;
    return nullptr;
}

} // namespace Quillon::Tutorial
