/*
 * Asks which node a touch at a given point reaches. Boxes are laid over each other at known
 * places, and one property at a time is changed: sort order, transparency, groups, scale and turn,
 * or masks. Higher canvases win first, then order in the tree, and whatever lets touches through
 * is passed over for what lies beneath. A last test checks how the canvas scales to screens of
 * different shapes.
 */
#include "UITestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace {
using HitTestTest = UITest;

TEST_F(HitTestTest, SortOrderThenLaterSiblingsThenChildrenAreOnTop) {
    // The higher canvas is made first, so tree order alone would put it below.
    Node& high = MakeCanvas("High", 5);
    Node& low = MakeCanvas("Low", 0);
    Node& under = Box(low, "Under", {0, 0, 600, 600});
    Node& first = Box(high, "First", {100, 100, 200, 200});
    Node& second = Box(high, "Second", {200, 100, 200, 200});
    // A child's box is measured from its parent's corner, so this one covers 110 to 160 on screen
    // both ways.
    Node& inner = Box(first, "Inner", {10, 10, 50, 50});

    struct Case {
        glm::vec2 point;
        Node* expected;
    } cases[] = {
        {{250, 150}, &second}, // the later sibling covers the earlier one
        {{120, 120}, &inner},  // a child covers its parent
        {{150, 250}, &first},  {{500, 500}, &under}, {{900, 100}, nullptr},
    };
    for (auto& c : cases)
        EXPECT_EQ(Hit(c.point), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(HitTestTest, NestedCanvasTakesItsOwnSortOrder) {
    Node& screen = MakeCanvas("Screen", 0);
    Node& nested = MakeCanvas("Nested", 20, &screen);
    Node& raised = Box(nested, "Raised", {0, 0, 100, 100});
    Node& plain = Box(screen, "Plain", {0, 0, 400, 400});
    Node& cover = Box(MakeCanvas("Cover", 10), "CoverBox", {0, 0, 1280, 800});

    EXPECT_EQ(Hit({50, 50}), &raised) << "20 beats 10 though its parent canvas is at 0";
    EXPECT_EQ(Hit({200, 200}), &cover);
    // Hiding the cover shows what it hid. The raised box ends at 100, so the point at 200 falls to
    // the plain one.
    scene.FindRoot("Cover")->SetActive(false);
    EXPECT_EQ(Hit({200, 200}), &plain);
}

TEST_F(HitTestTest, ClearImagesBlockUnlessTheyOrTheirGroupLetThrough) {
    Node& canvas = MakeCanvas("Screen");
    Node& below = Box(canvas, "Below", {0, 0, 400, 400});
    Node& glass = Box(canvas, "Glass", {0, 0, 400, 400});
    auto* image = glass.GetComponent<UIImage>();
    image->Color.a = 0;
    EXPECT_EQ(Hit({10, 10}), &glass) << "a transparent image still takes touches";

    // Being a raycast target decides, not being visible, so the box below now takes the touch.
    image->RaycastTarget = false;
    EXPECT_EQ(Hit({10, 10}), &below);

    image->RaycastTarget = true;
    Node& child = Box(glass, "Child", {0, 0, 50, 50});
    auto& group = glass.AddComponent<CanvasGroup>();
    // The child's own image is still a raycast target. The group above it overrules that for
    // itself and all below.
    group.BlocksRaycasts = false;
    EXPECT_EQ(Hit({10, 10}), &below) << "the group's whole subtree lets touches through";
    group.BlocksRaycasts = true;
    EXPECT_EQ(Hit({10, 10}), &child);
}

TEST_F(HitTestTest, ScaleAndTurnOfTheNodeApply) {
    Node& canvas = MakeCanvas("Screen");
    Node& box = Box(canvas, "Box", {100, 100, 200, 100});
    // A z scale of 0 leaves the node's full 3D transform without an inverse, so the test point
    // must be brought into the box by x and y alone.
    box.SetLocalScale({1, 1, 0});
    EXPECT_EQ(Hit({150, 150}), &box) << "z scale plays no part";

    box.SetLocalScale({0, 1, 1});
    // With x scaled to 0 the box shrinks to the line x = 100. The point lies right on that line
    // and still must not count.
    EXPECT_EQ(Hit({100, 150}), nullptr) << "a flat box takes nothing";

    // A quarter turn about its top-left pivot swings it up and over to the left, in y-up canvas space.
    box.SetLocalScale({1, 1, 1});
    box.SetLocalEuler({0, 0, 90});
    EXPECT_EQ(Hit({150, 150}), nullptr);
    // The 200 wide, 100 high box now stands on end: it covers x from 100 to 200 and y from 100 up
    // to -100. So y = 50 is inside, and y = 150, inside before the turn, is not.
    EXPECT_EQ(Hit({150, 50}), &box);
}

TEST_F(HitTestTest, MasksClipTouchesOfWhatTheyHold) {
    Node& canvas = MakeCanvas("Screen");
    Node& viewport = Box(canvas, "Viewport", {100, 100, 200, 200}, false);
    viewport.AddComponent<RectMask>();
    // Reaches from x = 250 to 450 on screen, while the viewport ends at 300. The point at 280 is
    // in both, and the one at 350 only in the item.
    Node& item = Box(viewport, "Item", {150, 0, 200, 100});
    EXPECT_EQ(Hit({280, 150}), &item);
    EXPECT_EQ(Hit({350, 150}), nullptr) << "the part outside the viewport is hidden";
}

TEST_F(HitTestTest, CanvasFitsTheScreenFromFourByThreeToUltraWide) {
    struct Case {
        int width, height;
        // The scale is the smaller of width / 1280 and height / 800. For 1024 x 768 that is 0.8
        // rather than 0.96, and for 2520 x 1080 it is 1.35 rather than about 1.97.
        float scale;
    } cases[] = {{1280, 800, 1}, {1920, 1200, 1.5f}, {1024, 768, 0.8f}, {2520, 1080, 1.35f}};
    Node& canvas = MakeCanvas("Screen");
    Node& corner = scene.CreateNode("Corner", &canvas);
    auto& rt = corner.AddComponent<RectTransform>();
    // Tied to the lower right corner, with y going up, so the offset of -20 and 20 points into the
    // screen.
    rt.AnchorMin = rt.AnchorMax = rt.Pivot = {1, 0};
    rt.AnchoredPosition = {-20, 20};
    rt.SizeDelta = {100, 50};
    for (auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale);
        glm::vec4 r = rt.ScreenRect();
        // Screen rectangles count y downward from the top. At 1024 x 768 the margin is 20 × 0.8 =
        // 16, which puts the right edge at 1008 and the lower edge at 752.
        EXPECT_NEAR(r.x + r.z, c.width - 20 * c.scale, 0.01f) << c.width;
        EXPECT_NEAR(r.y + r.w, c.height - 20 * c.scale, 0.01f) << c.width;
        EXPECT_NEAR(r.z, 100 * c.scale, 0.01f);
    }
}
} // namespace
