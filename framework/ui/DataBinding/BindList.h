#pragma once
// Rows generated from models: BindModel builds one row for a model value, BindList one row per model of a list.
// Each row is an instance of itemPrefab under this node with a context of its own, in which the model writes its
// properties as itemKey + "." + property name.
//
//     <BindList key="orders" itemPrefab="Prefabs/UI/Common/ListRow" itemKey="order"/>
//     view.GetDataBindContext().Set("orders", ModelList{...});
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/DataBinding/IBindable.h"
#include "framework/ui/DataBinding/Model.h"

#include <optional>
#include <string>

namespace Quillon::UI {

class BindModel final : public Component, public IBindable {
public:
    std::string key;
    std::string itemPrefab;
    std::string itemKey;

    std::optional<std::string> Key() override { return key; }
    void Bind(DataContext& context) override;

    // A row of the template under a node, with its texts bound, for the model.
    static void BuildRow(Node& parent, const std::string& itemPrefab, const std::string& itemKey, Model& model);
    static void DestroyChildren(Node& node);
};
BOOST_DESCRIBE_STRUCT(BindModel, (Component), (key, itemPrefab, itemKey))

class BindList final : public Component, public IBindable {
public:
    std::string key;
    std::string itemPrefab;
    std::string itemKey;

    std::optional<std::string> Key() override { return key; }
    // The same models in the same order only rewrite their rows' values; any other list rebuilds every row.
    void Bind(DataContext& context) override;
    const ModelList& Data() const { return _data; }

private:
    ModelList _data;
};
BOOST_DESCRIBE_STRUCT(BindList, (Component), (key, itemPrefab, itemKey))

} // namespace Quillon::UI
