/*
 * Checks the rectangles that columns, rows, grids and size fitters give to their children. Sizes
 * flow up from texts and layout elements to the groups, and places flow back down, so a test sets
 * fields, runs a layout and compares screen rectangles. Some tests force the layout of one node,
 * others lay out the whole scene repeatedly. The latter matter because an unchanged screen is
 * skipped: a change that goes unnoticed would leave old rectangles in place.
 */
#include "UITestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <functional>

namespace {
using LayoutTest = UITest;

// Gives x, y from the top, width and height in screen pixels. The node must have a RectTransform,
// since the pointer is used unchecked.
glm::vec4 RectOf(Node& node) { return node.GetComponent<RectTransform>()->ScreenRect(); }

TEST_F(LayoutTest, ColumnStacksChildrenWithPaddingAndSpacing) {
    Node& canvas = MakeCanvas("Screen");
    Node& column = Box(canvas, "Column", {100, 100, 300, 400}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.Padding = {10, 20, 30, 40}; // left, right, top, bottom
    group.Spacing = 5;
    group.ControlChildWidth = true;
    Node& a = Box(column, "A", {0, 0, 50, 60});
    Node& b = Box(column, "B", {0, 0, 50, 80});
    Node& hidden = Box(column, "Hidden", {0, 0, 50, 80});
    hidden.SetActive(false);
    Node& loose = Box(column, "Loose", {7, 9, 50, 50});
    // Taken out of the layout, this child gets no place and no share of the spacing, and neither
    // does the hidden one above.
    loose.AddComponent<LayoutElement>().IgnoreLayout = true;
    a.AddComponent<LayoutElement>().PreferredWidth = 120;

    LayoutRebuilder::ForceRebuild(column);
    // A has a preferred width; B has none and, with the width controlled, shrinks to 0.
    EXPECT_EQ(RectOf(a), glm::vec4(110, 130, 120, 60));
    // Below A: 100 + 30 + 60 + 5 = 195. Its height stays 80 because only the width is controlled.
    EXPECT_EQ(RectOf(b), glm::vec4(110, 195, 0, 80));
    EXPECT_EQ(RectOf(loose), glm::vec4(107, 109, 50, 50)) << "left where it was";

    group.ChildForceExpandWidth = true;
    group.ChildAlignment = TextAlignment::LowerRight;
    LayoutRebuilder::ForceRebuild(column);
    // The width is what the padding leaves, 300 - 10 - 20 = 270. The column is pushed down until B
    // ends 40 above the lower edge.
    EXPECT_EQ(RectOf(b), glm::vec4(110, 100 + 400 - 40 - 80, 270, 80)) << "expanded across, aligned to the bottom";
    // The width is that of the widest child plus padding, 120 + 30 = 150. It does not depend on
    // the room the column really has.
    EXPECT_EQ(LayoutUtility::PreferredSize(column), glm::vec2(150, 30 + 60 + 5 + 80 + 40));
}

// A screen laid out every frame keeps what takes part in its layout until its tree changes: each change below must
// show in the next layout, and so must a field that no change of the tree announces.
TEST_F(LayoutTest, ScreenLaidOutEachFrameFollowsEveryChangeOfItsTree) {
    Node& canvas = MakeCanvas("Screen");
    Node& column = Box(canvas, "Column", {0, 0, 300, 400}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.ControlChildHeight = true;
    Node& a = Box(column, "A", {0, 0, 50, 0}, false);
    a.AddComponent<LayoutElement>().PreferredHeight = 60;
    Node& b = Box(column, "B", {0, 0, 50, 0}, false);
    auto& bSizes = b.AddComponent<LayoutElement>();
    bSizes.PreferredHeight = 80;
    Node& other = Box(canvas, "Other", {0, 0, 50, 50}, false);
    // Lays out as a frame would, without running one, so nothing but the change just made can
    // alter the result.
    auto layOut = [&] { UISystem::RebuildLayouts(scene); };
    layOut();
    EXPECT_EQ(RectOf(b).y, 60);

    a.SetActive(false);
    layOut();
    EXPECT_EQ(RectOf(b).y, 0) << "hidden";
    a.SetActive(true);
    // The node stays in the column but has no preferred height any more, so it takes up 0 and B
    // moves to the top.
    a.GetComponent<LayoutElement>()->SetEnabled(false);
    layOut();
    EXPECT_EQ(RectOf(b).y, 0) << "its size switched off";
    a.GetComponent<LayoutElement>()->SetEnabled(true);
    b.SetAsFirstSibling();
    layOut();
    EXPECT_EQ(RectOf(a).y, 80) << "reordered";
    // Setting a plain field tells no one, so this value has to be read afresh at each layout and
    // not kept with the list of children.
    bSizes.IgnoreLayout = true;
    layOut();
    EXPECT_EQ(RectOf(a).y, 0) << "left out by a field";
    bSizes.IgnoreLayout = false;
    Node& c = Box(column, "C", {0, 0, 50, 0}, false);
    c.AddComponent<LayoutElement>().PreferredHeight = 10;
    other.SetParent(&column, false);
    layOut();
    // The order is now B, A, C and then the node moved in: 80 + 60 = 140 for C, and 10 more for
    // the last.
    EXPECT_EQ(RectOf(c).y, 140) << "added";
    EXPECT_EQ(RectOf(other).y, 150) << "moved in";
    // Destroyed at once and not at the end of a frame, so whatever the layout has kept about B
    // must be gone before the next line uses it.
    scene.DestroyImmediate(&b);
    layOut();
    EXPECT_EQ(RectOf(a).y, 0) << "destroyed";
    EXPECT_EQ(RectOf(c).y, 60);
}

// A size that counts how often it is asked, as the screen's own parts would be.
class CountedSize : public Component, public LayoutSource {
public:
    float Height = 30;
    int passes = 0;
    // The axis is 0 for widths and 1 for heights, so adding it counts each full pass once.
    void CalculateLayout(int axis) override { passes += axis; }
    // The middle value is the one the column uses as the height. The width asks for nothing.
    LayoutSizes LayoutSizesFor(int axis) override { return {0, axis == 1 ? Height : 0, -1}; }
    // Names the value this size depends on. Without it a change of Height would go unnoticed and
    // the layout would be skipped.
    void AddLayoutInputs(LayoutInputs& inputs) const override { inputs.Add(Height); }
};

// A screen none of whose inputs changed since a pass that changed nothing is not laid out again; the next change of
// any of them, however it is made, is laid out as before.
TEST_F(LayoutTest, ScreenLeftAsItIsWhileNothingItReadsChangesFollowsTheNextChange) {
    Node& canvas = MakeCanvas("Screen");
    Node& column = Box(canvas, "Column", {0, 0, 300, 400}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.ControlChildWidth = group.ControlChildHeight = group.ChildForceExpandWidth = true;
    Node& counted = Box(column, "Counted", {0, 0, 0, 0}, false);
    auto& size = counted.AddComponent<CountedSize>();
    Node& label = Box(column, "Label", {0, 0, 0, 0}, false);
    auto& text = label.AddComponent<Text>();
    text.Value = "Grapes";
    text.Size = 20;
    Node& card = Box(column, "Card", {0, 0, 0, 0}, false);
    auto& element = card.AddComponent<LayoutElement>();
    element.PreferredHeight = 50;
    Node& fitted = Box(card, "Fitted", {0, 0, 0, 0}, false);
    fitted.AddComponent<ContentSizeFitter>().HorizontalFit = FitMode::PreferredSize;
    auto& picture = fitted.AddComponent<Text>();
    picture.Value = "Juice";
    picture.Size = 20;
    auto layOut = [&] { UISystem::RebuildLayouts(scene); };

    layOut();
    // The first pass moves things, so a second one that changes nothing is needed before the
    // screen counts as settled.
    layOut();
    const int settled = size.passes;
    layOut();
    layOut();
    EXPECT_EQ(size.passes, settled) << "nothing changed";
    // The height of 30 plus a text line of 24 puts the card at 54.
    EXPECT_EQ(RectOf(card), glm::vec4(0, 54, 300, 50));

    // The cases build on each other: each expectation includes the changes made before it. With
    // the height at 40, a text of two lines at 48 and a spacing of 2, for example, the card stands
    // at 40 + 2 + 48 + 2 = 92.
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<void()> check;
    } cases[] = {
        {"a field of a source", [&] { size.Height = 40; }, [&] { EXPECT_EQ(RectOf(label).y, 40); }},
        {"a text", [&] { text.Value = "Grapes\nand vines"; }, [&] { EXPECT_EQ(RectOf(card).y, 40 + 48); }},
        {"a layout element", [&] { element.PreferredHeight = 70; }, [&] { EXPECT_EQ(RectOf(card).w, 70); }},
        {"a group's field", [&] { group.Spacing = 2; }, [&] { EXPECT_EQ(RectOf(card).y, 40 + 2 + 48 + 2); }},
        {"the group's own box", [&] { column.GetComponent<RectTransform>()->SizeDelta.x = 200; },
         [&] { EXPECT_EQ(RectOf(card).z, 200); }},
        {"a placed child moved away",
         [&] {
             // Nothing the column measures has changed here, only the place it gave the card. The
             // layout must notice that too and put the card back.
             card.GetComponent<RectTransform>()->AnchoredPosition = {500, 500};
         },
         [&] { EXPECT_EQ(RectOf(card), glm::vec4(0, 92, 200, 70)); }},
        {"a fitter's text", [&] { picture.Value = "Grape juice"; }, [&] { EXPECT_EQ(RectOf(fitted).z, 110); }},
        {"hidden", [&] { label.SetActive(false); }, [&] { EXPECT_EQ(RectOf(card).y, 40 + 2); }},
        {"the screen's size",
         [&] {
             Screen::SetSize(1600, 1000);
             auto& box = *column.GetComponent<RectTransform>();
             // Stretched between its anchors, the column takes its width from the canvas, so its
             // own fields need no new number for the new screen.
             box.AnchorMax.x = 1;
             box.SizeDelta.x = 0;
         },
         [&] { EXPECT_EQ(card.GetComponent<RectTransform>()->Size().x, Canvas::Size().x); }},
    };
    for (const auto& c : cases) {
        c.make();
        layOut();
        c.check();
        layOut();
        layOut();
        // The three layouts before this give the change time to settle. One that still counted a
        // pass now would mean the screen is laid out forever.
        const int before = size.passes;
        layOut();
        EXPECT_EQ(size.passes, before) << c.change << ": settled again";
    }
}

TEST_F(LayoutTest, RowSharesSpareRoomByFlexibleSize) {
    Node& canvas = MakeCanvas("Screen");
    Node& row = Box(canvas, "Row", {0, 0, 400, 100}, false);
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.ControlChildWidth = group.ControlChildHeight = true;
    group.Spacing = 10;
    Node& fixed = Box(row, "Fixed", {0, 0, 0, 0});
    auto& fixedSizes = fixed.AddComponent<LayoutElement>();
    fixedSizes.PreferredWidth = 90;
    // Lets this child fill the full height of 100. The other two ask for no height and get 0.
    fixedSizes.FlexibleHeight = 1;
    Node& one = Box(row, "One", {0, 0, 0, 0});
    one.AddComponent<LayoutElement>().FlexibleWidth = 1;
    Node& three = Box(row, "Three", {0, 0, 0, 0});
    three.AddComponent<LayoutElement>().FlexibleWidth = 3;

    LayoutRebuilder::ForceRebuild(row);
    // 400 - 90 - 2 × 10 leaves 290 to share one to three.
    EXPECT_EQ(RectOf(fixed), glm::vec4(0, 0, 90, 100));
    // 290 / 4 = 72.5 for one share and 217.5 for three. The last child starts at 100 + 72.5 + 10 =
    // 182.5.
    EXPECT_EQ(RectOf(one), glm::vec4(100, 0, 72.5f, 0));
    EXPECT_EQ(RectOf(three), glm::vec4(182.5f, 0, 217.5f, 0));
}

TEST_F(LayoutTest, GridFillsRowsAsWideAsTheGroupAllows) {
    Node& canvas = MakeCanvas("Screen");
    Node& grid = Box(canvas, "Grid", {0, 0, 350, 10}, false);
    auto& group = grid.AddComponent<GridLayoutGroup>();
    group.CellSize = {100, 50};
    group.Spacing = {10, 5};
    group.Padding = {10, 10, 10, 10};
    auto& fitter = grid.AddComponent<ContentSizeFitter>();
    // The grid starts only 10 high and is fitted to its rows, while its width stays fixed and
    // decides how many columns there are.
    fitter.VerticalFit = FitMode::PreferredSize;
    std::vector<Node*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&Box(grid, "Cell" + std::to_string(i), {0, 0, 1, 1}));

    LayoutRebuilder::ForceRebuild(grid);
    // Three columns fit in 330; seven cells take three rows.
    EXPECT_EQ(RectOf(*cells[4]), glm::vec4(120, 65, 100, 50));
    // Three columns need 3 × 100 + 2 × 10 = 320, and a fourth would need 430. Cell 6 therefore
    // opens the third row, at 10 + 2 × (50 + 5) = 120.
    EXPECT_EQ(RectOf(*cells[6]), glm::vec4(10, 120, 100, 50));
    EXPECT_FLOAT_EQ(RectOf(grid).w, 10 + 3 * 50 + 2 * 5 + 10);
}

TEST_F(LayoutTest, FitterSizesALabelAndAGroupToWhatTheyHold) {
    Node& canvas = MakeCanvas("Screen");
    Node& card = Box(canvas, "Card", {0, 0, 10, 10}, false);
    auto& column = card.AddComponent<VerticalLayoutGroup>();
    column.Padding = {8, 8, 8, 8};
    column.ControlChildWidth = column.ControlChildHeight = true;
    auto& fit = card.AddComponent<ContentSizeFitter>();
    // The card takes its size from its column, which takes it from the text, so sizes have to be
    // known from the inside out before anything is placed.
    fit.HorizontalFit = fit.VerticalFit = FitMode::PreferredSize;
    Node& title = Box(card, "Title", {0, 0, 0, 0}, false);
    auto& text = title.AddComponent<Text>();
    text.Value = "Fresh juice";
    text.Size = 20;

    // Not forced: the interface lays out every canvas before it takes touches and before it draws.
    Frame();
    EXPECT_EQ(RectOf(card), glm::vec4(0, 0, 110 + 16, 24 + 16));
    EXPECT_EQ(RectOf(title), glm::vec4(8, 8, 110, 24));

    text.Value = "Fresh grape juice";
    // No frame runs after the change of text. The title ended at 118 before, so x = 130 is a hit
    // only if the hit test lays out the longer text first.
    EXPECT_EQ(UISystem::HitTest({130, 20}, scene), &title) << "hit tests see this frame's layout";
}
} // namespace
