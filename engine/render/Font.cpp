/*
 * Loads font faces with FreeType and renders their glyphs on demand into one coverage atlas shared
 * by all fonts. Get finds and caches a font; GetGlyph looks in the font's own cache, and on a miss
 * renders the glyph and has Place copy it into the atlas. When the atlas grows, Place rescales the
 * texture coordinates of every registered font and raises the version, so that users holding older
 * coordinates can tell they are out of date. A face has one current size, so SetSize must come
 * before its glyphs or metrics are read.
 */
#include "engine/render/Font.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

namespace {
constexpr int StartSize = 1024;
constexpr int MaxSize = 4096;
constexpr int Padding = 1;

FT_Library Library() {
    // Started once, on first use. A failure leaves null for good, which Get checks before it opens
    // a face.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib)) Log::Error("FreeType could not start");
        return lib;
    }();
    return library;
}

// Rows of glyphs packed left to right, a new row when one is full.
struct AtlasState {
    std::shared_ptr<Texture> texture;
    int size = 0;
    // Where the next glyph goes, and the tallest glyph of the current row, which decides where the
    // next row starts.
    int x = Padding, y = Padding, rowHeight = 0;
    int version = 0;
    // Not owned: Get adds a font and its destructor takes it out, so that growth can reach the
    // glyphs of all living fonts.
    std::vector<Font*> fonts;
};

Image Coverage(int size) {
    Image image;
    image.width = image.height = size;
    image.channels = 1;
    image.pixels.assign(static_cast<size_t>(size) * size, 0);
    return image;
}

// Never destroyed: fonts held by other statics may still reach it while the program exits.
AtlasState& TheAtlas() {
    static AtlasState& atlas = *new AtlasState;
    if (!atlas.texture) {
        atlas.size = StartSize;
        atlas.texture = std::make_shared<Texture>(Coverage(StartSize), true);
    }
    return atlas;
}

std::filesystem::path FindFace(const std::string& weightOrPath) {
    namespace fs = std::filesystem;
    // A slash or a dot marks a path, which is used as it is or not at all, with no search for a
    // near weight.
    if (weightOrPath.find('/') != std::string::npos || weightOrPath.find('.') != std::string::npos)
        return fs::exists(weightOrPath) ? fs::path(weightOrPath) : fs::path();
    static const std::map<std::string, std::vector<std::string>, std::less<>> nearest = {
        {"Light", {"Light", "Regular"}},          {"Regular", {"Regular", "Medium"}},
        {"Medium", {"Medium", "Regular"}},        {"SemiBold", {"SemiBold", "Bold", "Medium"}},
        {"Bold", {"Bold", "SemiBold", "Medium"}},
    };
    auto it = nearest.find(weightOrPath.empty() ? "Regular" : weightOrPath);
    if (it == nearest.end()) return {};
    // A weight is tried in all places before the next one: "SemiBold" takes a system SemiBold
    // before a Bold among the assets.
    for (const auto& weight : it->second) {
        std::string file = "Quicksand-" + weight;
        if (auto found = Assets::Find("Fonts/" + file, {".ttf", ".otf"})) return *found;
        for (const char* dir : {"/usr/share/fonts/truetype/quicksand/", "/usr/local/share/fonts/"}) {
            fs::path path = fs::path(dir) / (file + ".ttf");
            if (fs::exists(path)) return path;
        }
    }
    return {};
}

uint64_t GlyphKey(char32_t c, int pixelSize, int outline) {
    // The character takes the low 21 bits, enough for all of Unicode, the size the next 12 and the
    // outline 8 more. Sizes must stay below 4096 and outlines below 256 for keys to be distinct.
    // 'A' at 16 pixels without outline is 65 + 16 * 2097152 = 33554497.
    return static_cast<uint64_t>(c) | static_cast<uint64_t>(pixelSize & 0xFFF) << 21 |
           static_cast<uint64_t>(outline & 0xFF) << 33;
}
} // namespace

