/*
 * Checks text from parsing to drawing: StyledText strips colour tags and gives each remaining
 * character a colour, TextLayout breaks and aligns the result, and the Text component fits,
 * measures and draws it on a canvas. The layout and parsing tests call those steps directly,
 * without a scene. The component tests use the UITest fixture, which installs the monospaced font,
 * so the expected numbers can be worked out by hand. The last test installs a font of its own to
 * force a second drawing pass.
 */
#include "UITestSupport.h"

#include "engine/render/DrawList2D.h"
#include "engine/ui/Text.h"

#include <set>

namespace {
using TextTest = UITest;

// At size 20 the stand-in font advances 10 pixels a character and takes 24 a line.
TEST(TextLayoutTest, WrapsAtSpacesAndCutsWordsTooLongForALine) {
    MonoGlyphs font;
    struct Case {
        const char* text;
        float width;
        int lines;
        float widest;
    } cases[] = {
        {"aaaa bbbb cccc", 100, 2, 90}, // "aaaa bbbb" fits exactly in 90
        {"aaaa bbbb cccc", 140, 1, 140},
        {"aaaaaaaaaaaaaaa", 100, 2, 100}, // cut after ten
        {"aa\n\nbb", 100, 3, 20},         // empty lines count
        {"aaaa   bbbb", 60, 2, 40},       // spaces at the break take no room
        {"", 100, 1, 0},
    };
    TextSettings settings;
    settings.pixelSize = 20;
    for (auto& c : cases) {
        // The box is 1000 high, so only its width decides the result. The extent measures the
        // text, not the box: its x is the widest line.
        auto layout = TextLayout::Build(font, StyledText::Parse(c.text, glm::vec4(1)), settings, {c.width, 1000});
        EXPECT_EQ(layout.lineCount, c.lines) << c.text;
        EXPECT_FLOAT_EQ(layout.extent.x, c.widest) << c.text;
        EXPECT_FLOAT_EQ(layout.extent.y, 24.0f * static_cast<float>(c.lines)) << c.text;
    }
}

TEST(TextLayoutTest, AlignsTheBlockAndEachLine) {
    MonoGlyphs font;
    TextSettings settings;
    settings.pixelSize = 20;
    settings.alignment = TextAlignment::MiddleCenter;
    auto layout = TextLayout::Build(font, StyledText::Parse("aaaa bb", glm::vec4(1)), settings, {60, 100});
    ASSERT_EQ(layout.lineCount, 2);
    EXPECT_FLOAT_EQ(layout.glyphs.front().pen.x, 10); // "aaaa" is 40 wide in 60
    EXPECT_FLOAT_EQ(layout.glyphs.back().pen.x, 30);  // "bb" is 20 wide, its last glyph starts at 20 + 10
    // The pen's y is a baseline: the block's 26, 2 of spare room above the glyphs and 16 of
    // ascender make 44.
    EXPECT_FLOAT_EQ(layout.origin.y, 26);             // 48 high in 100
    // The glyphs' height (0.8 + 0.2 of the size) sits in the middle of the 24-pixel line.
    EXPECT_FLOAT_EQ(layout.glyphs.front().pen.y, 26 + 2 + 16);

    settings.alignment = TextAlignment::LowerRight;
    settings.lineSpacing = 1.5f;
    layout = TextLayout::Build(font, StyledText::Parse("aaaa bb", glm::vec4(1)), settings, {60, 100});
    // Spacing stretches only the lines after the first: 24, then 24 × 1.5 = 36.
    EXPECT_FLOAT_EQ(layout.extent.y, 24 + 36);
    EXPECT_FLOAT_EQ(layout.origin.y, 100 - 60);
    // The line ends at the box's right edge, 60, so its last glyph starts 10 before it. The space
    // at the break adds nothing.
    EXPECT_FLOAT_EQ(layout.glyphs.back().pen.x, 50);
}

TEST(RichTextTest, ColourTagsNestAndUnknownTagsStayAsWritten) {
    const glm::vec4 base(0.1f, 0.2f, 0.3f, 0.5f);
    auto styled = StyledText::Parse("a<color=#FF0000>b<color=blue>c</color>d</color>e <b>f</color>", base);
    EXPECT_EQ(styled.Plain(), "abcde <b>f");
    // A tag replaces the base's colour, but its alpha is multiplied by the base's: 1 × 0.5 here.
    const glm::vec4 red(1, 0, 0, 0.5f), blue(0, 0, 1, 0.5f);
    // One colour for each character of "abcde". Each closing tag returns to the colour around it,
    // so d is red again after the blue c.
    std::vector<glm::vec4> expected{base, red, blue, red, base};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(styled.colors[i], expected[i]) << i;
    EXPECT_EQ(styled.colors.back(), base) << "a stray closing tag is dropped";

    // An opening tag with an unknown colour stays as text and opens nothing, so the closing tag
    // after it is a stray one and is dropped.
    EXPECT_EQ(StyledText::Parse("<color=nope>x</color>", base).Plain(), "<color=nope>x");
    EXPECT_EQ(StyledText::Parse("<color=#FF0000>x", base, false).Plain(), "<color=#FF0000>x")
        << "with rich text off tags are text";
    // Quotes round the value are accepted, and the last two digits give an alpha: 0x80 is 128 of
    // 255, then halved by the base.
    EXPECT_EQ(StyledText::Parse("<color=\"#00FF0080\">x</color>", base).colors[0],
              glm::vec4(0, 1, 0, 128.0f / 255 * 0.5f));
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFitsAndReportsWhenItCannot) {
    Node& canvas = MakeCanvas("Screen");
    Node& node = Box(canvas, "Label", {0, 0, 100, 48}, false);
    auto& text = node.AddComponent<Text>();
    text.Value = "aaaa bbbb cccc dddd";
    text.Size = 40;
    // At 40 each word is 80 wide and takes a line of its own, so four lines of 48 need 192 in a
    // box 48 high.
    EXPECT_TRUE(text.Clipped());

    text.BestFit = true;
    text.MinSize = 8;
    text.MaxSize = 40;
    // 20 gives two lines, 90 wide and 48 high; at 21 the two lines are 50.4 high.
    EXPECT_FLOAT_EQ(text.FittedSize(), 20);
    EXPECT_FALSE(text.Clipped());

    text.MinSize = 30;
    // The smallest size is returned even though it does not fit: at 30 two words are 135 wide, so
    // the four words take four lines of 36, 144 in all.
    EXPECT_FLOAT_EQ(text.FittedSize(), 30);
    EXPECT_TRUE(text.Clipped());
}

TEST_F(TextTest, MeasuresAtTheCanvasScaleAndPrefersItsUnwrappedWidth) {
    Node& canvas = MakeCanvas("Screen");
    Node& node = Box(canvas, "Label", {0, 0, 100, 50}, false);
    auto& text = node.AddComponent<Text>();
    text.Value = "<color=red>aaaa</color> bbbb cccc";
    text.Size = 20;
    // Fourteen visible characters at 10 each, though the box is only 100 wide. The height below
    // does follow the box: two lines of 24.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 140) << "tags take no room";
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);

