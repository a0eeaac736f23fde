// The small interface utilities: the safe-area inset, touches by opacity, and the automation marker lines.
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/Utilities/AutomationLogger.h"
#include "framework/ui/Utilities/CustomShapeImage.h"
#include "framework/ui/Utilities/PinToSafeArea.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
// Installs the UI system into the test's own scene. The screen's size, orientation and safe area
// are static state that outlives a test, so the destructor puts back 1280 by 800 and clears the
// two overrides; otherwise the next test would inherit a cut-out.
struct UtilitiesTest : ::testing::Test {
    UtilitiesTest() { UISystem::Install(scene); }
    ~UtilitiesTest() override {
        Screen::SetSize(1280, 800);
        Screen::SetOrientation(std::nullopt);
        Screen::SetSafeArea(std::nullopt);
    }
    // A full-screen canvas with a box of the given size, stretched to its parent, pinned when asked.
    RectTransform& Pinned(glm::vec2 referenceSize, bool enable) {
        Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        Node& reference = scene.CreateNode("Reference", &canvas);
        reference.AddComponent<RectTransform>().SizeDelta = referenceSize;
        Node& safe = scene.CreateNode("Safe", &reference);
        RectTransform& box = safe.AddComponent<RectTransform>();
        // Anchored to the parent's corners with no extra size, the box matches its parent exactly,
        // so any offset measured later is the inset.
        box.AnchorMin = {0, 0};
        box.AnchorMax = {1, 1};
        box.SizeDelta = {0, 0};
        safe.AddComponent<PinToSafeArea>().Enable = enable;
        // Set up again now that it is on; creation ran before.
        safe.GetComponent<PinToSafeArea>()->StartApplySafeArea(true);
        return box;
    }
    // Turns position, size and pivot back into the distance of the lower left corner from its
    // anchor, as OffsetMax does for the upper right. With a pivot of 0.5, a height delta of -72
    // and a y of -36, the minimum is -36 + 36 = 0 and the maximum -36 - 36 = -72.
    static glm::vec2 OffsetMin(const RectTransform& box) { return box.AnchoredPosition - box.SizeDelta * box.Pivot; }
    static glm::vec2 OffsetMax(const RectTransform& box) {
        return box.AnchoredPosition + box.SizeDelta * (glm::vec2(1) - box.Pivot);
    }
    Scene scene;
};
} // namespace

TEST_F(UtilitiesTest, TheSafeAreaInsetsOnlyTheCutOutsEdgeAndFollowsTheTurn) {
    Screen::SetSize(1080, 2400);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // The vector is x, y, width and height. A height of 2310 on a screen of 2400 leaves 90 pixels
    // cut off at the top.
    Screen::SetSafeArea(glm::vec4(0, 0, 1080, 2310));
    RectTransform& off = Pinned({1080, 1920}, false);
    EXPECT_EQ(OffsetMax(off), glm::vec2(0, 0)) << "nothing while it is off";
    RectTransform& portrait = Pinned({1080, 1920}, true);
    // The inset is in the reference's units, not in pixels: 90 * 1920 / 2400 = 72. It is negative
    // because the top edge moves down.
    EXPECT_FLOAT_EQ(OffsetMax(portrait).y, -72);
    EXPECT_FLOAT_EQ(OffsetMin(portrait).y, 0);

    // The screen is described before the box is made, since Pinned applies the inset during setup.
    Screen::SetSize(2400, 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Starts at x = 90 and is 2310 wide, so it reaches the right edge at 2400 and only the left
    // side is inset.
    Screen::SetSafeArea(glm::vec4(90, 0, 2310, 1080));
    RectTransform& landscape = Pinned({1920, 1080}, true);
    EXPECT_FLOAT_EQ(OffsetMin(landscape).x, 72);
    EXPECT_FLOAT_EQ(OffsetMax(landscape).x, 0);

    // Turned over: the cut-out is now on the right, and the inset moves there at the end of the frame.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Screen::SetSafeArea(glm::vec4(0, 0, 2310, 1080));
    // No setup call this time: the running frame has to notice the turn by itself.
    scene.RunFrame(1.0f / 60);
    // The old inset must be taken back as well as the new one added, or the box would stay
    // narrowed on both sides.
    EXPECT_FLOAT_EQ(OffsetMin(landscape).x, 0);
    EXPECT_FLOAT_EQ(OffsetMax(landscape).x, -72);
}

TEST_F(UtilitiesTest, AShapedImageTakesTouchesOnlyWhereItIsDrawn) {
    // Left half opaque, right half clear.
    Image pixels;
    pixels.width = 2;
    pixels.height = 1;
    // Four bytes a pixel with alpha last, so only the final byte differs between the two pixels.
    pixels.pixels = {255, 255, 255, 255, 255, 255, 255, 0};
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(pixels);
    sprite->size = {2, 1};
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& shape = scene.CreateNode("Shape", &canvas);
    shape.AddComponent<RectTransform>().SizeDelta = {200, 100};
    shape.AddComponent<UIImage>().Sprite = sprite;
    const glm::vec2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    // The box is 200 wide around the middle, so 50 to either side is the centre of each half, far
    // from the border between the two pixels.
    const glm::vec2 left = middle - glm::vec2(50, 0), right = middle + glm::vec2(50, 0);
    EXPECT_EQ(UISystem::HitTest(right, scene), &shape) << "a plain image takes its whole box";
    shape.AddComponent<CustomShapeImage>();
    // The frame lets the new component take effect before the touches are tried again.
    scene.RunFrame(1.0f / 60);
    EXPECT_EQ(UISystem::HitTest(left, scene), &shape);
    EXPECT_EQ(UISystem::HitTest(right, scene), nullptr);
}

TEST_F(UtilitiesTest, TheFirstMarkerLineOfARunSaysTheAutomationStarted) {
    std::vector<std::string> lines;
    // Keeps only the marker lines, so other logging cannot upset the count. The sink refers to the
    // local vector and is therefore replaced before the test ends.
    Log::SetSink([&](LogLevel, std::string_view line) {
        if (line.find("[Auto]") != std::string_view::npos) lines.emplace_back(line);
    });
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& screen = scene.CreateNode("Screen", &canvas);
    // Built while inactive, so both messages are set by the time the notifiers are switched on;
    // activation further down is what writes the lines.
    screen.SetActive(false);
    screen.AddComponent<RectTransform>().Stretch();
    screen.AddComponent<ViewNotifier>().message = "Shop";
    Node& button = scene.CreateNode("Buy", &screen);
    RectTransform& box = button.AddComponent<RectTransform>();
    // Anchors count y from the bottom and the marker counts it from the top, so 0.75 is logged as
    // 1 - 0.75 = 0.25.
    box.AnchorMin = box.AnchorMax = {0.25f, 0.75f};
    button.AddComponent<ButtonNotifier>().message = "Buy";
    screen.SetActive(true);
    Log::SetSink({});
    const std::string stamp = "[Auto][Session:" + std::to_string(AutomationLogger::SessionTimeStamp()) + "]";
    // Two notifiers give three lines, because the start line is written once, ahead of the first
    // marker. The ASSERT protects the indexing below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(stamp + "Automation Started"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(stamp + "View:Shop"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(stamp + "Button:Buy:(0.25, 0.25)"), std::string::npos) << lines[2];
}
