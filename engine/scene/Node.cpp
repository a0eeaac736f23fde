/*
 * Carries changes through the scene tree. Activity and pose marks run down from a node to its
 * children, while shape versions run up to the root. Reading a world matrix pulls the parents'
 * matrices first and clears the marks on the way. Children are held twice, as owning pointers and
 * as a plain view, so an edit changes the first and then rebuilds the second. Component hooks may
 * alter the tree in mid-walk, which is why the activation walk rechecks its state after them.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cstring>

namespace {
uint64_t g_shapeClock = 0;
}

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _shapeVersion(++g_shapeClock) {
    ++_scene->_nodeCount;
}

Node::~Node() {
    --_scene->_nodeCount;
    ++_scene->_freedNodes;
    Kill();
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    MarkShapeChanged();
    // A node being torn down records the flag but runs no more hooks from here.
    if (_destroying) return;
    UpdateActiveInHierarchy(!_parent || _parent->_activeInHierarchy);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool active = parentActive && _activeSelf && !_destroying;
    // An unchanged result ends the walk here, since the nodes below depend on this one only
    // through it.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    Ref<Node> self(this);
    if (active) {
        RunCreatedAndEnabled();
    } else {
        RunDisabled();
    }
    // A hook may have changed the tree: walk a copy, and only children still here.
    auto children = _childView;
    for (Node* child : children) {
        // A child's hooks may have ended this node or flipped its activity; in the second case the
        // nested call has already dealt with the children.
        if (!self || _activeInHierarchy != active) return;
        // A child destroyed by a hook is detached but not freed until FreeGraveyard, so its null
        // _parent can still be read here.
        if (child->_parent == this) child->UpdateActiveInHierarchy(_activeInHierarchy);
    }
}

void Node::RunCreatedAndEnabled() {
    // By index, with the size read anew each time, because a hook may add components and move the
    // vector's storage.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        c->RunCreated();
        // The created hook may hide the node, and then the enabled hook must not follow.
        if (!_activeInHierarchy) return;
        c->RunEnabled();
        if (!_activeInHierarchy) return;
    }
}

void Node::RunDisabled() {
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->RunDisabled();
}

void Node::RunDestroyed() {
    // Set before any hook runs, so that SetActive called from one cannot start an activation walk.
    // Children go first, then this node's components; unlinking from the parent is left to
    // Scene::DestroyImmediate.
    _destroying = true;
    auto children = _childView;
    for (Node* child : children)
        child->RunDestroyed();
    _activeInHierarchy = false;
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->RunDestroyed();
    Kill();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_node = this;
    // Empty when the component came through the templated AddComponent; the overload taking a
    // ComponentType fills it in beforehand.
    if (!c->_type) {
        if (auto* type = ComponentRegistry::Instance().Find(std::type_index(typeid(*c)))) c->_type = type;
    }
    _components.push_back(std::move(component));
    MarkShapeChanged();
    _scene->Register(*c);
    if (!_activeInHierarchy) return;
    c->RunCreated();
    if (_activeInHierarchy) c->RunEnabled();
}

Component* Node::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
        Log::Error("No component type named {}", typeName);
        return nullptr;
    }
    return &AddComponent(*type);
}

Component& Node::AddComponent(const ComponentType& type) {
    auto component = type.create();
    Component& c = *component;
    c._type = &type;
    Attach(std::move(component));
    return c;
}

// Pose. Animators set every part they move each frame, many of them to where it already stands, and most parts are
// models of many nodes: a set that changes nothing marks nothing, and a set on a node marked already leaves the nodes
// below alone. Compared bit for bit, so that a -0 still replaces a 0.
namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared, not the values
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

// A node's world matrix is read only after its parent's, so a marked node has nothing but marked nodes below it.
void Node::MarkPoseDirty() {
    // Counted even when the node is marked already, whereas the nodes below keep their versions
    // until this node's matrix has been read again.
    ++_poseVersion;
    if (_worldDirty) return;
    _worldDirty = true;
    for (auto& child : _children)
        child->MarkPoseDirty();
}

void Node::MarkShapeChanged() {
    // One fresh value is shared by the whole chain: with the clock at 41, a change in a grandchild
    // puts 42 on it, its parent and the root, and siblings keep theirs.
    const uint64_t version = ++g_shapeClock;
    for (Node* n = this; n; n = n->_parent)
        n->_shapeVersion = version;
}

void Node::SetLocalPosition(const glm::vec3& p) {
    if (SameBits(_position, p)) return;
    _position = p;
    MarkPoseDirty();
}

void Node::SetLocalRotation(const glm::quat& r) {
    if (SameBits(_rotation, r)) return;
    _rotation = r;
    MarkPoseDirty();
}

void Node::SetLocalEuler(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }
// Worked out from the quaternion, so the angles may differ from those set: (0, 120, 0) reads back
// with about 60 on y and half a turn on both x and z.
glm::vec3 Node::LocalEuler() const { return glm::degrees(glm::eulerAngles(_rotation)); }

void Node::SetLocalScale(const glm::vec3& s) {
    if (SameBits(_scale, s)) return;
    _scale = s;
    MarkPoseDirty();
}

const glm::mat4& Node::WorldMatrix() const {
    if (!_worldDirty) return _world;
    // Scale applies first, then rotation, then translation: with scale 2 and position (5, 0, 0),
    // the local point (1, 0, 0) lands on (7, 0, 0).
    glm::mat4 local =
        glm::translate(glm::mat4(1), _position) * glm::toMat4(_rotation) * glm::scale(glm::mat4(1), _scale);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldDirty = false;
    return _world;
}

glm::quat Node::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

// Multiplied axis by axis with rotation left out: under a parent scaled (2, 1, 1), an unscaled
// child turned 90 degrees about y still reports 2 on x.
glm::vec3 Node::LossyScale() const { return _parent ? _parent->LossyScale() * _scale : _scale; }

void Node::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

void Node::SetRotation(const glm::quat& world) {
    // World is parent times local, so the parent's turn is taken off from the left: a world turn
    // of 90 degrees about y under a parent at 30 leaves 60.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * world : world);
}

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

glm::vec3 Node::TransformPoint(const glm::vec3& local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }

// Needs an invertible world matrix, so no scale on the way to the root may be zero.
glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

// Hierarchy

Node* Node::Find(std::string_view path) const {
    // An empty path gives this node, empty parts and "." are skipped, and ".." above a root gives
    // null. Among children of the same name the first is taken, with no return to a later one if
    // the rest of the path fails.
    const Node* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            node = node->_parent;
            continue;
        }
        const Node* next = nullptr;
        for (auto& child : node->_children)
            if (child->_name == name) {
                next = child.get();
                break;
            }
        node = next;
    }
    return const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view name) const {
    for (auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& list = _parent ? _parent->_childView : _scene->_rootView;
    auto it = std::find(list.begin(), list.end(), this);
    // A detached node has no parent and is in no root list, so it gives -1.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    if (from < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    auto item = std::move(list[from]);
    // The index counts places after the removal, so it is the final one: moving A to 2 in A B C D
    // leaves B C D, then B C A D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(item));
    if (_parent) {
        _parent->RebuildChildView();
        _parent->MarkShapeChanged();
    } else {
        _scene->RebuildRootView();
    }
}

// Any index past the end is clamped to the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Node::RebuildChildView() {
    _childView.clear();
    for (auto& child : _children)
        _childView.push_back(child.get());
}

std::unique_ptr<Node> Node::Detach() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& n) { return n.get() == this; });
    if (it == list.end()) return nullptr;
    // Ownership passes to the caller, and dropping the result frees the node with its subtree.
    auto self = std::move(*it);
    list.erase(it);
    if (_parent) {
        _parent->RebuildChildView();
        _parent->MarkShapeChanged();
    } else {
        _scene->RebuildRootView();
    }
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    // Refusing the node itself and its descendants keeps the tree free of cycles.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before Detach, which clears the parent these values depend on.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    auto self = Detach();
    if (!self) return;
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
        parent->RebuildChildView();
        parent->MarkShapeChanged();
    } else {
        _scene->_roots.push_back(std::move(self));
        _scene->RebuildRootView();
    }
    if (keepWorldPose) {
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        _position = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        _rotation = parent ? glm::inverse(parent->Rotation()) * worldRot : worldRot;
        // The sign is put back after dividing by the size: world scale 6 under a parent at -2
        // gives -3. A parent scale of 0 gives 0 instead of a division by zero.
        _scale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    // MarkPoseDirty stops at a node marked already, so the mark is cleared to make it reach the
    // children under the new parent.
    _worldDirty = false;
    MarkPoseDirty();
    // Last, so that hooks see the new parent and pose.
    UpdateActiveInHierarchy(!_parent || _parent->_activeInHierarchy);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = _parent; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->_parent)
        n = n->_parent;
    return n;
}
