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

struct TemplateNode {
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    TemplateSource source;

    // A descendant by a path of names joined by "/"; this node for an empty path.
    TemplateNode* Find(std::string_view path);
    const TemplateNode* Find(std::string_view path) const { return const_cast<TemplateNode*>(this)->Find(path); }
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
