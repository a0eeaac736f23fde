#pragma once
// Sizes its own node to what it holds: a label to its text, a group to its children.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }
    void AddLayoutInputs(LayoutInputs& inputs) const override {
        inputs.Add(HorizontalFit);
        inputs.Add(VerticalFit);
    }
};
BOOST_DESCRIBE_STRUCT(ContentSizeFitter, (Component), (HorizontalFit, VerticalFit))
