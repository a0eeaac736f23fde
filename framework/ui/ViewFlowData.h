#pragma once
// The flow graph: screens tied together without code. For each screen name it gives the screen's asset path, whether
// going back is allowed, named text values ("back", "next", "top", "background", a result's target, a button's
// target) and named lists of script lines ("OnInit", "OnDispose", "OnBack", a button's script). A JSON asset:
//
//     {"startView": "UI/Screen_Initialize/Screen_Initialize",
//      "views": [{"Name": "Screen_Shop", "Path": "UI/Screen_Shop/Screen_Shop", "CanBack": true,
//                 "KeyData": [{"Key": "back", "Value": "UI/MainGame/MainGame"}],
//                 "KeyList": [{"Key": "OnInit", "Value": ["PostEvent|eventName=ShopOpened;eventParam="]}]}]}
//
// Every lookup compares names exactly; of two entries with one name the first answers.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::UI {

struct KeyValueData {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(KeyValueData, (), (Key, Value))

struct KeyListData {
    std::string Key;
    std::vector<std::string> Value;
};
BOOST_DESCRIBE_STRUCT(KeyListData, (), (Key, Value))

struct ViewData {
    std::string Name;
    std::string Path;
    bool CanBack = true;
    std::vector<KeyValueData> KeyData;
    std::vector<KeyListData> KeyList;

    const KeyValueData* GetData(std::string_view key) const;
    const KeyListData* GetList(std::string_view key) const;
    // Empty text when there is no such key.
    std::string GetValue(std::string_view key) const;
    // An empty list when there is no such key.
    std::vector<std::string> GetListValue(std::string_view key) const;

    // Authoring: update the entry of the key or append one.
    void SetData(const std::string& key, const std::string& value);
    void SetList(const std::string& key, std::vector<std::string> list);
    void ClearAllData();
};
BOOST_DESCRIBE_STRUCT(ViewData, (), (Name, Path, CanBack, KeyData, KeyList))

struct ViewFlowData {
    std::string startView;
    std::vector<ViewData> views;

    // Null when there is no such asset or it does not read; the reason is logged.
    static std::shared_ptr<ViewFlowData> Load(std::string_view path);

    const ViewData* GetView(std::string_view viewName) const;
    const ViewData& GetViewByID(int id) const { return views.at(static_cast<size_t>(id)); }
    int GetNumView() const { return static_cast<int>(views.size()); }

    // Authoring
    ViewData& CreateGetView(const std::string& viewName);
    void StartView(const std::string& viewName) { startView = viewName; }
    const std::string& GetStartView() const { return startView; }
    void ClearAllData() {
        views.clear();
        startView.clear();
    }
};
BOOST_DESCRIBE_STRUCT(ViewFlowData, (), (startView, views))

} // namespace Quillon::UI
