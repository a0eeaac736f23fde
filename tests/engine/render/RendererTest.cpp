/*
 * Draws small scenes and judges them by the pixels read back and by the renderer's counters. The
 * fixture builds a sun, a field, a crate and a camera; a test changes some of these, calls Draw,
 * and uses At to find the pixel where a world point appears. Each test first sets Screen to W by
 * H, the size Draw renders at, so that points and pixels agree. Overlays are given in pixels of
 * that same screen, with y running down.
 */
#include "GlTestContext.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cstdlib>

namespace {
constexpr int W = 320, H = 200;

glm::vec3 Pixel(const Image& image, glm::vec2 at) {
    // The fraction is dropped, and a point outside the image reads the nearest edge pixel instead
    // of memory beyond it.
    int x = std::clamp(static_cast<int>(at.x), 0, image.width - 1);
    int y = std::clamp(static_cast<int>(at.y), 0, image.height - 1);
    const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// Weighs the channels as Rec. 601 luma does, green most. The weights add up to 1, so white gives
// 1.
float Brightness(glm::vec3 c) { return c.r * 0.299f + c.g * 0.587f + c.b * 0.114f; }

// A grass field with a wooden crate under a high sun, seen from the south-west and above.
struct RendererTest : ::testing::Test {
    void SetUp() override {
        // A skip here leaves SetUp at once and the test body does not run, so the pointers that
        // are still null are not used.
        REQUIRE_GL();
        Node& sunNode = scene.CreateNode("Sun");
        sunNode.SetLocalEuler({50, 150, 0});
        sun = &sunNode.AddComponent<Light>();
        Node& ground = scene.CreateNode("Ground");
        auto& field = ground.AddComponent<MeshRenderer>();
        field.Shape = MeshShape::Plane;
        field.Size = {40, 0, 40};
        field.Color = {0.56f, 0.80f, 0.35f, 1};
        Node& crate = scene.CreateNode("Crate");
        box = &crate.AddComponent<MeshRenderer>();
        box->Shape = MeshShape::BevelBox;
        box->Color = {0.73f, 0.51f, 0.29f, 1};
        Node& eye = scene.CreateNode("Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition({-4, 7, -7});
        eye.LookAt({0, 0.5f, 0});
        camera = &eye.AddComponent<Camera>();
        camera->FieldOfView = 35;
    }
    // Reads back right after rendering, so the image and the counters both belong to this frame.
    Image Draw(const DrawList2D& overlay = {}) {
        Renderer::Render(scene, overlay, W, H);
        return Renderer::ReadPixels();
    }
    glm::vec2 At(glm::vec3 world) const { return glm::vec2(camera->WorldToScreen(world)); }

    Scene scene;
    // These point at components added to the scene above; the fixture does not delete them.
    Light* sun = nullptr;
    MeshRenderer* box = nullptr;
    Camera* camera = nullptr;
};
} // namespace

TEST_F(RendererTest, SunLightsTopsAndCastsSoftShadows) {
    Screen::SetSize(W, H);
    Image image = Draw();
    ASSERT_EQ(image.width, W);
    if (const char* dir = std::getenv("SUNPRESS_SHOT_DIR")) image.SavePng(std::string(dir) + "/render-crate.png");
    // The crate stands on the ground and is one unit high. The side sampled is the one at z =
    // -0.5, towards the camera at z = -7.
    float top = Brightness(Pixel(image, At({0, 1, 0})));
    float side = Brightness(Pixel(image, At({0, 0.5f, -0.5f})));
    EXPECT_GT(top, side + 0.05f) << "the top faces the high sun";

    // The top corner's shadow falls away from the sun onto the ground.
    glm::vec3 along = sun->Direction();
    glm::vec3 corner{0.3f, 0.9f, 0.3f};
    // Follows the light from the corner until y is 0. With along.y at -0.75, for example, that
    // takes 0.9 / 0.75 = 1.2 steps. It needs a sun that shines downward, so that -along.y is
    // positive.
    glm::vec3 shadowed = corner + along * (corner.y / -along.y);
    float inShadow = Brightness(Pixel(image, At(shadowed)));
    float inSun = Brightness(Pixel(image, At({-3, 0, 2})));
    EXPECT_LT(inShadow, inSun * 0.8f);
}

TEST_F(RendererTest, CullingMaskHidesALayer) {
    Screen::SetSize(W, H);
    glm::vec2 top = At({0, 1, 0});
    glm::vec3 shown = Pixel(Draw(), top);
    box->GetNode().SetLayer(5);
    // The camera now draws layer 0 alone and the crate has just moved to layer 5, so only the
    // crate should go.
    camera->CullingMask = LayerMask::Of({0});
    glm::vec3 hidden = Pixel(Draw(), top);
    EXPECT_GT(glm::distance(shown, hidden), 0.1f);
    EXPECT_GT(hidden.g, hidden.r) << "the grass shows where the crate was";
}

TEST_F(RendererTest, SameMeshesDrawInOneInstancedCall) {
    Screen::SetSize(W, H);
    for (int i = 0; i < 200; ++i) {
        Node& node = scene.CreateNode("Post");
        // Twenty columns from x = -10 to 9 and ten rows from z = -5 to 4. The posts differ in
        // position alone, which lets them share a draw call.
        node.SetPosition({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) - 5});
        auto& post = node.AddComponent<MeshRenderer>();
        post.Shape = MeshShape::Cylinder;
        post.Size = {0.2f, 1, 0.2f};
        post.Color = {0.9f, 0.8f, 0.6f, 1};
    }
    Draw();
    const RenderStats& stats = Renderer::Stats();
    // Ground, crate and posts, each once in the shadow pass and once in view; the far posts and the crate's
    // shadow may take a second call for their coarse mesh.
    EXPECT_LE(stats.drawCalls, 9);
    EXPECT_GT(stats.meshInstances, 50);
    // The 200 posts, the ground and the crate make 202, so a lower count means some were left out.
    EXPECT_LT(stats.meshInstances, 202) << "posts outside the view are culled";
}

TEST_F(RendererTest, TargetCameraFillsItsTextureUprightAndTheOverlayDrawsOnTop) {
    Screen::SetSize(W, H);
    Node& eye = scene.CreateNode("IconCamera");
    eye.SetPosition({0, 1, -10});
    auto& icon = eye.AddComponent<Camera>();
    icon.Projection = CameraProjection::Orthographic;
    // Size is half the height in view: from the camera's y of 1 it sees 0 to 2, which puts y = 1
    // in the middle row of the target.
    icon.Size = 1;
    icon.Depth = -1;
    icon.ClearColor = {0, 0, 1, 1};
    icon.Target = Texture::RenderTarget(64, 64);
    // The crate's top edge sits at y = 1: the upper half of the icon shows sky, the lower half the crate.
    icon.CullingMask = LayerMask::Of({0});
    // The second camera carries no MainCamera tag and must not take the main one's place.
    EXPECT_EQ(Camera::Main(), camera);

    DrawList2D overlay;
    const glm::vec2 corners[4] = {{200, 20}, {264, 20}, {264, 84}, {200, 84}};
    overlay.AddQuad(corners, {0, 0, 1, 1}, icon.Target, {1, 1, 1, 1});
    overlay.AddRect({10, 10, 20, 20}, {1, 0, 1, 1});
    // Pure red, with a last argument of 1 that takes the colour away: red and green must come back
    // equal.
    overlay.AddQuad(std::array<glm::vec2, 4>{{{40, 10}, {60, 10}, {60, 30}, {40, 30}}}.data(), {0, 0, 1, 1}, nullptr,
                    {1, 0, 0, 1}, 1);
    Image image = Draw(overlay);
    if (const char* dir = std::getenv("SUNPRESS_SHOT_DIR")) image.SavePng(std::string(dir) + "/render-target.png");
    EXPECT_EQ(glm::round(Pixel(image, {20, 20}) * 255.0f), glm::vec3(255, 0, 255));
    glm::vec3 grey = Pixel(image, {50, 20});
    EXPECT_NEAR(grey.r, grey.g, 0.01f) << "grey takes the colour away";
    // The icon is shown at its own size from y = 20 to 84, so 30 is 10 rows down, in the upper
    // half, and 74 is 54 rows down, in the lower.
    glm::vec3 upper = Pixel(image, {232, 30}), lower = Pixel(image, {232, 74});
    EXPECT_GT(upper.b, 0.9f);
    EXPECT_LT(upper.r, 0.1f);
    EXPECT_GT(lower.r, lower.b) << "the crate is at the bottom of the icon, the right way up";
}

TEST_F(RendererTest, GlyphsDrawAsTintedAlphaMasks) {
    Screen::SetSize(W, H);
    auto font = Font::Get("Bold");
    ASSERT_TRUE(font);
    DrawList2D first;
    first.AddQuad(std::array<glm::vec2, 4>{{{0, 0}, {8, 0}, {8, 8}, {0, 8}}}.data(), font->GetGlyph(U'M', 30).uv,
                  Font::Atlas(), {1, 1, 1, 1}, 0, true);
    Draw(first);
    // A glyph made after the atlas went to the device arrives with the next frame.
    const Glyph& glyph = font->GetGlyph(U'W', 48);
    DrawList2D overlay;
    glm::vec2 pen{100, 150};
    // The glyph's offset leads from the pen to the top left corner of its box, and its size to the
    // opposite one.
    glm::vec2 a = pen + glyph.offset, b = a + glyph.size;
    const glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    overlay.AddQuad(corners, glyph.uv, Font::Atlas(), {1, 1, 0, 1}, 0, true);
    Image image = Draw(overlay);
    int yellow = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            glm::vec3 c = Pixel(image, {x, y});
            // Counts only pixels with the full tint. Blended edges and the world behind miss these
            // limits.
            yellow += c.r > 0.95f && c.g > 0.95f && c.b < 0.05f;
        }
    float area = glyph.size.x * glyph.size.y;
    EXPECT_GT(yellow, area * 0.2f) << "the strokes are solid";
    EXPECT_LT(yellow, area * 0.8f) << "between the strokes the world shows through";
}

