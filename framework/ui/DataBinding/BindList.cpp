#include "framework/ui/DataBinding/BindList.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/ui/DataBinding/BindText.h"
#include "framework/ui/DataBinding/DataBindContext.h"
#include "framework/ui/DataBinding/DataContext.h"

namespace Quillon::UI {

static const component_detail::Registrar<BindModel> s_register_BindModel{"BindModel"};
static const component_detail::Registrar<BindList> s_register_BindList{"BindList"};

void BindModel::DestroyChildren(Node& node) {
    const std::vector<Node*> children = node.Children();
    for (Node* child : children)
        node.GetScene().DestroyImmediate(child);
}

void BindModel::BuildRow(Node& parent, const std::string& itemPrefab, const std::string& itemKey, Model& model) {
    Ref<Node> row = Instantiate(itemPrefab, &parent);
    if (!row) return;
    row->SetLocalScale(glm::vec3(1));
    row->Walk(true, [](const Node& node) {
        auto& n = const_cast<Node&>(node);
        if (n.GetComponent<Text>() && !n.GetComponent<BindText>()) n.AddComponent<BindText>();
        return true;
    });
    model.Attach(std::make_shared<DataBindContext>(*row), std::make_shared<ViewObject>(row.Get()), itemKey);
    model.BindAll();
}

void BindModel::Bind(DataContext& context) {
    const std::any* value = context.Find(key);
    if (!value) return;
    DestroyChildren(GetNode());
    auto* model = std::any_cast<std::shared_ptr<Model>>(value);
    if (!model || !*model) return;
    BuildRow(GetNode(), itemPrefab, itemKey, **model);
}

void BindList::Bind(DataContext& context) {
    const std::any* value = context.Find(key);
    auto* list = value ? std::any_cast<ModelList>(value) : nullptr;
    if (!list) return;
    if (*list == _data) {
        for (const auto& model : _data)
            if (model) model->BindAll();
        return;
    }
    _data.clear();
    BindModel::DestroyChildren(GetNode());
    for (const auto& model : *list) {
        if (!model) continue;
        BindModel::BuildRow(GetNode(), itemPrefab, itemKey, *model);
        _data.push_back(model);
    }
}

} // namespace Quillon::UI
