/*
 * Turns marked-up UTF-8 into placed, coloured glyphs: StyledText::Parse decodes the bytes and
 * strips the colour tags, BreakLines splits the characters into lines, and TextLayout::Build
 * aligns those lines in the box and gives each glyph its pen position. From decoding on, positions
 * are counted in code points, and text and colours run in parallel so that one index serves both.
 * Measurements come from a GlyphSource, kept per weight in one shared table until Install empties
 * it.
 */
#include "engine/ui/TextLayout.h"

#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

// Fonts

namespace {
// Falls back to plain proportions when the font is null: at size 20 the ascender is 20 and the
// descender -5, which together span the line height of 25.
class RendererGlyphs final : public GlyphSource {
public:
    explicit RendererGlyphs(std::shared_ptr<Font> font) : _font(std::move(font)) {}
    const Glyph& GetGlyph(char32_t c, int pixelSize, int outline) override {
        // Static because the caller gets a reference, which must outlive the call.
        static const Glyph none;
        return _font ? _font->GetGlyph(c, pixelSize, outline) : none;
    }
    float Kerning(char32_t l, char32_t r, int pixelSize) override {
        return _font ? _font->Kerning(l, r, pixelSize) : 0;
    }
    float LineHeight(int pixelSize) override { return _font ? _font->LineHeight(pixelSize) : pixelSize * 1.25f; }
    float Ascender(int pixelSize) override { return _font ? _font->Ascender(pixelSize) : pixelSize; }
    float Descender(int pixelSize) override { return _font ? _font->Descender(pixelSize) : -pixelSize * 0.25f; }
    std::shared_ptr<Texture> Atlas() override { return Font::Atlas(); }
    int AtlasVersion() override { return Font::AtlasVersion(); }

private:
    std::shared_ptr<Font> _font;
};

struct FontTable {
    GlyphSource::Factory factory;
    // Indexed by the FontWeight value, so a weight added to the enum needs a place here too.
    std::array<std::shared_ptr<GlyphSource>, 5> sources;
};

FontTable& Fonts() {
    // Built on first use, so it is ready even for a call made while other globals are being
    // constructed.
    static FontTable table;
    return table;
}

const char* WeightName(FontWeight weight) {
    switch (weight) {
    case FontWeight::Light:
        return "Light";
    case FontWeight::Medium:
        return "Medium";
    case FontWeight::SemiBold:
        return "SemiBold";
    case FontWeight::Bold:
        return "Bold";
    default:
        return "Regular";
    }
}
} // namespace

// Each weight's source is made the first time it is asked for and then reused. A factory that
// returns null for a weight gets the renderer's font for that one.
GlyphSource& GlyphSource::For(FontWeight weight) {
    auto& table = Fonts();
    auto& source = table.sources[static_cast<size_t>(weight)];
    if (!source) {
        source = table.factory ? table.factory(weight) : nullptr;
        if (!source) source = std::make_shared<RendererGlyphs>(Font::Get(WeightName(weight)));
    }
    return *source;
}

void GlyphSource::Install(Factory factory) {
    auto& table = Fonts();
    table.factory = std::move(factory);
    // Drops the sources already made, or For would keep returning those of the previous factory.
    // Ask For again after this rather than keep an earlier reference, since the table no longer
    // holds its source.
    table.sources = {};
}

// UTF-8

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot start a
        // character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // For a longer sequence this is true when its last byte would lie past the end. The added
        // 1 keeps a single-byte character at the very end from being caught.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. C3 A9 gives
        // 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so a valid character starting right
        // behind it is still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Picks the shortest form by value, six bits to each following byte: U+20AC becomes E2 82 AC.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Rich text

bool NamedColor(std::string_view name, glm::vec4& out) {
    static const std::unordered_map<std::string_view, const char*> names = {
        {"black", "#000000"},   {"white", "#FFFFFF"},  {"red", "#FF0000"},    {"green", "#008000"},
        {"lime", "#00FF00"},    {"blue", "#0000FF"},   {"yellow", "#FFFF00"}, {"cyan", "#00FFFF"},
        {"magenta", "#FF00FF"}, {"orange", "#FFA500"}, {"purple", "#800080"}, {"grey", "#808080"},
        {"gray", "#808080"},    {"brown", "#A52A2A"},  {"navy", "#000080"},   {"teal", "#008080"},
        {"maroon", "#800000"},  {"olive", "#808000"},  {"silver", "#C0C0C0"}, {"pink", "#FFC0CB"},
    };
    // The lookup is exact, so "Red" is not found.
    auto it = names.find(name);
    return it != names.end() && ParseColor(it->second, out);
}

