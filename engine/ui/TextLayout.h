#pragma once
// Lays text out in pixels at the size it is drawn: rich-text colours, wrapping at spaces (and inside a word too long
// for a line), nine alignments and line spacing. Pure measurement: the Text component draws what comes out.
#include "engine/render/Font.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class FontWeight { Light, Regular, Medium, SemiBold, Bold };
BOOST_DESCRIBE_ENUM(FontWeight, Light, Regular, Medium, SemiBold, Bold)

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BOOST_DESCRIBE_ENUM(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                    LowerCenter, LowerRight)

// The face text is measured and drawn with: the renderer's fonts in the game, a stand-in in tests.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual const Glyph& GetGlyph(char32_t character, int pixelSize, int outlinePixels) = 0;
    virtual float Kerning(char32_t left, char32_t right, int pixelSize) = 0;
    virtual float LineHeight(int pixelSize) = 0;
    virtual float Ascender(int pixelSize) = 0;
    // Negative.
    virtual float Descender(int pixelSize) = 0;
    virtual std::shared_ptr<Texture> Atlas() = 0;
    // Changes when glyphs already taken have moved in the atlas.
    virtual int AtlasVersion() = 0;

    // The renderer's font of that weight, unless a stand-in is installed.
    static GlyphSource& For(FontWeight weight);
    // Replaces the fonts, as a test does; an empty factory brings the renderer's back.
    using Factory = std::function<std::shared_ptr<GlyphSource>(FontWeight)>;
    static void Install(Factory factory);
};

// Text with a colour for each character. Rich text knows <color=#RRGGBB>, <color=#RRGGBBAA> and named colours
// (<color=red>), nested and closed by </color>; any other tag is shown as written.
struct StyledText {
    std::u32string text;
    std::vector<glm::vec4> colors;

    static StyledText Parse(std::string_view utf8, const glm::vec4& color, bool rich = true);
    // The text without its tags, as UTF-8.
    std::string Plain() const;
};
bool NamedColor(std::string_view name, glm::vec4& out);
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

struct TextSettings {
    int pixelSize = 24;
    float lineSpacing = 1;
    bool wrap = true;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

// Pixels from the box's top left, y down.
struct LaidGlyph {
    char32_t character = 0;
    glm::vec2 pen{0}; // on the baseline
    glm::vec4 color{1};
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    int lineCount = 0;
    int pixelSize = 0;
    // The laid-out block: its top left within the box and its size.
    glm::vec2 origin{0};
    glm::vec2 extent{0};
    // Where a caret after the last character stands, and its height.
    glm::vec2 caret{0};
    float caretHeight = 0;

    bool Fits(glm::vec2 box) const;
    static TextLayout Build(GlyphSource& font, const StyledText& text, const TextSettings& settings, glm::vec2 box);
};
