/*
 * Looks up fonts by weight and checks the glyphs they rasterise on demand into one atlas. The
 * atlas and its version are static, shared by all fonts and tests. Glyphs are held by reference
 * while more are made, and their uv must stay right when the atlas grows.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

namespace {
// The coverage under a glyph's rectangle of the atlas.
int Coverage(const Glyph& glyph) {
    const Image& atlas = Font::Atlas()->Pixels();
    // The uv are fractions of the atlas, with x and y at one corner and z and w at the opposite
    // one. Adding 0.5 rounds to the nearest pixel: 36.9999 becomes 37, where a plain cast would
    // give 36. The far corner is not part of the rectangle.
    int x0 = static_cast<int>(glyph.uv.x * atlas.width + 0.5f), y0 = static_cast<int>(glyph.uv.y * atlas.height + 0.5f);
    int x1 = static_cast<int>(glyph.uv.z * atlas.width + 0.5f), y1 = static_cast<int>(glyph.uv.w * atlas.height + 0.5f);
    int sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            sum += atlas.pixels[static_cast<size_t>(y) * atlas.width + x];
    return sum;
}
} // namespace

TEST(FontTest, WeightsResolveToTheInstalledFaces) {
    for (const char* weight : {"Light", "Regular", "Medium", "SemiBold", "Bold"})
        EXPECT_TRUE(Font::Get(weight)) << weight;
    EXPECT_EQ(Font::Get("Regular"), Font::Get("Regular"));
    // An unknown weight gives nothing instead of falling back to another face.
    EXPECT_FALSE(Font::Get("Heavy"));
}

TEST(FontTest, GlyphsAreRasterisedAtTheSizeDrawn) {
    auto font = Font::Get("Regular");
    ASSERT_TRUE(font);
    const Glyph& small = font->GetGlyph(U'H', 20);
    const Glyph& large = font->GetGlyph(U'H', 40);
    EXPECT_EQ(&small, &font->GetGlyph(U'H', 20)) << "kept once made";
    EXPECT_GT(small.size.x, 0);
    // The tolerance is there because bitmaps have whole pixels, so double the size is not exactly
    // double the height.
    EXPECT_NEAR(large.size.y / small.size.y, 2.0f, 0.2f);
    EXPECT_NEAR(large.advance / small.advance, 2.0f, 0.2f);
    EXPECT_LT(small.offset.y, 0) << "the bitmap's top is above the baseline";
    EXPECT_NEAR(font->LineHeight(40) / font->LineHeight(20), 2.0f, 0.1f);
    EXPECT_GT(font->Ascender(20), 0);
    EXPECT_LT(font->Descender(20), 0);
    // Asks for the worth of at least 20 fully covered pixels, which an empty rectangle could not
    // reach.
    EXPECT_GT(Coverage(small), 255 * 20) << "the shape is in the atlas";
    const Glyph& space = font->GetGlyph(U' ', 20);
    EXPECT_GT(space.advance, 0);
    EXPECT_EQ(space.size, glm::vec2(0));
}

TEST(FontTest, OutlinesGrowAroundTheSameOrigin) {
    auto font = Font::Get("Bold");
    ASSERT_TRUE(font);
    const Glyph& plain = font->GetGlyph(U'O', 32);
    const Glyph& outlined = font->GetGlyph(U'O', 32, 3);
    // An outline of 3 adds 3 on each side: 6 to the width, and the left edge moves 3 further left.
    // The advance stays, so outlined and plain text line up.
    EXPECT_NEAR(outlined.size.x - plain.size.x, 6, 1.5f);
    EXPECT_NEAR(plain.offset.x - outlined.offset.x, 3, 1.0f);
    EXPECT_EQ(outlined.advance, plain.advance);
}

TEST(FontTest, GlyphsKeepTheirPixelsWhenTheAtlasGrows) {
    auto font = Font::Get("Medium");
    ASSERT_TRUE(font);
    const Glyph& first = font->GetGlyph(U'g', 24);
    int before = Coverage(first);
    int version = Font::AtlasVersion();
    // Makes ever larger letters until the version changes. Both loops test it, so they stop at the
    // first growth; the size limit ends the search if none comes.
    for (int size = 300; size < 600 && Font::AtlasVersion() == version; size += 10)
        for (char32_t c = U'A'; c <= U'Z' && Font::AtlasVersion() == version; ++c)
            font->GetGlyph(c, size);
    ASSERT_NE(Font::AtlasVersion(), version) << "the atlas grew";
    // The reference taken before the growth is read again. Had its uv stayed the same fractions of
    // a larger atlas, they would now cover other pixels.
    EXPECT_EQ(Coverage(first), before) << "the old glyph's uv follow its pixels";
}