namespace {
// Reads one opening tag at the start of rest. On success length covers the tag up to and including
// '>'; on failure it is left alone and the caller keeps the '<' as ordinary text.
bool ReadColorTag(std::u32string_view rest, glm::vec4& color, size_t& length) {
    constexpr std::u32string_view open = U"<color=";
    if (rest.substr(0, open.size()) != open) return false;
    size_t close = rest.find(U'>');
    if (close == std::u32string_view::npos) return false;
    std::string value = EncodeUtf8(rest.substr(open.size(), close - open.size()));
    // The value may stand in a matching pair of single or double quotes; the size check keeps a
    // lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!ParseColor(value, color) && !NamedColor(value, color)) return false;
    length = close + 1;
    return true;
}
} // namespace

StyledText StyledText::Parse(std::string_view utf8, const glm::vec4& color, bool rich) {
    StyledText out;
    std::u32string text = DecodeUtf8(utf8);
    // The base colour stays at the bottom, so back() is valid throughout.
    std::vector<glm::vec4> stack{color};
    constexpr std::u32string_view closeTag = U"</color>";
    for (size_t i = 0; i < text.size();) {
        std::u32string_view rest = std::u32string_view(text).substr(i);
        if (rich && text[i] == U'<') {
            glm::vec4 tagColor;
            size_t length = 0;
            if (ReadColorTag(rest, tagColor, length)) {
                // The tag's alpha is multiplied by the base colour's, not by that of the tag
                // around it, so fading the whole label fades its tagged parts: 0.5 in the tag and
                // 0.5 in the base give 0.25.
                stack.push_back(glm::vec4(glm::vec3(tagColor), tagColor.a * color.a));
                i += length;
                continue;
            }
            if (rest.substr(0, closeTag.size()) == closeTag) {
                // A closing tag with nothing open is still dropped from the text, but must not pop
                // the base colour.
                if (stack.size() > 1) stack.pop_back();
                i += closeTag.size();
                continue;
            }
        }
        out.text.push_back(text[i]);
        out.colors.push_back(stack.back());
        ++i;
    }
    return out;
}

std::string StyledText::Plain() const { return EncodeUtf8(text); }

// Layout

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

struct Line {
    size_t begin = 0, end = 0; // characters, the end's trailing spaces included
    float width = 0;           // without trailing spaces
};

class Measure {
public:
    Measure(GlyphSource& font, const std::u32string& text, int pixelSize)
        : _font(font), _text(text), _size(pixelSize) {}

    // The kerning with the character before is charged to the later one, and no pair reaches
    // across a newline. Widths are taken without an outline, so an outline does not change the
    // wrapping.
    float Advance(size_t i) {
        float a = _font.GetGlyph(_text[i], _size, 0).advance;
        if (i > 0 && !IsBreak(i - 1)) a += _font.Kerning(_text[i - 1], _text[i], _size);
        return a;
    }
    bool IsBreak(size_t i) const { return _text[i] == U'\n'; }

private:
    GlyphSource& _font;
    const std::u32string& _text;
    int _size;
};