// The card of a loading screen: a sky over the whole screen, a picture and a bar that fills.
TEST_F(RendererTest, AScreenThatHidesTheWorldIsDrawnAgainOnlyWhenItChanges) {
    Screen::SetSize(W, H);
    Image red;
    red.width = red.height = 1;
    red.pixels = {255, 0, 0, 255};
    auto picture = std::make_shared<Texture>(red);
    auto card = [&](float bar, float skyAlpha = 1) {
        DrawList2D overlay;
        // Lies wholly under the sky added next, so with an opaque sky it can be dropped.
        overlay.AddRect({0, 0, 40, 40}, {1, 0, 1, 1});
        overlay.AddRect({0, 0, W, H}, {0.2f, 0.4f, 0.8f, skyAlpha});
        overlay.AddQuad(std::array<glm::vec2, 4>{{{100, 100}, {140, 100}, {140, 140}, {100, 140}}}.data(), {0, 0, 1, 1},
                        picture, {1, 1, 1, 1});
        overlay.AddRect({10, 10, bar, 10}, {1, 1, 0, 1});
        return overlay;
    };
    auto at = [](const Image& image, glm::vec2 point) { return glm::round(Pixel(image, point) * 255.0f); };
    const glm::vec3 sky(51, 102, 204), yellow(255, 255, 0);

    DrawList2D first = card(20);
    EXPECT_TRUE(first.Covers(W, H));
    // Sky, picture and bar remain of the four shapes, at four vertices each.
    EXPECT_EQ(first.Vertices().size(), 12u) << "what the sky hides is left out";
    const Image drawn = Draw(first);
    EXPECT_EQ(Renderer::Stats().cameras, 0) << "the world under the sky is not drawn";
    // The camera looks at this point, so it falls in the middle of the screen, where the crate
    // would be and clear of both the picture and the bar.
    EXPECT_EQ(at(drawn, At({0, 0.5f, 0})), sky);
    // A new list with equal contents must give the same bytes, whether it is drawn again or the
    // last picture is kept.
    EXPECT_EQ(Draw(card(20)).pixels, drawn.pixels);

    const Image filled = Draw(card(40));
    // A bar of 20 ends at x = 30 and one of 40 at x = 50, so x = 45 is yellow only after the
    // change.
    EXPECT_EQ(at(filled, {45, 15}), yellow) << "a bar that moved is drawn where it is now";
    Image green = red;
    green.pixels = {0, 255, 0, 255};
    // The next list is equal to the last one down to the texture pointer. Only the texture's
    // contents differ, so comparing shapes alone would miss the change.
    picture->EditPixels() = green;
    EXPECT_EQ(at(Draw(card(40)), {120, 120}), glm::vec3(0, 255, 0)) << "a picture whose pixels changed";

    DrawList2D halfClear = card(40, 0.5f);
    EXPECT_FALSE(halfClear.Covers(W, H));
    Draw(halfClear);
    EXPECT_EQ(Renderer::Stats().cameras, 1) << "the world shows through a sky that is not opaque";
}