    // Twice the pixels: the same measurements in canvas units, from glyphs drawn twice as large.
    Screen::SetSize(2560, 1600);
    // The canvas now has scale 2: glyphs are laid out at 40 pixels and advance 20, and 280 pixels
    // are again 140 units.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 140);
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_FALSE(text.Clipped());
}

// A font whose atlas grows, moving every glyph, each time a character new to it is asked for.
class GrowingGlyphs final : public GlyphSource {
public:
    const Glyph& GetGlyph(char32_t character, int pixelSize, int) override {
        // The insert succeeds only the first time a character is seen, so the version counts the
        // different characters asked for, whatever their size.
        if (_seen.insert(character).second) ++_version;
        _glyph.advance = pixelSize * 0.5f;
        _glyph.size = {pixelSize * 0.5f, pixelSize * 0.8f};
        _glyph.offset = {0, -pixelSize * 0.8f};
        // Both sides of the uv carry the version, so each vertex tells which state of the atlas
        // its glyph was fetched from.
        _glyph.uv = {static_cast<float>(_version), 0, static_cast<float>(_version), 1};
        // One glyph is shared by all calls and overwritten by the next, so the reference is good
        // only until then.
        return _glyph;
    }
    float Kerning(char32_t, char32_t, int) override { return 0; }
    float LineHeight(int pixelSize) override { return pixelSize * 1.2f; }
    float Ascender(int pixelSize) override { return pixelSize * 0.8f; }
    float Descender(int pixelSize) override { return pixelSize * -0.2f; }
    std::shared_ptr<Texture> Atlas() override { return nullptr; }
    int AtlasVersion() override { return _version; }

private:
    std::set<char32_t> _seen;
    int _version = 0;
    Glyph _glyph;
};

TEST_F(TextTest, AFrameWhoseTextGrowsTheAtlasIsDrawnAgainWithEveryGlyphInItsNewPlace) {
    auto font = std::make_shared<GrowingGlyphs>();
    // The font is captured, so each request gets the same instance and its version keeps counting
    // across both texts.
    GlyphSource::Install([font](FontWeight) { return font; });
    Node& canvas = MakeCanvas("Screen");
    for (const char* value : {"ab", "cd"}) {
        auto& text = Box(canvas, value, {0, 0, 200, 40}, false).AddComponent<Text>();
        text.Value = value;
        text.Size = 20;
    }
    DrawList2D list;
    UISystem::Draw(list, scene);
    // The first pass raises the version from 1 to 4 as a, b, c and d arrive, which leaves the
    // earlier glyphs with old places. The second asks for nothing new, so all four read 4, and 16
    // vertices show that the first pass's quads were not kept.
    ASSERT_EQ(list.Vertices().size(), 16u) << "four glyphs";
    for (const Vertex2D& vertex : list.Vertices())
        EXPECT_EQ(vertex.uv.x, 4) << "drawn where the grown atlas holds it";
}
} // namespace
