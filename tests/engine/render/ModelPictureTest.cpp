// Sprites drawn from models: a small stand of a red block under a yellow ball, pictured from its picture assets.
// Without a renderer the sprite is already there at its size, clear; once one exists the same sprite shows the model.
#include "GlTestContext.h"

#include "engine/base/Assets.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ModelPicture.h"
#include "engine/ui/Sprites.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The ball's node sits 1.2 above the stand's origin, which puts yellow over red in the picture.
const char* const Stand = R"(<Node name="Stand">
  <Node name="Block"><MeshRenderer Shape="BevelBox" Size="2 1 1" Color="#D2573F"/></Node>
  <Node name="Ball" position="0 1.2 0"><MeshRenderer Shape="Sphere" Size="0.7 0.7 0.7" Color="#FFC933"/></Node>
</Node>
)";

// The pixels of a sprite, cut from its texture's memory.
struct Picture {
    explicit Picture(const Sprite& sprite) : image(sprite.texture->Pixels()) {
        // The uv corner is a fraction of the whole texture, so times the texture's size it gives
        // the sprite's first pixel. Rounding keeps a product such as 95.9999 from being cut to 95.
        origin = glm::ivec2(glm::round(glm::vec2(sprite.uv.x, sprite.uv.y) * glm::vec2(image.width, image.height)));
        size = glm::ivec2(sprite.size);
    }
    // Takes fractions of the sprite, with v running down. In a sprite 96 wide, u = 0.5 gives x =
    // 48; u = 1 would give 96 and is clamped to 95, so a sample never comes from beside the
    // sprite.
    glm::vec4 At(float u, float v) const {
        int x = origin.x + std::clamp(static_cast<int>(u * static_cast<float>(size.x)), 0, size.x - 1);
        int y = origin.y + std::clamp(static_cast<int>(v * static_cast<float>(size.y)), 0, size.y - 1);
        const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
    // Counts pixels with alpha above 200 of 255, which leaves out faint edges.
    int Opaque() const {
        int count = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                count += image.pixels[(static_cast<size_t>(origin.y + y) * image.width + origin.x + x) * 4 + 3] > 200;
        return count;
    }
    // A reference and not a copy, so the texture must outlive the Picture.
    const Image& image;
    glm::ivec2 origin;
    glm::ivec2 size;
};

// Gives each test a small asset root of its own, with the process id in its name so that test
// programs running side by side do not share files. SetUp clears the caches after it changes the
// root, so nothing loaded from the old one is found again. TearDown puts the root back and clears
// them before it deletes the folder.
struct ModelPictureTest : ::testing::Test {
    void SetUp() override {
        previous = Assets::Root();
        root = fs::temp_directory_path() / ("sunpress-pictures-" + std::to_string(getpid()));
        fs::create_directories(root / "Pictures");
        Write("Stand.xml", Stand);
        Write("Pictures/Block.pic", "# The whole stand, wide.\nTemplate = Stand\nSize = 96 64\nView = 0 20\n");
        // Ball takes its template from Block, replaces the size and narrows the view to the node
        // named Ball.
        Write("Pictures/Ball.pic", "Base = Pictures/Block\nFrame = Ball\nSize = 48 48\n");
        Assets::SetRoot(root);
        AssetCache::Clear();
        Sprites::Clear();
        Sprites::SetRasterScale(1);
    }
    void TearDown() override {
        Sprites::SetRasterScale(1);
        Sprites::Clear();
        Assets::SetRoot(previous);
        AssetCache::Clear();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // Writes a picture for a person to look at, only when the variable names a folder. A uv of 0 0
    // 1 1 means the sprite has the whole texture; for one in an atlas the saved file would show
    // its neighbours too.
    static void Save(const Sprite& sprite, const std::string& name) {
        const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
        if (dir && sprite.uv == glm::vec4(0, 0, 1, 1)) sprite.texture->Pixels().SavePng(std::string(dir) + "/" + name);
    }

    fs::path previous, root;
};

// The text of a picture file and the words its error message must contain.
struct ReadCase {
    const char* text;
    const char* reason;
};

TEST_F(ModelPictureTest, WithoutARendererThePictureHasItsSizeAndIsDrawnOnceThereIsOne) {
    const bool gl = GlTestContext::Ready();
    // Ready has started the renderer, so it is shut down to ask for the sprites without one. The
    // GL context stays.
    if (gl) Renderer::Shutdown();
    SpriteRef block = Sprites::Get("Pictures/Block");
    SpriteRef ball = Sprites::FromAtlas("Pictures", "Ball");
    ASSERT_TRUE(block && block->texture && ball && ball->texture);
    EXPECT_EQ(block->size, glm::vec2(96, 64));
    EXPECT_EQ(ball->size, glm::vec2(48, 48));
    EXPECT_EQ(Picture(*block).Opaque(), 0) << "clear until something can draw it";
    EXPECT_EQ(Picture(*ball).Opaque(), 0);
    // The checks above need no device, so they run on each machine and only the drawing is
    // skipped.
    if (!gl) GTEST_SKIP() << "no GL ES 3.0 context on this machine";

    // Later tests need this as well: Ready keeps its first answer and will not start the renderer
    // again.
    ASSERT_TRUE(Renderer::Init(4));
    // What the interface does before each draw.
    Sprites::SetRasterScale(1);
    // More than a fifth must be opaque: over 1228 of 6144 pixels here, and over 460 of 2304 for
    // the ball.
    EXPECT_GT(Picture(*block).Opaque(), 96 * 64 / 5) << "the sprite handed out is the one drawn";
    EXPECT_GT(Picture(*ball).Opaque(), 48 * 48 / 5);
    EXPECT_EQ(block->size, glm::vec2(96, 64));
}

TEST_F(ModelPictureTest, ShowsTheModelUprightWithAnOutlineOnClear) {
    REQUIRE_GL();
    SpriteRef block = Sprites::Get("Pictures/Block");
    SpriteRef ball = Sprites::Get("Pictures/Ball");
    ASSERT_TRUE(block && ball);
    Save(*block, "picture-block.png");
    Save(*ball, "picture-ball.png");
    Picture whole(*block);
    EXPECT_EQ(whole.At(0.01f, 0.01f).a, 0) << "the background is clear";
    // v runs down, so 0.75 is row 48 of 64 and 0.25 is row 16.
    glm::vec4 low = whole.At(0.5f, 0.75f), high = whole.At(0.5f, 0.25f);
    EXPECT_GT(low.r, low.g + 0.2f) << "the red block stands below";
    EXPECT_GT(high.g, high.b + 0.2f) << "the yellow ball sits on top";
    // Across the middle, from the left edge in: clear, then the dark outline, then the block.
    glm::vec4 ring(0);
    // Moves in by one pixel, 1/96 of the width, at a time and stops at the first one that is
    // nearly opaque, or at the middle.
    for (float u = 0; u < 0.5f && ring.a < 0.9f; u += 1.0f / 96)
        ring = whole.At(u, 0.75f);
    EXPECT_LT(ring.r, 0.45f) << "the edge is outlined in dark brown";

    Picture framed(*ball);
    glm::vec4 middle = framed.At(0.5f, 0.5f);
    EXPECT_GT(middle.g, middle.b + 0.2f) << "a framed part fills the picture";

    Sprites::SetRasterScale(2);
    // The reference taken before the change shows the new size, 96 * 2 by 64 * 2, so callers need
    // not fetch the sprite again.
    EXPECT_EQ(block->size, glm::vec2(192, 128)) << "drawn again at the new scale";
    EXPECT_FLOAT_EQ(block->pixelsPerUnit, 200) << "so it still measures 96 units";
}

// An atlas's models are drawn only when a frame first shows them, and that frame shows them already: the picture is
// made before the frame's own drawing starts, which taking it would upset.
TEST_F(ModelPictureTest, AnAtlasPictureNotDrawnYetShowsOnTheFirstFrameThatDrawsIt) {
    REQUIRE_GL();
    SpriteRef ball = Sprites::FromAtlas("Pictures", "Ball");
    ASSERT_TRUE(ball && ball->texture);
    EXPECT_EQ(ball->size, glm::vec2(48, 48)) << "its place is known before it is drawn";

    constexpr float Side = 64;
    Scene scene;
    DrawList2D list;
    list.PushClip({0, 0, Side, Side});
    const glm::vec2 corners[4] = {{0, 0}, {Side, 0}, {Side, Side}, {0, Side}};
    // The scene is empty and this quad fills the frame, so the colour read back in the middle
    // comes from the sprite.
    list.AddQuad(corners, ball->uv, ball->texture, glm::vec4(1));
    Renderer::Render(scene, list, static_cast<int>(Side), static_cast<int>(Side));
    const Image frame = Renderer::ReadPixels();
    ASSERT_EQ(frame.width, static_cast<int>(Side));
    const size_t half = static_cast<size_t>(Side / 2);
    // Pixel (32, 32) of a frame 64 wide: 32 * 64 + 32 = 2080 pixels in, at four bytes each.
    const uint8_t* middle = &frame.pixels[(half * static_cast<size_t>(frame.width) + half) * 4];
    EXPECT_GT(middle[0], 150) << "the yellow ball, not a blank";
    EXPECT_GT(middle[1], middle[2] + 50);
}

TEST_F(ModelPictureTest, AFileThatDoesNotReadSaysWhereAndWhy) {
    const ReadCase cases[] = {
        {"Template = Stand\nSise = 3 3\n", "Bad.pic:2: no field 'Sise'"},
        {"Size = big\n", "Bad.pic:1: 'big' is no value for Size"},
        {"# a picture of nothing\nBase = Pictures/Nowhere\n", "Bad.pic:2: no picture 'Pictures/Nowhere'"},
        {"Template Stand\n", "Bad.pic:1: a line without '='"},
        {"Base = Bad\n", "Bad.pic:1: no picture 'Bad'"},
    };
    for (const ReadCase& c : cases) {
        Write("Bad.pic", c.text);
        std::string error;
        EXPECT_FALSE(ModelPicture::Read(root / "Bad.pic", &error)) << c.text;
        // The reason may stand anywhere in the message, so a longer path before the file name does
        // no harm.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    auto ball = ModelPicture::Read(root / "Pictures/Ball.pic");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->Template, "Stand") << "from the base";
    EXPECT_EQ(ball->Size, glm::vec2(48, 48)) << "its own field wins";
}
} // namespace
