/*
 * Sets the node's rect along one axis to its measured minimum or preferred size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::SetLayout(int axis) {
    // Axis 0 is horizontal; any other value takes VerticalFit.
    FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
    auto* rt = Get<RectTransform>();
    if (mode == FitMode::Unconstrained || !rt) return;
    LayoutSizes sizes = LayoutUtility::SizesOf(GetNode(), axis);
    rt->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}