struct Font::Face {
    FT_Face face = nullptr;
    FT_Face fallback = nullptr;
    FT_Stroker stroker = nullptr;
    int size = 0;
    int fallbackSize = 0;
    // FreeType reads the font file from this memory without copying it, so it must stay unchanged
    // while face is open. The destructor's body closes the face before the members go.
    std::vector<uint8_t> data;
    ~Face() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (fallback) FT_Done_Face(fallback);
    }
};

// Copies a bitmap into the atlas, growing it if needed. False when it is full at its largest.
bool Font::Place(const uint8_t* buffer, int w, int h, int pitch, glm::ivec2& at) {
    AtlasState& atlas = TheAtlas();
    // With x = 1000 in an atlas of 1024, a glyph 30 wide needs 1031 and starts a new row.
    if (atlas.x + w + Padding > atlas.size) {
        atlas.x = Padding;
        atlas.y += atlas.rowHeight + Padding;
        atlas.rowHeight = 0;
    }
    while (atlas.y + h + Padding > atlas.size || w + 2 * Padding > atlas.size) {
        if (atlas.size >= MaxSize) return false;
        int old = atlas.size, grown = old * 2;
        const Image& before = atlas.texture->Pixels();
        Image image = Coverage(grown);
        // Rows are copied one by one because the new image has longer ones. Pixels keep their x
        // and y, so the packing position stays valid and only the texture coordinates change. The
        // copy must come before Update, as it reads the texture's present pixels.
        for (int row = 0; row < old; ++row)
            std::memcpy(&image.pixels[static_cast<size_t>(row) * grown], &before.pixels[static_cast<size_t>(row) * old],
                        static_cast<size_t>(old));
        atlas.texture->Update(std::move(image));
        atlas.size = grown;
        ++atlas.version;
        for (Font* font : atlas.fonts)
            font->RescaleUv(static_cast<float>(old) / static_cast<float>(grown));
    }
    at = {atlas.x, atlas.y};
    Image& pixels = atlas.texture->EditPixels(at.y, h);
    for (int row = 0; row < h; ++row) {
        const uint8_t* src = buffer + static_cast<ptrdiff_t>(row) * pitch;
        std::memcpy(&pixels.pixels[static_cast<size_t>(at.y + row) * atlas.size + at.x], src, static_cast<size_t>(w));
    }
    atlas.x += w + Padding;
    atlas.rowHeight = std::max(atlas.rowHeight, h);
    return true;
}

std::shared_ptr<Font> Font::Get(const std::string& weightOrPath) {
    TheAtlas(); // made first so that it outlives the fonts at exit
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    // Fonts are kept under the name as given, so "" and "Regular" are two fonts with their own
    // glyphs. Failures are not kept: the next call searches and logs again.
    if (auto it = fonts.find(weightOrPath); it != fonts.end()) return it->second;
    std::filesystem::path path = FindFace(weightOrPath);
    auto face = std::make_unique<Face>();
    auto bytes = path.empty() ? std::nullopt : Assets::ReadFile(path);
    if (!bytes || !Library()) {
        Log::Error("No font face for '{}'", weightOrPath);
        return nullptr;
    }
    face->data.assign(bytes->begin(), bytes->end());
    if (FT_New_Memory_Face(Library(), face->data.data(), static_cast<FT_Long>(face->data.size()), 0, &face->face)) {
        Log::Error("The font '{}' cannot be read", path.string());
        return nullptr;
    }
    // The fallback is optional; without it, characters the font lacks are drawn with its own
    // missing-glyph shape.
    for (const char* fallback : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (std::filesystem::exists(fallback) && FT_New_Face(Library(), fallback, 0, &face->fallback))
            face->fallback = nullptr;
    FT_Stroker_New(Library(), &face->stroker);
    auto font = std::shared_ptr<Font>(new Font());
    font->_name = weightOrPath;
    font->_face = std::move(face);
    TheAtlas().fonts.push_back(font.get());
    fonts[weightOrPath] = font;
    return font;
}

Font::~Font() { std::erase(TheAtlas().fonts, this); }

std::shared_ptr<Texture> Font::Atlas() { return TheAtlas().texture; }
int Font::AtlasVersion() { return TheAtlas().version; }

void Font::RescaleUv(float factor) {
    // Doubling the atlas halves the coordinates: pixel 100 was 100 / 1024 and is now 100 / 2048.
    for (auto& [key, glyph] : _glyphs)
        glyph.uv *= factor;
}

bool Font::SetSize(Face& face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // The size is remembered only after FreeType accepts it, so a failed change is tried again on
    // the next call.
    if (face.size == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize))) return false;
    face.size = pixelSize;
    return true;
}

