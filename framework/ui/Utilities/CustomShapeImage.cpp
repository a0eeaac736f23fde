/*
 * Sets the alpha threshold on the image beside it at start; without an image nothing happens.
 */
#include "framework/ui/Utilities/CustomShapeImage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIImage.h"

namespace Quillon {

REGISTER_COMPONENT(CustomShapeImage)

void CustomShapeImage::OnStart() {
    if (auto* image = Get<UIImage>()) image->AlphaHitTestMinimumThreshold = Threshold;
}

} // namespace Quillon
