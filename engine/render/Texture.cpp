/*
 * Reads pictures through SDL into straight-alpha pixels and keeps a GL texture in step with them.
 * Edits only mark pixels as dirty; DeviceHandle creates the GL texture and has Upload send a
 * premultiplied copy, so loading and editing need no device. Render targets take another path:
 * they get storage without pixels, plus a framebuffer and a depth buffer on demand. GL names count
 * only for the device generation they were made in, and DeviceHandle drops stale ones, which is
 * why DeviceFramebuffer calls it first.
 */
#include "engine/render/Texture.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/GlDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace {
// The scale matters only for a path ending in lower-case ".svg"; any other picture loads at its
// own size. The caller owns the surface.
SDL_Surface* ReadSurface(const std::string& path, float scale) {
    bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (!svg || scale == 1) return IMG_Load(path.c_str());
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    // The SVG is read twice from one stream: first for its natural size, then, after rewinding, at
    // the wanted size. The SVG loaders leave the stream open, so each way out from here closes it.
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    if (!natural) {
        SDL_RWclose(rw);
        return nullptr;
    }
    // Rounds to the nearest pixel and keeps at least one: 33 wide at scale 1.5 is 49.5, which
    // becomes 50.
    int width = std::max(1, static_cast<int>(static_cast<float>(natural->w) * scale + 0.5f));
    int height = std::max(1, static_cast<int>(static_cast<float>(natural->h) * scale + 0.5f));
    SDL_FreeSurface(natural);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return sized;
}

// Copies the rows from fromRow up to but not including toRow, so the image in memory keeps its
// straight alpha.
std::vector<uint8_t> Premultiplied(const Image& image, int fromRow, int toRow) {
    size_t stride = static_cast<size_t>(image.width) * image.channels;
    std::vector<uint8_t> out(image.pixels.begin() + static_cast<ptrdiff_t>(fromRow * stride),
                             image.pixels.begin() + static_cast<ptrdiff_t>(toRow * stride));
    // Coverage of white is its own premultiplied colour.
    if (image.channels != 4) return out;
    // Adding 127 rounds to nearest: 201 at alpha 128 is (25728 + 127) / 255 = 101, where plain
    // division would give 100. Opaque pixels would not change, so they are skipped.
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        unsigned a = out[i + 3];
        if (a == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<uint8_t>((out[i + c] * a + 127) / 255);
    }
    return out;
}
} // namespace

Image Image::Load(const std::string& path, float scale) {
    Image image;
    SDL_Surface* surface = ReadSurface(path, scale);
    if (!surface) return image;
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in the order
    // R, G, B, A, as GL_RGBA with unsigned bytes expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    // Copied row by row, because a surface's pitch may be wider than width * 4 while the image's
    // rows are packed tightly.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * image.width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(image.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) return false;
    if (channels == 1) {
        // Coverage is written as white with that alpha. The copy has four channels, so the call
        // below goes no deeper than once.
        Image white{width, height, 4, std::vector<uint8_t>(pixels.size() * 4, 255)};
        for (size_t i = 0; i < pixels.size(); ++i)
            white.pixels[i * 4 + 3] = pixels[i];
        return white.SavePng(path);
    }
    // The surface borrows the pixels, so freeing it leaves them with the image.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::Error("Cannot save {}: {}", path, SDL_GetError());
    return ok;
}

Texture::Texture(Image image, bool smooth)
    : _image(std::move(image)), _width(_image.width), _height(_image.height), _smooth(smooth) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->_width = std::max(1, width);
    texture->_height = std::max(1, height);
    texture->_renderTarget = true;
    return texture;
}

// Width and Height answer from these numbers before make has run, and Upload sizes the GL texture
// by them, so make must return an image of exactly this size.
std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<Image()> make, bool smooth) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_smooth = smooth;
    texture->_make = std::move(make);
    return texture;
}

void Texture::Develop() const {
    if (!_make) return;
    // The maker is taken out before it runs, so it runs once, and a maker that reads this same
    // texture finds the empty image instead of calling itself forever.
    auto make = std::move(_make);
    _make = nullptr;
    _image = make();
}

const Image& Texture::Pixels() const {
    Develop();
    return _image;
}