// Asks the main face alone, so it can be false for a character that GetGlyph takes from the
// fallback.
bool Font::HasCharacter(char32_t character) const { return FT_Get_Char_Index(_face->face, character) != 0; }

const Glyph& Font::GetGlyph(char32_t character, int pixelSize, int outlinePixels) {
    uint64_t key = GlyphKey(character, pixelSize, outlinePixels);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // Entered before rendering, so a glyph that fails stays in the cache as far as it got and is
    // not tried again.
    Glyph& glyph = _glyphs[key];
    Face& f = *_face;
    FT_Face face = f.face;
    FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 && f.fallback && FT_Get_Char_Index(f.fallback, character)) {
        face = f.fallback;
        index = FT_Get_Char_Index(face, character);
        if (f.fallbackSize != pixelSize && !FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)))
            f.fallbackSize = pixelSize;
    } else if (!SetSize(f, pixelSize)) {
        return glyph;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT)) return glyph;
    // FreeType counts in 64ths of a pixel, so 640 is 10 pixels. Taken before the outline is added,
    // so outlined and plain text are spaced alike.
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return glyph;
    if (outlinePixels > 0) {
        // The radius is in 64ths too: 2 pixels are 128. The border call keeps the outer edge only,
        // which gives a filled, fattened shape to lay under the plain glyph.
        FT_Stroker_Set(f.stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, f.stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        // The failed conversion leaves the shape with us, so it is freed here as well as at the
        // end.
        FT_Done_Glyph(shape);
        return glyph;
    }
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
    glm::ivec2 at{0};
    // A space has an advance but no pixels, and takes no room in the atlas.
    if (bitmap->bitmap.width > 0 && bitmap->bitmap.rows > 0) {
        const FT_Bitmap& b = bitmap->bitmap;
        if (Place(b.buffer, static_cast<int>(b.width), static_cast<int>(b.rows), b.pitch, at)) {
            // Read after Place, which may have grown the atlas. The coordinates are set from the
            // new size, and so are not touched by the rescaling during that growth.
            float size = static_cast<float>(TheAtlas().size);
            glyph.size = {static_cast<float>(bitmap->bitmap.width), static_cast<float>(bitmap->bitmap.rows)};
            // FreeType measures top upwards from the baseline and the screen's y runs down: left 2
            // and top 12 give the offset (2, -12).
            glyph.offset = {static_cast<float>(bitmap->left), -static_cast<float>(bitmap->top)};
            glyph.uv = glm::vec4(at.x, at.y, at.x + glyph.size.x, at.y + glyph.size.y) / size;
        } else {
            Log::Warn("The glyph atlas is full");
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    FT_Face face = _face->face;
    // No kerning also when the size cannot be set. A result of -64 from FreeType moves the right
    // character 1 pixel closer.
    if (!FT_HAS_KERNING(face) || !SetSize(*_face, pixelSize)) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

float Font::LineHeight(int pixelSize) {
    if (!SetSize(*_face, pixelSize)) return static_cast<float>(pixelSize);
    return static_cast<float>(_face->face->size->metrics.height) / 64.0f;
}

float Font::Ascender(int pixelSize) {
    if (!SetSize(*_face, pixelSize)) return static_cast<float>(pixelSize);
    return static_cast<float>(_face->face->size->metrics.ascender) / 64.0f;
}

float Font::Descender(int pixelSize) {
    if (!SetSize(*_face, pixelSize)) return 0;
    // Below the baseline FreeType's value is negative: -256 gives -4 pixels, so ascender minus
    // descender is the full height.
    return static_cast<float>(_face->face->size->metrics.descender) / 64.0f;
}
