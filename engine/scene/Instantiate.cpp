/*
 * Makes node trees, either from a template's records or as a copy of a live tree. Both ways create
 * an inactive root, build nodes and components beneath it, connect the references once every
 * target exists, and only then give the root its active state. TreeBuilder does this for templates
 * with deferred lookups. Clone uses a map from originals to copies, which the field copy consults.
 */
#include "engine/scene/Instantiate.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <functional>
#include <typeindex>
#include <vector>

namespace {
// Paths were made relative to the node holding the reference when the template was read.
Node* FindFrom(Node* from, std::string_view path) { return from ? from->Find(path) : nullptr; }

// Fills an inactive tree from records, keeping the reference lookups until every node exists.
class TreeBuilder {
public:
    void Fill(const TemplateNode& record, Node& node);
    // Call once, after Fill has returned for the root. The lookups write through pointers into
    // component fields, so those components must still exist.
    void ResolveReferences() {
        for (auto& lookup : _lookups)
            lookup();
    }

private:
    void AddComponent(const TemplateComponent& record, Node& node);

    std::vector<std::function<void()>> _lookups;
    const std::function<Node*(Node*, std::string_view)> _find = FindFrom;
};

void TreeBuilder::Fill(const TemplateNode& record, Node& node) {
    node.SetTag(record.tag);
    node.SetLayer(record.layer);
    node.SetLocalPosition(record.position);
    node.SetLocalRotation(record.rotation);
    node.SetLocalScale(record.scale);
    for (auto& component : record.components)
        AddComponent(component, node);
    // Children are created under a node that is already in the inactive tree, so nothing in them
    // becomes active while it is being filled.
    for (auto& childRecord : record.children) {
        Node& child = node.GetScene().CreateNode(childRecord.name, &node);
        if (!childRecord.active) child.SetActive(false);
        Fill(childRecord, child);
    }
}

void TreeBuilder::AddComponent(const TemplateComponent& record, Node& node) {
    const ComponentType& type = *record.type;
    Component& component = node.AddComponent(type);
    FieldContext context;
    context.node = &node;
    context.findNode = _find;
    context.defer = [this](std::function<void()> lookup) { _lookups.push_back(std::move(lookup)); };
    // A reference field copies context.unresolved into its lookup, so setting it anew for each
    // field lets a later miss name the right one. The captured record pointers need the template
    // to outlive ResolveReferences.
    for (auto& field : record.fields) {
        // The template was checked when read, so a miss here is a reference to a node without that component.
        context.unresolved = [&type, source = &field](std::string_view path) {
            Log::Error("{}: {}.{} finds nothing at '{}'", source->source.Where(), type.name, source->name, path);
        };
        // A bad value is logged and the remaining fields are still set.
        if (!type.set(component, field.name, field.text, context))
            Log::Error("{}: bad value '{}' for {}.{}", field.source.Where(), field.text, type.name, field.name);
    }
    if (!record.enabled) component.SetEnabled(false);
}

// A pair waiting for its field copy, which cannot run until the map holds the whole tree.
struct CopiedComponent {
    const ComponentType* type;
    const Component* from;
    Component* to;
};

// Builds the shape of the copy and records every pair, but copies no component fields. The node
// settings are copied here because they refer to no other node.
void CopyTree(const Node& from, Node& to, CloneMap& map, std::vector<CopiedComponent>& components) {
    map[&from] = &to;
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (auto& component : from.Components()) {
        if (!component->IsAlive()) continue;
        const Component& original = *component;
        // Looked up by the object's actual class, since the list holds base pointers.
        const ComponentType* type = ComponentRegistry::Instance().Find(std::type_index(typeid(original)));
        if (!type) {
            Log::Warn("Clone of {} leaves out an unregistered component", from.Name());
            // It is also absent from the map, so copied references to it go on pointing at the
            // original.
            continue;
        }
        Component& copy = to.AddComponent(*type);
        if (!component->Enabled()) copy.SetEnabled(false);
        map[component.get()] = &copy;
        components.push_back({type, component.get(), &copy});
    }
    for (Node* child : from.Children()) {
        if (!child->IsAlive()) continue;
        Node& copy = to.GetScene().CreateNode(child->Name(), &to);
        if (!child->ActiveSelf()) copy.SetActive(false);
        CopyTree(*child, copy, map, components);
    }
}
} // namespace

Ref<Node> Instantiate(std::string_view path, Node* parent) {
    auto source = Template::Load(path);
    if (!source) {
        Log::Error("No template at '{}'", path);
        return {};
    }
    return Instantiate(*source, parent);
}

Ref<Node> Instantiate(const Template& source, Node* parent) {
    if (!source.HasRoot()) {
        Log::Error("Template {} has nothing to make", source.Path());
        return {};
    }
    Scene& scene = parent ? parent->GetScene() : Scene::Current();
    Node& root = scene.CreateNode(source.Name() + "(Clone)", parent);
    // Done before any component is added, so that no hook sees fields that are still unset.
    root.SetActive(false);
    TreeBuilder builder;
    builder.Fill(source.Root(), root);
    builder.ResolveReferences();
    // Taken before activation, since the hooks that follow can run any code, even code that
    // destroys the node.
    Ref<Node> instance(root);
    root.SetActive(source.Root().active);
    return instance;
}

Ref<Node> Clone(Node& source, Node* parent) {
    if (!source.IsAlive()) return {};
    // Built at the scene root, so that cloning a node into its own subtree does not copy the copy.
    Node& root = source.GetScene().CreateNode(source.Name() + "(Clone)");
    root.SetActive(false);
    CloneMap map;
    std::vector<CopiedComponent> components;
    CopyTree(source, root, map, components);
    // A reference to something inside the source tree is switched to its copy, and one to
    // something outside keeps its target.
    for (auto& c : components)
        c.type->copy(*c.to, *c.from, map);
    // A separate pass, so that OnCloned can read other components of the clone with their fields
    // already copied.
    for (auto& c : components)
        ComponentRegistry::RunCloned(*c.to);
    // Moved while still inactive, so that hooks run on activation find the node under its final
    // parent.
    if (parent) root.SetParent(parent, false);
    Ref<Node> copy(root);
    // The clone takes the source's own switch, so a copy of a node that was turned off stays off.
    root.SetActive(source.ActiveSelf());
    return copy;
}
