#pragma once
// The type face, rasterised with FreeType at the pixel size actually drawn, so that text is sharp at any window size.
// Every font shares one glyph atlas, so that a screen's labels of all weights draw together. Needs no window.
//
// The atlas keeps glyph coverage alone, one byte a pixel, and is sampled as white with that alpha: draw glyph quads as
// alpha masks, tinted.
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <unordered_map>

struct Glyph {
    glm::vec4 uv{0};     // u0, v0, u1, v1 in the atlas, v0 at the top
    glm::vec2 offset{0}; // from the pen on the baseline to the bitmap's top left, in pixels, y down
    glm::vec2 size{0};   // of the bitmap, in pixels
    float advance = 0;   // in pixels
};

class Font {
public:
    // "Light", "Regular", "Medium", "SemiBold", "Bold" (the nearest installed weight), or a .ttf/.otf path.
    // Null, with an error logged, when no face can be opened.
    static std::shared_ptr<Font> Get(const std::string& weightOrPath = "Regular");
    ~Font();
    const std::string& Name() const { return _name; }

    // An outlined glyph is the stroke around the shape, grown by outlinePixels; it shares the plain glyph's
    // origin and advance, so draw it first and the plain one over it. A character the face lacks is drawn from the
    // fallback face, or as the face's empty box.
    const Glyph& GetGlyph(char32_t character, int pixelSize, int outlinePixels = 0);
    bool HasCharacter(char32_t character) const;
    float Kerning(char32_t left, char32_t right, int pixelSize);

    // Metrics in pixels at a size; the descender is negative.
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);
    float Descender(int pixelSize);

    // The atlas of every font. It grows when full; the uv of glyphs already taken then change, and the version
    // tells caches of laid-out text to take them again.
    static std::shared_ptr<Texture> Atlas();
    static int AtlasVersion();

private:
    struct Face;
    Font() = default;
    bool SetSize(Face& face, int pixelSize);
    void RescaleUv(float factor);
    static bool Place(const uint8_t* buffer, int width, int height, int pitch, glm::ivec2& at);

    std::string _name;
    std::unique_ptr<Face> _face;
    std::unordered_map<uint64_t, Glyph> _glyphs;
};
