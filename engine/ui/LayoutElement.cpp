/*
 * Answers the layout pass with this node's override sizes, chosen by axis, and lists the fields
 * those answers depend on, including the flag and priority.
 */
#include "engine/ui/LayoutElement.h"

REGISTER_COMPONENT(LayoutElement)

void LayoutElement::AddLayoutInputs(LayoutInputs& inputs) const {
    inputs.Add(IgnoreLayout);
    inputs.Add(MinWidth);
    inputs.Add(MinHeight);
    inputs.Add(PreferredWidth);
    inputs.Add(PreferredHeight);
    inputs.Add(FlexibleWidth);
    inputs.Add(FlexibleHeight);
    inputs.Add(Priority);
}

LayoutSizes LayoutElement::LayoutSizesFor(int axis) {
    if (axis == 0) return {MinWidth, PreferredWidth, FlexibleWidth};
    return {MinHeight, PreferredHeight, FlexibleHeight};
}
