#pragma once
// A tutorial flow as data: steps linked by the id of the next one, each with its kind and its keys. Read from a JSON
// asset with the same key records as the flow graph's screens.
//
//     {"flowId": "Shop", "startTutorial": "1",
//      "tutorial": [{"ID": "1", "Type": "WaitViewNode", "NextTutorial": "2",
//                    "KeyData": [{"Key": "View", "Value": "UI/Shop/Shop"}]}]}
#include "framework/ui/ViewFlowData.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Tutorial::NodeData {

struct TutorialData {
    std::string ID;
    std::string Type;
    std::string Name;
    bool BlockUIEvent = false;
    // Empty at the end of the flow.
    std::string NextTutorial;
    float DelayTime = 0;
    bool IsLogTutorial = false;
    std::string LogTutorialStepName;
    std::vector<UI::KeyValueData> KeyData;
    std::vector<UI::KeyListData> KeyList;

    // "" or an empty list when the key is absent.
    std::string GetValue(std::string_view key) const;
    std::vector<std::string> GetListValue(std::string_view key) const;
    void SetData(const std::string& key, const std::string& value);
    void SetList(const std::string& key, std::vector<std::string> values);
    void ClearAllData();
};
BOOST_DESCRIBE_STRUCT(TutorialData, (),
                      (ID, Type, Name, BlockUIEvent, NextTutorial, DelayTime, IsLogTutorial, LogTutorialStepName,
                       KeyData, KeyList))

} // namespace Quillon::Tutorial::NodeData

namespace Quillon::Tutorial {

struct TutorialFlowData {
    std::string flowId;
    std::string startTutorial;
    std::vector<NodeData::TutorialData> tutorial;

    // Null, with the reason logged, when there is no such asset or it does not read.
    static std::shared_ptr<TutorialFlowData> Load(std::string_view path);

    const std::string& FlowId() const { return flowId; }
    NodeData::TutorialData& AddTutorial(const std::string& id, const std::string& type, const std::string& name);
    void SetStartTutorial(const std::string& id) { startTutorial = id; }
    const std::string& GetStartTutorial() const { return startTutorial; }
    // The first step of the id; null when there is none.
    const NodeData::TutorialData* GetTutorialData(std::string_view id) const;
    int GetNumTutorialSteps() const { return static_cast<int>(tutorial.size()); }
    const std::vector<NodeData::TutorialData>& GetAll() const { return tutorial; }
    void Clear() { tutorial.clear(); }
};
BOOST_DESCRIBE_STRUCT(TutorialFlowData, (), (flowId, startTutorial, tutorial))

} // namespace Quillon::Tutorial
