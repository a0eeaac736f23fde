#pragma once
// Making live objects from templates and copies of live ones.
//
// The whole tree is built under an inactive root: fields set, references resolved, then placed under the parent and
// activated per the template's own flag. So the created and enabled hooks of an active instance have run, with every
// reference in place, before the call returns; those of an inactive one wait for its first activation. The first-frame
// hook runs later, in the scene's frame.
//
//     Ref<Node> crusher = Instantiate("Prefabs/MainGame/Crusher", &machines);
//     crusher->GetComponent<Crusher>()->Init(level);
#include "engine/base/Object.h"

#include <string_view>

class Node;
class Template;

// Null, with an error logged, when there is no such template. The root is named after the template with "(Clone)".
Ref<Node> Instantiate(std::string_view path, Node* parent = nullptr);
Ref<Node> Instantiate(const Template& source, Node* parent = nullptr);

// Copies a live subtree, a hidden prototype row for instance, with each node's active flag, each component's enabled
// flag and its described fields. A reference to something inside the copied subtree points at its copy; one to
// anything outside stays. OnCloned runs on every copy after all fields are copied, before any other hook. Local
// poses are copied as they are; the null parent is the scene root.
Ref<Node> Clone(Node& source, Node* parent = nullptr);