std::shared_ptr<Texture> Texture::Load(const std::string& assetPath, float scale) {
    // Weak entries let a texture die with its last user; the next load then reads the file again
    // and replaces the entry. The scale is part of the key, since one SVG gives different pixels
    // at each. Failures are not stored.
    static std::map<std::pair<std::string, float>, std::weak_ptr<Texture>> cache;
    auto key = std::make_pair(assetPath, scale);
    if (auto it = cache.find(key); it != cache.end())
        if (auto texture = it->second.lock()) return texture;
    auto file = Assets::Find(assetPath, {".png", ".svg", ""});
    if (!file) return nullptr;
    Image image = Image::Load(file->string(), scale);
    if (image.Empty()) {
        Log::Error("Cannot read the picture {}", file->string());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    cache[key] = texture;
    return texture;
}

Texture::~Texture() {
    // Names from an earlier device generation are left alone: the current device may have given
    // the same numbers to other objects.
    if (_generation != GlDevice::Generation() || !GlDevice::Ready()) return;
    if (_handle) glDeleteTextures(1, &_handle);
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
}

void Texture::Update(Image image) {
    // A maker still waiting is dropped, or a later Develop would overwrite the new pixels.
    _make = nullptr;
    _image = std::move(image);
    _width = _image.width;
    _height = _image.height;
    _dirty = true;
}

Image& Texture::EditPixels() {
    Develop();
    _dirty = true;
    return _image;
}

Image& Texture::EditPixels(int firstRow, int rowCount) {
    Develop();
    firstRow = std::clamp(firstRow, 0, _height);
    int last = std::clamp(firstRow + rowCount, firstRow, _height);
    // Equal ends mean that no rows are marked. Later edits widen the one span: rows 2 to 4, then
    // 10 to 12, upload everything from 2 to 12.
    if (_dirtyFrom == _dirtyTo) {
        _dirtyFrom = firstRow;
        _dirtyTo = last;
    } else {
        _dirtyFrom = std::min(_dirtyFrom, firstRow);
        _dirtyTo = std::max(_dirtyTo, last);
    }
    return _image;
}

uint32_t Texture::DeviceHandle() {
    if (!GlDevice::Ready()) return 0;
    // After a change of device the old names mean nothing, so they are zeroed without deleting,
    // and the pixels are marked for a full upload to the new texture.
    if (_generation != GlDevice::Generation()) {
        _handle = _framebuffer = _depth = 0;
        _generation = GlDevice::Generation();
        _dirty = true;
    }
    if (!_handle) {
        glGenTextures(1, &_handle);
        glBindTexture(GL_TEXTURE_2D, _handle);
        GLint filter = _smooth ? GL_LINEAR : GL_NEAREST;
        // No mipmaps are made, and GL's default minifying filter needs them; without this setting
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (_renderTarget)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (!_renderTarget) Upload();
    return _handle;
}

void Texture::Upload() {
    bool some = _dirtyTo > _dirtyFrom;
    if (!_dirty && !some) return;
    // Must come before the channels are read: until it is developed, a deferred image is empty and
    // has the default four.
    Develop();
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Rows are packed tightly. With GL's default alignment of 4, a coverage row 5 wide would be
    // read as 8 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool coverage = _image.channels == 1;
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    // A full upload allocates the storage and covers any marked rows as well. A partial one writes
    // into storage that an earlier full upload made, which holds because a texture starts out
    // dirty.
    if (_dirty) {
        std::vector<uint8_t> pixels = Premultiplied(_image, 0, _height);
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, _width, _height, 0, format, GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
        // Coverage is sampled as white premultiplied by it: every channel reads the one stored.
        if (coverage)
            for (GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        std::vector<uint8_t> pixels = Premultiplied(_image, _dirtyFrom, _dirtyTo);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyFrom, _width, _dirtyTo - _dirtyFrom, format, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    _dirty = false;
    _dirtyFrom = _dirtyTo = 0;
}

uint32_t Texture::DeviceFramebuffer() {
    // DeviceHandle comes first because it zeroes a framebuffer name left from an earlier device;
    // only then can the test below tell whether one exists.
    if (!_renderTarget || !DeviceHandle()) return 0;
    if (_framebuffer) return _framebuffer;
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("A render target is incomplete");
    return _framebuffer;
}

uint32_t Texture::DeviceDepth() {
    // The depth buffer is made together with the framebuffer, so this call is for its side effect.
    // It stays 0 for a texture that is no render target.
    DeviceFramebuffer();
    return _depth;
}
