/*
 * Finds nodes by tag or name in a subtree and copies one component's fields onto another node. The
 * four searches share FindAll and differ in what they match and whether they stop at the first
 * hit; the single ones pass its list through First, which turns an empty list into an empty
 * handle. CopyComponent relies on the registry entry of the model's type, whose copy function
 * moves the fields.
 */
#include "game/common/SceneObjectExtension.h"

#include <functional>

namespace {
std::vector<Ref<Node>> FindAll(Node& source, bool includeInactive, bool firstOnly,
                               const std::function<bool(const Node&)>& matches) {
    std::vector<Ref<Node>> found;
    source.Walk(includeInactive, [&](const Node& node) {
        // The result tells Walk whether to go on: a node that does not match continues the search,
        // a match ends it when firstOnly is set.
        if (!matches(node)) return true;
        found.emplace_back(const_cast<Node*>(&node));
        return !firstOnly;
    });
    return found;
}

Ref<Node> First(std::vector<Ref<Node>> found) { return found.empty() ? Ref<Node>() : found.front(); }
} // namespace

Ref<Node> SceneObjectExtension::FindSceneObjectByTag(Node& source, std::string_view tag, bool includeInactive) {
    return First(FindAll(source, includeInactive, true, [&](const Node& node) { return node.Tag() == tag; }));
}

std::vector<Ref<Node>> SceneObjectExtension::FindSceneObjectsByTag(Node& source, std::string_view tag,
                                                                   bool includeInactive) {
    return FindAll(source, includeInactive, false, [&](const Node& node) { return node.Tag() == tag; });
}

Ref<Node> SceneObjectExtension::FindSceneObjectByName(Node& source, std::string_view name, bool includeInactive) {
    return First(FindAll(source, includeInactive, true, [&](const Node& node) { return node.Name() == name; }));
}

std::vector<Ref<Node>> SceneObjectExtension::FindSceneObjectsByName(Node& source, std::string_view name,
                                                                    bool includeInactive) {
    return FindAll(source, includeInactive, false, [&](const Node& node) { return node.Name() == name; });
}

Component* SceneObjectExtension::CopyComponent(Node& source, const Component& model) {
    const ComponentType* type = ComponentRegistry::Instance().Find(std::type_index(typeid(model)));
    if (!type || !type->copy) return nullptr;
    Component* target = nullptr;
    // Types are compared exactly, so a component of a derived class is passed over; the first live
    // match is kept.
    for (auto& component : source.Components())
        if (!target && component->IsAlive() && std::type_index(typeid(*component)) == type->cpp)
            target = component.get();
    if (!target) target = &source.AddComponent(*type);
    type->copy(*target, model, CloneMap{});
    return target;
}
