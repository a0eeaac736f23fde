#pragma once
// Pictures: RGBA pixels in memory, uploaded to the graphics device on first draw. Loading needs no window, so the
// whole game can run and be tested without one. Pixels in memory have straight alpha; the renderer premultiplies
// them on upload, and what a camera draws into a render target is premultiplied already.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    // 4: RGBA. 1: coverage alone, the alpha of white, as for glyphs: a quarter of the memory.
    int channels = 4;
    std::vector<uint8_t> pixels; // top row first

    bool Empty() const { return width <= 0 || height <= 0; }
    // PNG or SVG. An SVG is rasterised at `scale` times its own size. Empty when the file cannot be read.
    static Image Load(const std::string& path, float scale = 1);
    bool SavePng(const std::string& path) const;
};

class Texture {
public:
    explicit Texture(Image image, bool smooth = true);
    // A texture that a camera draws into; it has no pixels in memory.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);
    // Pixels of a known size that are made the first time they are read, edited or drawn: a game without a window
    // seldom asks for them.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<Image()> make, bool smooth = true);
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Image& Pixels() const;
    bool IsRenderTarget() const { return _renderTarget; }
    // Replaces the pixels; uploaded again at the next draw.
    void Update(Image image);
    // The pixels to change in place, of the same size; uploaded again at the next draw, all of them or only the
    // rows said to change.
    Image& EditPixels();
    Image& EditPixels(int firstRow, int rowCount);
    // Whether the next draw sends pixels to the device: new ones, changed ones, or a target's that a camera draws.
    bool PendingUpload() const { return _dirty || _dirtyTo > _dirtyFrom; }

    // A picture of the asset folder (PNG or SVG, the path without extension), loaded once. An SVG is rasterised at
    // `scale` times its own size. Null when there is none.
    static std::shared_ptr<Texture> Load(const std::string& assetPath, float scale = 1);

    // For the renderer only.
    uint32_t DeviceHandle();
    uint32_t DeviceFramebuffer();
    uint32_t DeviceDepth();

private:
    Texture() = default;
    void Upload();
    void Develop() const;
    mutable Image _image;
    mutable std::function<Image()> _make;
    int _width = 0;
    int _height = 0;
    bool _smooth = true;
    bool _renderTarget = false;
    bool _dirty = true;
    int _dirtyFrom = 0; // rows to upload when only some changed
    int _dirtyTo = 0;
    uint32_t _handle = 0;
    uint32_t _framebuffer = 0;
    uint32_t _depth = 0;
    int _generation = 0;
};

// A rectangle of a texture, with the borders that a nine-slice keeps unscaled.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1}; // u0, v0, u1, v1 with v0 at the top
    glm::vec2 size{0};        // in pixels of the source
    glm::vec4 border{0};      // left, bottom, right, top, in pixels of the source
    float pixelsPerUnit = 100;
};
