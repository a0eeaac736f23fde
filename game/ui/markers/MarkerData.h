#pragma once
// Reading a marker's Init data: [target, tap action, extra...]. The world objects that make markers hand the target
// as a Ref<Node> or a Node*, and the action as a std::function<void()>; anything else at a place reads as none.
#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/world/MainObject.h"

#include <functional>
#include <memory>
#include <string>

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

// The arrow's bounce down onto its target and back, forever; kill it with the marker.
inline std::shared_ptr<Sequence> Bounce(RectTransform& arrow) {
    const float x = arrow.AnchoredPosition.x;
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Tweens::AnchorMove(arrow, {x, -130}, 0.25f));
    sequence->Append(Tweens::AnchorMove(arrow, {x, -100}, 0.35f));
    sequence->SetLoops(-1);
    return sequence;
}

// "Building", "Building.", "Building..", "Building..." in turn, one step per call.
inline std::string NextDots(const std::string& word, int& dot) {
    dot = dot >= 3 ? 0 : dot + 1;
    return word + std::string(static_cast<size_t>(dot), '.');
}

} // namespace Markers
