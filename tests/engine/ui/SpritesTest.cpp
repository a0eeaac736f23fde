#include "engine/ui/Sprites.h"
#include "engine/base/Assets.h"

#include <gtest/gtest.h>

namespace {
struct SpritesTest : ::testing::Test {
    void SetUp() override {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        Sprites::Clear();
        Sprites::SetRasterScale(1);
    }
    void TearDown() override {
        Sprites::SetRasterScale(1);
        Sprites::Clear();
    }
};

TEST_F(SpritesTest, LoadsOnceWithTheBorderWrittenInTheSvg) {
    SpriteRef card = Sprites::Get("Sprites/UI/Card");
    ASSERT_TRUE(card && card->texture);
    EXPECT_EQ(card, Sprites::Get("Sprites/UI/Card"));
    EXPECT_EQ(card->size, glm::vec2(96, 104));
    EXPECT_EQ(card->border, glm::vec4(34, 40, 34, 34));
    EXPECT_EQ(Sprites::Get("Sprites/UI/Nothing"), nullptr);
    EXPECT_EQ(Sprites::Parse("none"), nullptr);
}

TEST_F(SpritesTest, RedrawsInPlaceAtAnotherScale) {
    SpriteRef card = Sprites::Get("Sprites/UI/Card");
    ASSERT_TRUE(card);
    Sprites::SetRasterScale(2);
    EXPECT_EQ(card->size, glm::vec2(192, 208)) << "the sprite handed out is the one redrawn";
    EXPECT_EQ(card->border, glm::vec4(68, 80, 68, 68));
    EXPECT_FLOAT_EQ(card->pixelsPerUnit, 200) << "so it still measures 96 units";
}

TEST_F(SpritesTest, AnAtlasPacksAFolderIntoOneTexture) {
    SpriteRef button = Sprites::Parse("Sprites/UI:Button");
    SpriteRef ring = Sprites::FromAtlas("Sprites/UI", "Ring");
    ASSERT_TRUE(button && ring);
    EXPECT_EQ(button->texture, ring->texture);
    EXPECT_NE(button->uv, ring->uv);
    // The uv covers exactly the picture's pixels.
    glm::vec2 texture(button->texture->Width(), button->texture->Height());
    glm::vec2 covered = glm::vec2(button->uv.z - button->uv.x, button->uv.w - button->uv.y) * texture;
    EXPECT_NEAR(covered.x, 96, 1e-3f);
    EXPECT_NEAR(covered.y, 96, 1e-3f);
    EXPECT_EQ(button->border, glm::vec4(30, 34, 30, 30));
    EXPECT_EQ(Sprites::FromAtlas("Sprites/UI", "Nothing"), nullptr);
}
} // namespace
