#pragma once
// A texture drawn as it is, such as the picture a camera renders into. The texture is set from code.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

#include <memory>

class RawImage : public Graphic {
public:
    // x, y, width, height of the part shown, in uv with v at the top.
    glm::vec4 UVRect{0, 0, 1, 1};

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Draw(UIPainter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
};
BOOST_DESCRIBE_STRUCT(RawImage, (Graphic), (UVRect))
