/*
 * Checks how a screen point is matched to interface elements, on a canvas holding a panel with a
 * button inside. The points are chosen to fall on the button, on the panel alone, and on neither.
 */
#include "game/common/RaycastUtilities.h"

#include "engine/base/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace {
// A box by its top-left corner and size, in screen pixels.
Node& Box(Scene& scene, Node& parent, const char* name, glm::vec4 rect) {
    Node& node = scene.CreateNode(name, &parent);
    auto& box = node.AddComponent<RectTransform>();
    // Anchors and pivot at the top left, with y negated below, turn downward pixel offsets into
    // the upward y axis of the layout.
    box.AnchorMin = box.AnchorMax = box.Pivot = {0, 1};
    box.AnchoredPosition = {rect.x, -rect.y};
    box.SizeDelta = {rect.z, rect.w};
    node.AddComponent<UIImage>();
    return node;
}
} // namespace

TEST(RaycastUtilitiesTest, TapsOnTheInterfaceAreToldFromTapsOnTheWorld) {
    Screen::SetSize(1280, 800);
    Scene scene;
    UISystem::Install(scene);
    Node& canvas = scene.CreateNode("Screen");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    Node& panel = Box(scene, canvas, "Panel", {100, 100, 400, 300});
    // Offsets count from the panel, so the button covers x 110 to 210 and y 110 to 160 on the
    // screen.
    Node& button = Box(scene, panel, "Button", {10, 10, 100, 50});
    button.SetLayer(Layers::UI);
    // No frame runs in this test, so the rectangles must be worked out here before a raycast can
    // use them.
    UISystem::RebuildLayouts(scene);

    const glm::vec2 onButton(150, 130), onPanel(400, 300), onWorld(900, 700);
    EXPECT_FALSE(RaycastUtilities::PointerIsOverUI(onWorld));
    EXPECT_TRUE(RaycastUtilities::PointerIsOverUI(onPanel));
    EXPECT_EQ(RaycastUtilities::UIRaycast(RaycastUtilities::ScreenPosToPointerData(onButton)).Get(), &button);
    EXPECT_TRUE(RaycastUtilities::PointerIsOverLayer(onButton, Layers::UI));
    EXPECT_FALSE(RaycastUtilities::PointerIsOverLayer(onPanel, Layers::UI));
    // A tap on the button counts as a tap on the panel that contains it, but not the other way
    // round.
    EXPECT_TRUE(RaycastUtilities::ClickOn(panel, onButton));
    EXPECT_FALSE(RaycastUtilities::ClickOn(button, onPanel));
}
