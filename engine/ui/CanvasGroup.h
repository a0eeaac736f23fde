#pragma once
// Fades a subtree as one and switches off its touches: Alpha multiplies every colour below, Interactable false makes
// the selectables below inert (grey), BlocksRaycasts false lets touches pass through to what lies under it.
#include "engine/animation/TweenTargets.h"
#include "engine/scene/ComponentRegistry.h"

class CanvasGroup final : public Component, public Fadeable {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    // Stops the groups above from counting here.
    bool IgnoreParentGroups = false;

    // The combined group state of a node, from every enabled group on it and above it.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Of(const Node& node);
    // The state below a node, given the state above it.
    static State Apply(const State& above, const Node& node);

    float FadeAlpha() const override { return Alpha; }
    void SetFadeAlpha(float alpha) override { Alpha = alpha; }
};
BOOST_DESCRIBE_STRUCT(CanvasGroup, (Component), (Alpha, Interactable, BlocksRaycasts, IgnoreParentGroups))
