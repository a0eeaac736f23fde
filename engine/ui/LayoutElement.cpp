#include "engine/ui/LayoutElement.h"

REGISTER_COMPONENT(LayoutElement)

LayoutSizes LayoutElement::LayoutSizesFor(int axis) {
    if (axis == 0) return {MinWidth, PreferredWidth, FlexibleWidth};
    return {MinHeight, PreferredHeight, FlexibleHeight};
}
