/*
 * Writes the grey amount straight to the image, and does nothing without one.
 */
#include "game/ui/common/GrayScaleImage.h"

REGISTER_COMPONENT(GrayScaleImage)

void GrayScaleImage::OnCreated() {
    if (!_image) _image = Ref<UIImage>(Get<UIImage>());
}

void GrayScaleImage::SetGrayScale(float amount) {
    if (_image) _image->GreyAmount = amount;
}