TEST_F(RendererTest, MirroredPartsStayRightSideOut) {
    Screen::SetSize(W, H);
    glm::vec2 top = At({0, 1, 0}), side = At({0, 0.5f, -0.5f});
    Image plain = Draw();
    // A negative scale on one axis reverses the winding of the triangles, so culling by winding
    // has to allow for it. The crate looks the same when mirrored in x, and the two pictures
    // should match.
    box->GetNode().SetLocalScale({-1, 1, 1});
    Image mirrored = Draw();
    EXPECT_LT(glm::distance(Pixel(plain, top), Pixel(mirrored, top)), 0.02f);
    EXPECT_LT(glm::distance(Pixel(plain, side), Pixel(mirrored, side)), 0.02f);
}

TEST_F(RendererTest, FarOutPartsTurnCoarseAndStandInsTakeOverFromTheirDetail) {
    Screen::SetSize(W, H);
    Node& eye = camera->GetNode();
    eye.SetPosition({0, 30, 0});
    // The view goes straight down, parallel to the y axis, so z has to serve as the up direction.
    eye.LookAt({0, 0, 0}, {0, 0, 1});
    camera->Projection = CameraProjection::Orthographic;
    auto part = [&](const char* name, glm::vec3 at, glm::vec4 color) -> MeshRenderer& {
        Node& node = scene.CreateNode(name);
        node.SetPosition(at);
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.Shape = MeshShape::Sphere;
        renderer.Segments = 12;
        renderer.Size = glm::vec3(6);
        renderer.Color = color;
        return renderer;
    };
    // A red heap of berries from near, a blue blob in their place from far out.
    part("Berries", {0, 1, 0}, {1, 0, 0, 1}).MinZoom = 4;
    part("Blob", {0, 1, 0}, {0, 0, 1, 1}).MaxZoom = 4;
    glm::vec2 middle(W / 2.0f, H / 2.0f);

    // The view is 2 * Size units high on 200 pixels: 200 / 20 = 10 here and 200 / 80 = 2.5 below.
    // The limit of 4 lies between them, so Berries shows first and Blob second.
    camera->Size = 10; // a unit spans 10 pixels
    glm::vec3 near = Pixel(Draw(), middle);
    // Kept as a copy, because the next Draw brings new figures.
    RenderStats nearStats = Renderer::Stats();
    camera->Size = 40; // and here 2.5
    glm::vec3 far = Pixel(Draw(), middle);
    RenderStats farStats = Renderer::Stats();

    EXPECT_GT(near.r, near.b);
    EXPECT_GT(far.b, far.r);
    EXPECT_EQ(nearStats.meshInstances, farStats.meshInstances) << "one of the pair at each distance";
    EXPECT_LT(farStats.triangles, nearStats.triangles) << "the sphere and the crate draw coarse from far out";
}