// Greedy breaking: a word goes to the next line when it would cross the edge; a word wider than a whole line is cut
// where it must be.
std::vector<Line> BreakLines(Measure& measure, const std::u32string& text, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    Line line;
    float pen = 0;
    size_t i = 0;
    // Closes the current line at end and starts the next one there, with the pen back at the left
    // edge.
    auto finish = [&](size_t end) {
        line.end = end;
        lines.push_back(line);
        line = Line{end, end, 0};
        pen = 0;
    };
    while (i < text.size()) {
        if (text[i] == U'\n') {
            finish(i);
            // The newline belongs to neither line, so the new one begins after it.
            line.begin = line.end = ++i;
            continue;
        }
        if (IsSpace(text[i])) {
            // Spaces move the pen but not line.width, which is how trailing spaces stay out of the
            // width. They count once a word follows and sets the width from the pen.
            pen += measure.Advance(i++);
            continue;
        }
        size_t wordEnd = i;
        float wordWidth = 0;
        while (wordEnd < text.size() && !IsSpace(text[wordEnd]) && text[wordEnd] != U'\n')
            wordWidth += measure.Advance(wordEnd++);
        if (wrap && pen + wordWidth > maxWidth && i > line.begin) {
            finish(i);
            pen = 0;
            wordWidth = 0;
            for (size_t k = i; k < wordEnd; ++k)
                wordWidth += measure.Advance(k);
        }
        if (wrap && wordWidth > maxWidth) {
            // Too long for any line: cut it, at least one character a line.
            for (size_t k = i; k < wordEnd; ++k) {
                float a = measure.Advance(k);
                // Characters of 10 in a width of 25 go two to a line, as the third would reach 30.
                // The test on line.begin lets a line take its first character even in a box
                // narrower than that, so the cutting always moves forward.
                if (pen + a > maxWidth && k > line.begin) finish(k);
                pen += a;
                line.width = pen;
            }
        } else {
            pen += wordWidth;
            line.width = pen;
        }
        i = wordEnd;
    }
    // Runs for empty text and after a final newline too, so there is at least one line and "a\n"
    // has two. Build relies on this when it subtracts 1 from the line count.
    finish(text.size());
    return lines;
}

float AlignFactor(int index) { return static_cast<float>(index) * 0.5f; }
} // namespace

bool TextLayout::Fits(glm::vec2 box) const {
    // Half a pixel of tolerance, so that rounding in the sums does not make a text that just fits
    // count as too big.
    constexpr float slack = 0.5f;
    return extent.x <= box.x + slack && extent.y <= box.y + slack;
}

TextLayout TextLayout::Build(GlyphSource& font, const StyledText& rich, const TextSettings& settings, glm::vec2 box) {
    TextLayout layout;
    const int size = std::max(settings.pixelSize, 1);
    layout.pixelSize = size;
    const std::u32string& text = rich.text;
    Measure measure(font, text, size);
    std::vector<Line> lines = BreakLines(measure, text, settings.wrap, box.x);

    const float lineHeight = font.LineHeight(size);
    const float ascender = font.Ascender(size), descender = font.Descender(size);
    const float step = lineHeight * settings.lineSpacing;
    // The glyphs' own height sits in the middle of each line's height.
    const float firstBaseline = (lineHeight - (ascender - descender)) * 0.5f + ascender;
    const auto alignment = static_cast<int>(settings.alignment);
    // The enum runs row by row, three to a row, so its order matters: MiddleRight is 5, which
    // gives column 2 (factor 1) and row 1 (factor 0.5).
    const float hAlign = AlignFactor(alignment % 3), vAlign = AlignFactor(alignment / 3);

    layout.lineCount = static_cast<int>(lines.size());
    float widest = 0;
    for (auto& line : lines)
        widest = std::max(widest, line.width);
    // Line spacing widens only the steps between lines: three lines of height 30 at spacing 1.5
    // take 30 + 2 * 45 = 120, and a single line stays 30.
    float height = lineHeight + step * static_cast<float>(lines.size() - 1);
    layout.extent = {widest, height};
    // Goes negative when the text is larger than the box, so centred text spills over both sides
    // equally.
    layout.origin = {(box.x - widest) * hAlign, (box.y - height) * vAlign};

    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // Each line is aligned by its own width, so trailing spaces hang past it without shifting
        // the visible text.
        float x = (box.x - line.width) * hAlign;
        float baseline = layout.origin.y + firstBaseline + step * static_cast<float>(n);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (text[i] == U'\n') continue;
            if (i > line.begin) x += font.Kerning(text[i - 1], text[i], size);
            layout.glyphs.push_back({text[i], {x, baseline}, rich.colors[i]});
            x += font.GetGlyph(text[i], size, 0).advance;
        }
        // Overwritten line by line, so the last line's value remains. It includes trailing spaces,
        // so the caret moves as they are typed.
        layout.caret = {x, baseline - ascender};
    }
    layout.caretHeight = ascender - descender;
    return layout;
}
