#pragma once
// Shows an image in grey while the component is enabled; screens grey a picture by enabling it.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIImage.h"

class GrayScaleImage final : public Component {
public:
    // The picture greyed; the one on the same node when not set.
    Ref<UIImage> _image;

    // 0 keeps the colours, 1 is wholly grey.
    void SetGrayScale(float amount);

protected:
    void OnCreated() override;
    void OnEnabled() override { SetGrayScale(1); }
    void OnDisabled() override { SetGrayScale(0); }
};
BOOST_DESCRIBE_STRUCT(GrayScaleImage, (Component), (_image))
