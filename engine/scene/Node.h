#pragma once
// A node of the scene tree: a name, a pose, ordered children and components. The scene owns the nodes, a node owns its
// components. Y is up and +Z is forward.
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Scene;
struct ComponentType;

class Node : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // 0 to 31, for culling masks and ray casts.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Scene& GetScene() const { return *_scene; }

    // Activity
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Runs the enabled or disabled hooks of the whole subtree at once.
    void SetActive(bool active);

    // Pose, local to the parent
    const glm::vec3& LocalPosition() const { return _position; }
    const glm::quat& LocalRotation() const { return _rotation; }
    const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalEuler(const glm::vec3& degrees);
    glm::vec3 LocalEuler() const;
    void SetLocalScale(const glm::vec3& s);

    // Pose in the world
    const glm::mat4& WorldMatrix() const;
    glm::vec3 Position() const { return glm::vec3(WorldMatrix()[3]); }
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Bumped whenever this node's world pose may have changed since its world matrix was last read.
    uint64_t PoseVersion() const { return _poseVersion; }

    // Hierarchy
    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _childView; }
    size_t ChildCount() const { return _children.size(); }
    Node* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    // A direct child by name, or a path of names joined by "/".
    Node* Find(std::string_view path) const;
    // Depth-first search of the subtree, this node excluded.
    Node* FindDeep(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves the node under another (null: the scene root). Keeps the world pose when asked.
    void SetParent(Node* parent, bool keepWorldPose = true);
    bool IsChildOf(const Node* ancestor) const;
    Node* Root();
    // Changes on this node and on every node above it whenever the subtree's shape changes: a node made, removed,
    // moved or reordered in it, a node in it shown or hidden, a component in it added, enabled, disabled or destroyed.
    // No two changes anywhere give the same value, so while it stands, what was gathered from the subtree holds.
    uint64_t ShapeVersion() const { return _shapeVersion; }

    // Components
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Null, with an error logged, when no such type is registered.
    Component* AddComponent(std::string_view typeName);
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    // Depth-first in child order, this node first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const Node& n) {
            found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](const Node& n) {
            for (auto& c : n._components)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) found.push_back(t);
            return true;
        });
        return found;
    }
    // This node first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Visits the subtree depth-first, this node first; the visitor returns false to stop.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !_activeInHierarchy) return true;
        if (!visit(*this)) return false;
        for (size_t i = 0; i < _children.size(); ++i)
            if (!_children[i]->Walk(includeInactive, visit)) return false;
        return true;
    }

private:
    friend class Scene;
    friend class Component;
    Node(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void RunCreatedAndEnabled();
    void RunDisabled();
    void RunDestroyed();
    void MarkPoseDirty();
    void MarkShapeChanged();
    void RebuildChildView();
    std::unique_ptr<Node> Detach();

    Scene* _scene;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;

    glm::vec3 _position{0};
    glm::quat _rotation{1, 0, 0, 0};
    glm::vec3 _scale{1};
    mutable glm::mat4 _world{1};
    mutable bool _worldDirty = true;
    uint64_t _poseVersion = 0;
    uint64_t _shapeVersion;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<Node*> _childView;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::Get() const {
    return _node->GetComponent<T>();
}

template <class T>
T* ComponentOf(Node* node) {
    return node ? node->GetComponent<T>() : nullptr;
}
