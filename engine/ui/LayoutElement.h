#pragma once
// Overrides the sizes a node reports to its layout group; a negative value leaves the others' say.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"

class LayoutElement : public Component, public LayoutSource {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;
    int Priority = 1;

    LayoutSizes LayoutSizesFor(int axis) override;
    int LayoutPriority() const override { return Priority; }
    void AddLayoutInputs(LayoutInputs& inputs) const override;
};
BOOST_DESCRIBE_STRUCT(LayoutElement, (Component),
                      (IgnoreLayout, MinWidth, MinHeight, PreferredWidth, PreferredHeight, FlexibleWidth,
                       FlexibleHeight, Priority))
