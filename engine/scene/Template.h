#pragma once
// An object template: a tree of nodes and components read from XML under the asset folder, parsed once and kept as
// plain records, from which Instantiate builds live nodes.
//
//     <Node name="Crusher" position="0 0 0" rotation="0 45 0" scale="1" layer="Obstacle" tag="Machine" active="true">
//       <MeshRenderer Shape="BevelBox" Size="2 1 2" Color="#B9814B"/>
//       <BoxCollider Size="2 1 2" enabled="false"/>
//       <Include path="Prefabs/Parts/Wheel" name="WheelL" position="-1 0 0">
//         <Override path="Rim" Component="MeshRenderer" Color="#FF0000"/>
//         <Override path="Hub" active="false"/>
//       </Include>
//       <Repeat count="42" var="i">
//         <Node name="Cell{i}" position="{i%6*1.5} 0 {i/6*2}"/>
//       </Repeat>
//     </Node>
//
// Rotation is in Euler degrees, scale one number or three, layer a number or a name from Layers; a component element
// sets its described fields from FieldCodec text, and enabled="false" disables it.
//
// Children of an Include are added to the included root; an Override (also inside a Repeat) changes a node or a
// component of the included tree by its path. In a Repeat, "{expr}" over its variables is replaced in attribute text:
// + - * / % and parentheses, with integer division between integers. Braces that name no variable stay as written.
//
// References are node paths relative to the node holding the component ("Body/Lid", "../Wheel"), or from the root of
// the file that wrote them ("/Body"), and stay inside that file's tree.
#include "engine/scene/AssetCache.h"
#include "engine/scene/ComponentRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where a record was written, for error messages.
struct TemplateSource {
    const std::string* file = nullptr; // the asset file, such as "Prefabs/Parts/Wheel.xml"
    int line = 0;

    std::string Where() const;
};

struct TemplateField {
    std::string name;
    std::string text;
    TemplateSource source;
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<TemplateField> fields;
    TemplateSource source;
};

struct TemplateNode;

// The children of a template node, in order. A copy shares the children's records with the original until one is
// edited, so that a part included many times, or by many templates, is held once.
class TemplateChildren {
    using Items = std::vector<std::shared_ptr<TemplateNode>>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TemplateNode;
        using difference_type = std::ptrdiff_t;
        using pointer = const TemplateNode*;
        using reference = const TemplateNode&;

        Iterator() = default;
        explicit Iterator(Items::const_iterator at) : _at(at) {}
        const TemplateNode& operator*() const { return **_at; }
        const TemplateNode* operator->() const { return _at->get(); }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) { return Iterator(_at++); }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        Items::const_iterator _at;
    };

    Iterator begin() const { return Iterator(_items.begin()); }
    Iterator end() const { return Iterator(_items.end()); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const TemplateNode& operator[](size_t index) const { return *_items[index]; }

    void push_back(TemplateNode node);
    // The child to change: copied first when another record still shares it.
    TemplateNode& Edit(size_t index);
    // False while another record shares the child, which then holds only what other files wrote.
    bool Owns(size_t index) const { return _items[index].use_count() == 1; }

private:
    Items _items;
};

struct TemplateNode {
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::vector<TemplateComponent> components;
    TemplateChildren children;
    TemplateSource source;

    // A descendant by a path of names joined by "/"; this node for an empty path.
    const TemplateNode* Find(std::string_view path) const;
    // The same descendant, to change: the records on the way that are shared are copied first.
    TemplateNode* Edit(std::string_view path);
    size_t CountNodes() const;
};

class Template {
public:
    // Null when there is no such file or the path is unsafe. Parsed once and cached.
    static std::shared_ptr<const Template> Load(std::string_view path) { return AssetCache::Load<Template>(path); }
    static AssetRequest<Template> LoadAsync(std::string_view path) { return AssetCache::LoadAsync<Template>(path); }

    const std::string& Path() const { return _path; }
    // The name of the root node, which an instance takes with "(Clone)".
    const std::string& Name() const { return _root.name; }
    bool HasRoot() const { return _hasRoot; }
    const TemplateNode& Root() const { return _root; }

    // A broken template keeps what it could read. Each error names the file and the line and was logged once;
    // the errors of its includes are listed here too.
    bool Ok() const { return _errors.empty(); }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    friend class TemplateParser;
    std::string _path;
    TemplateNode _root;
    bool _hasRoot = false;
    std::vector<std::string> _errors;
};

template <>
struct AssetLoader<Template> {
    static std::shared_ptr<Template> Load(std::string_view path);
};
