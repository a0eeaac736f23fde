#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UIFrame.h"

#include <algorithm>
#include <vector>

REGISTER_COMPONENT(CanvasGroup)

CanvasGroup::State CanvasGroup::Apply(const State& above, const Node& node) {
    auto* group = FinalComponent<CanvasGroup>(node);
    if (!group || !group->Enabled()) return above;
    State state = group->IgnoreParentGroups ? State{} : above;
    state.alpha *= std::clamp(group->Alpha, 0.0f, 1.0f);
    state.interactable = state.interactable && group->Interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts;
    return state;
}

// From the top of the tree down; buttons ask it every frame, so no list is made.
CanvasGroup::State CanvasGroup::Of(const Node& node) {
    const Node* parent = node.Parent();
    return Apply(parent ? Of(*parent) : State{}, node);
}
