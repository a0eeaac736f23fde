#include "engine/render/Snapshot.h"

#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace {
Image ReadTarget(Texture& target) {
    Image image;
    GLuint framebuffer = target.DeviceFramebuffer();
    if (!framebuffer) return image;
    image.width = target.Width();
    image.height = target.Height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A target is drawn with its top row at the start, as every picture is read.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

// What a camera draws is premultiplied; pictures in memory are not.
void Unpremultiply(Image& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        unsigned a = image.pixels[i + 3];
        if (a == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            image.pixels[i + c] =
                a ? static_cast<uint8_t>(std::min(255u, (image.pixels[i + c] * 255u + a / 2) / a)) : 0;
    }
}
} // namespace

Image Snapshot::Take(Scene& scene, Camera& camera, int width, int height) {
    if (!Renderer::IsReady() || width <= 0 || height <= 0) return {};
    auto target = Texture::RenderTarget(width, height);
    std::shared_ptr<Texture> previous = std::move(camera.Target);
    CameraClear clear = camera.ClearFlags;
    glm::vec4 clearColor = camera.ClearColor;
    camera.Target = target;
    camera.ClearFlags = CameraClear::SolidColor;
    camera.ClearColor = glm::vec4(0);
    // The frame's screen part is a single pixel: only the target is wanted.
    Renderer::Render(scene, DrawList2D{}, 1, 1);
    camera.Target = std::move(previous);
    camera.ClearFlags = clear;
    camera.ClearColor = clearColor;
    Image image = ReadTarget(*target);
    Unpremultiply(image);
    return image;
}
