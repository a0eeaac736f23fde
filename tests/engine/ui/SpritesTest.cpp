/*
 * Checks how sprites are loaded, cached, redrawn at another raster scale and packed into atlases,
 * using the SVG files under the source tree's assets. Sprites keeps its cache and scale for the
 * whole process, so the fixture resets both around each test. Sizes and borders are in pixels of
 * the current scale, while uv holds left, top, right and bottom as fractions of the texture. The
 * last test compares atlas pixels with a picture loaded on its own.
 */
#include "engine/ui/Sprites.h"
#include "engine/base/Assets.h"
#include "engine/ui/ModelPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
struct SpritesTest : ::testing::Test {
    void SetUp() override {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        Sprites::Clear();
        Sprites::SetRasterScale(1);
    }
    // Puts the scale back and empties the cache, so a test that ends at scale 2 leaves nothing
    // behind for tests outside this fixture.
    void TearDown() override {
        Sprites::SetRasterScale(1);
        Sprites::Clear();
    }
};

TEST_F(SpritesTest, LoadsOnceWithTheBorderWrittenInTheSvg) {
    SpriteRef card = Sprites::Get("Sprites/UI/Card");
    ASSERT_TRUE(card && card->texture);
    // Compares the handles, so a second load with equal contents would fail.
    EXPECT_EQ(card, Sprites::Get("Sprites/UI/Card"));
    EXPECT_EQ(card->size, glm::vec2(96, 104));
    EXPECT_EQ(card->border, glm::vec4(34, 40, 34, 34));
    EXPECT_EQ(Sprites::Get("Sprites/UI/Nothing"), nullptr);
    EXPECT_EQ(Sprites::Parse("none"), nullptr);
}

TEST_F(SpritesTest, RedrawsInPlaceAtAnotherScale) {
    SpriteRef card = Sprites::Get("Sprites/UI/Card");
    ASSERT_TRUE(card);
    // The card is not fetched again after this: the change has to reach the handle already held.
    Sprites::SetRasterScale(2);
    EXPECT_EQ(card->size, glm::vec2(192, 208)) << "the sprite handed out is the one redrawn";
    EXPECT_EQ(card->border, glm::vec4(68, 80, 68, 68));
    // 192 pixels at 200 to the unit is the same length as 96 at 100.
    EXPECT_FLOAT_EQ(card->pixelsPerUnit, 200) << "so it still measures 96 units";
}

TEST_F(SpritesTest, AnAtlasPacksAFolderIntoOneTexture) {
    // Parse takes "folder:name" for a picture in an atlas, the same request FromAtlas makes with
    // two arguments.
    SpriteRef button = Sprites::Parse("Sprites/UI:Button");
    SpriteRef ring = Sprites::FromAtlas("Sprites/UI", "Ring");
    ASSERT_TRUE(button && ring);
    EXPECT_EQ(button->texture, ring->texture);
    EXPECT_NE(button->uv, ring->uv);
    // The uv covers exactly the picture's pixels.
    glm::vec2 texture(button->texture->Width(), button->texture->Height());
    // Right minus left and bottom minus top, times the texture's size, turn fractions back into
    // pixels. The checks allow a small error because such fractions are seldom exact in a float.
    glm::vec2 covered = glm::vec2(button->uv.z - button->uv.x, button->uv.w - button->uv.y) * texture;
    EXPECT_NEAR(covered.x, 96, 1e-3f);
    EXPECT_NEAR(covered.y, 96, 1e-3f);
    EXPECT_EQ(button->border, glm::vec4(30, 34, 30, 30));
    EXPECT_EQ(Sprites::FromAtlas("Sprites/UI", "Nothing"), nullptr);
}

// Tests run without a renderer, as the playtest does: the atlas holds only its size until its pixels are read, and
// then holds what packing at once would have.
TEST_F(SpritesTest, WithoutARendererAnAtlasDrawsItsPixelsWhenTheyAreRead) {
    if (ModelPicture::CanDraw()) GTEST_SKIP() << "an earlier test of this process left a renderer up";
    Sprites::SetRasterScale(2);
    SpriteRef arrow = Sprites::FromAtlas("Sprites/Icons", "Arrow");
    ASSERT_TRUE(arrow && arrow->texture);
    // The reference is loaded at 2, the scale set above; at any other the sizes and rows could not
    // match.
    const Image picture = Image::Load(SUNPRESS_SOURCE_DIR "/assets/Sprites/Icons/Arrow.svg", 2);
    ASSERT_EQ(arrow->size, glm::vec2(picture.width, picture.height));
    const Image& atlas = arrow->texture->Pixels();
    ASSERT_EQ(atlas.width, arrow->texture->Width());
    ASSERT_EQ(atlas.height, arrow->texture->Height());
    // Rounded, not truncated: a product that comes out as 36.9999 must still mean column 37, or
    // each row would be compared one pixel off.
    const int x0 = static_cast<int>(std::lround(arrow->uv.x * atlas.width));
    const int y0 = static_cast<int>(std::lround(arrow->uv.y * atlas.height));
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* want = &picture.pixels[static_cast<size_t>(y) * picture.width * 4];
        // The picture's row y lies y0 + y rows down the atlas and x0 pixels in, at four bytes a
        // pixel.
        const uint8_t* got = &atlas.pixels[(static_cast<size_t>(y0 + y) * atlas.width + x0) * 4];
        ASSERT_TRUE(std::equal(want, want + picture.width * 4, got)) << "row " << y;
    }
    // A model picture comes out clear without a renderer, later as sooner.
    SpriteRef rosa = Sprites::FromAtlas("Sprites/UI", "GuideRosa");
    ASSERT_TRUE(rosa && rosa->texture);
    const Image& ui = rosa->texture->Pixels();
    EXPECT_EQ(static_cast<int>(ui.pixels.size()), ui.width * ui.height * 4);
    // The middle of the picture is tested, since a corner may be clear even in a picture that was
    // drawn.
    const int rx = static_cast<int>(std::lround(rosa->uv.x * ui.width) + rosa->size.x / 2);
    const int ry = static_cast<int>(std::lround(rosa->uv.y * ui.height) + rosa->size.y / 2);
    EXPECT_EQ(ui.pixels[(static_cast<size_t>(ry) * ui.width + rx) * 4 + 3], 0);
}
} // namespace
