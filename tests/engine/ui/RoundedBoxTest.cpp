/*
 * Draws a rounded card through UISystem::Draw, renders the list and reads the pixels back, so that
 * the corners, outline, lip and shadow are judged by the colour at chosen points. The second test
 * stops at the draw list: boxes that are clear, masked off or off the screen must leave it without
 * indices. Both place their boxes with the UITest helpers, whose rectangles count from the
 * parent's top left, so canvas units and pixels agree on the 1280 × 800 screen.
 */
#include "UITestSupport.h"

#include "engine/render/GlTestContext.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/RoundedBox.h"

#include <cmath>

namespace {
using RoundedBoxTest = UITest;

// Drawn on a white screen: the card's pixels as the device shows them.
TEST_F(RoundedBoxTest, CornersAreRoundAndSmoothAtAnyRadiusForOneQuadALayer) {
    REQUIRE_GL();
    Node& canvas = MakeCanvas("Screen");
    Box(canvas, "Paper", {0, 0, 1280, 800});
    auto& box = Box(canvas, "Card", {100, 100, 300, 200}, false).AddComponent<RoundedBox>();
    box.Color = {1, 0, 0, 1};
    box.OutlineWidth = 4;
    box.OutlineColor = {0, 0, 1, 1};
    box.LipHeight = 10;
    box.LipColor = {0, 1, 0, 1};
    box.ShadowColor = {0, 0, 0, 0.5f};
    // Offsets count y upwards, so -12 drops the shadow below the card, where the sample at row 306
    // finds it.
    box.ShadowOffset = {0, -12};
    box.ShadowBlur = 8;
    for (float radius : {6.0f, 40.0f, 90.0f}) {
        box.Radius = radius;
        DrawList2D list;
        UISystem::Draw(list, scene);
        EXPECT_EQ(list.Indices().size(), 6u * 5) << "the screen and four layers, a quad each, whatever the radius";
        Renderer::Render(scene, list, 1280, 800);
        const Image image = Renderer::ReadPixels();
        auto at = [&](float x, float y) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) * 4];
            return glm::vec3(p[0], p[1], p[2]) / 255.0f;
        };
        auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 0.05f; };
        // Along the diagonal into the top-left corner, from its arc's centre.
        const float reach = radius * (1 - std::sqrt(0.5f));
        // Depth is added to x and y alike, so the distance from the arc is depth × √2. At radius
        // 40 reach is 11.7 and the arc crosses at 111.7: depth 2 lies 2.8 pixels in, within the
        // outline's 4, and depth 8 lies 11.3 in, past it.
        auto diagonal = [&](float depth) { return at(100 + reach + depth, 100 + reach + depth); };
        EXPECT_TRUE(near(diagonal(-3), {1, 1, 1})) << radius << ": beyond the arc";
        EXPECT_TRUE(near(diagonal(2), {0, 0, 1})) << radius << ": the outline follows the arc";
        EXPECT_TRUE(near(diagonal(8), {1, 0, 0})) << radius;
        // Column 250 stays clear of the corners even at radius 90, whose arcs end at 190 and 310.
        EXPECT_TRUE(near(at(250, 103), {0, 0, 1})) << radius << ": the straight top edge";
        EXPECT_TRUE(near(at(250, 200), {1, 0, 0})) << radius;
        EXPECT_TRUE(near(at(250, 290), {0, 1, 0})) << radius << ": the lip along the bottom";
        const glm::vec3 shadow = at(250, 306);
        EXPECT_TRUE(shadow.r < 0.9f && near(shadow, glm::vec3(shadow.r))) << radius << ": a grey shadow below";
        // The edge is smoothed: a pixel across the arc is part outline, part white.
        bool soft = false;
        for (float depth = -3; depth <= 2 && !soft; depth += 1) {
            const glm::vec3 c = diagonal(depth);
            // White and the blue outline both have full blue, so only red tells them apart: a hard
            // edge would jump from 1 to 0 with nothing between.
            soft = c.b > 0.9f && c.r > 0.1f && c.r < 0.9f;
        }
        EXPECT_TRUE(soft) << radius;
    }
}

TEST_F(RoundedBoxTest, NothingIsAddedForWhatCannotBeSeen) {
    Node& canvas = MakeCanvas("Screen");
    auto& clear = Box(canvas, "Clear", {0, 0, 100, 100}, false).AddComponent<RoundedBox>();
    clear.Color = {1, 1, 1, 0};
    clear.OutlineWidth = 3;
    clear.OutlineColor = {0, 0, 0, 0};
    Node& viewport = Box(canvas, "Viewport", {200, 200, 100, 100}, false);
    viewport.AddComponent<RectMask>();
    // Starts 150 down in a mask 100 high, so it spans rows 350 to 410 while the mask ends at 300.
    Box(viewport, "ScrolledAway", {0, 150, 100, 60}, false).AddComponent<RoundedBox>();
    Box(viewport, "Beyond", {0, 0, 100, 100}).GetComponent<RectTransform>()->AnchoredPosition = {-400, 0};

    DrawList2D list;
    UISystem::Draw(list, scene);
    EXPECT_TRUE(list.Indices().empty());

    // The fill stays clear; the outline, already 3 wide, is enough to bring the box back.
    clear.OutlineColor.a = 1;
    UISystem::Draw(list, scene);
    EXPECT_FALSE(list.Indices().empty()) << "its outline shows";
}
} // namespace
