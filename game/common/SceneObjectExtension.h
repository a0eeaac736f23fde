#pragma once
// Searches of a node's subtree, this node first and then depth-first in child order, and copying a component's
// fields onto another node.
#include "engine/base/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <typeindex>
#include <vector>

class SceneObjectExtension {
public:
    // Inactive nodes (and all below them) are searched only with includeInactive.
    static Ref<Node> FindSceneObjectByTag(Node& source, std::string_view tag, bool includeInactive);
    static std::vector<Ref<Node>> FindSceneObjectsByTag(Node& source, std::string_view tag, bool includeInactive);
    static Ref<Node> FindSceneObjectByName(Node& source, std::string_view name, bool includeInactive);
    static std::vector<Ref<Node>> FindSceneObjectsByName(Node& source, std::string_view name, bool includeInactive);

    // The source's component of the model's exact type (added when it has none), with the model's described fields
    // copied onto it. Null when that type is not registered or the result is not a T.
    template <class T>
    static T* CopyComponent(Node& source, const T& model);

private:
    static Component* CopyComponent(Node& source, const Component& model);
};

template <class T>
T* SceneObjectExtension::CopyComponent(Node& source, const T& model) {
    return dynamic_cast<T*>(CopyComponent(source, static_cast<const Component&>(model)));
}
