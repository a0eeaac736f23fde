#pragma once
// Reading a marker's Init data: [target, tap action, extra...]. The world objects that make markers hand the target
// as a Ref<Node> or a Node*, and the action as a std::function<void()>; anything else at a place reads as none.
#include "engine/scene/Node.h"
#include "game/world/MainObject.h"

#include <functional>

namespace Markers {

inline Node* TargetOf(const InitData& data) {
    if (const auto* ref = MainObject::Arg<Ref<Node>>(data, 0)) return ref->Get();
    if (const auto* node = MainObject::Arg<Node*>(data, 0)) return *node;
    return nullptr;
}

inline std::function<void()> ActionAt(const InitData& data, size_t index) {
    const auto* action = MainObject::Arg<std::function<void()>>(data, index);
    return action ? *action : std::function<void()>();
}

// Copied before the call: the action may destroy the marker that holds it.
inline void Call(const std::function<void()>& action) {
    if (auto copy = action) copy();
}

} // namespace Markers
