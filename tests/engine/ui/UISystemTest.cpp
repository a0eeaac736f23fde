/*
 * Builds small node trees and checks what UISystem makes of them: the quads and batches of a
 * frame, and the lists of labels and buttons that say what is shown and what can be touched.
 * Canvases are ordered by SortOrder, and within one canvas by the tree. Masks and groups act on
 * their whole subtree, so many checks compare a node inside one with a node outside it. Each quad
 * is four vertices in the list, so vertex 4 starts the second quad.
 */
#include "UITestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {
using UISystemTest = UITest;

glm::vec4 Hex(std::string_view text) {
    glm::vec4 c;
    // The text must be a colour ParseColor can read, such as #FF0000; its result is not looked at
    // here.
    ParseColor(text, c);
    return c;
}

// The colour of each quad, in drawing order.
std::vector<glm::vec4> QuadColours(const DrawList2D& list) {
    std::vector<glm::vec4> colours;
    // The first of a quad's four vertices stands for the whole quad, which holds for the plainly
    // coloured images used here.
    for (size_t i = 0; i < list.Vertices().size(); i += 4)
        colours.push_back(list.Vertices()[i].color);
    return colours;
}

TEST_F(UISystemTest, DrawsInTheOrderTouchesAreTestedAndClipsToMasks) {
    // The higher canvas is made first on purpose: only SortOrder can put red last, over green and
    // blue.
    Node& top = MakeCanvas("Top", 5);
    Node& bottom = MakeCanvas("Bottom", 0);
    Box(top, "Red", {0, 0, 100, 100}).GetComponent<UIImage>()->Color = Hex("#FF0000");
    Node& viewport = Box(bottom, "Viewport", {50, 50, 100, 100}, false);
    viewport.AddComponent<RectMask>();
    Box(viewport, "Green", {0, 0, 300, 300}).GetComponent<UIImage>()->Color = Hex("#00FF00");
    Box(bottom, "Blue", {0, 0, 10, 10}).GetComponent<UIImage>()->Color = Hex("#0000FF");

    DrawList2D list;
    UISystem::Draw(list, scene);
    EXPECT_EQ(QuadColours(list), (std::vector<glm::vec4>{Hex("#00FF00"), Hex("#0000FF"), Hex("#FF0000")}));
    // A new clip starts a new batch, while a new canvas does not: green is clipped by the
    // viewport, and blue and red both have the whole screen, though they lie on different
    // canvases.
    ASSERT_EQ(list.Batches().size(), 2u) << "blue and red share a batch";
    EXPECT_EQ(list.Batches()[0].clip, glm::vec4(50, 50, 100, 100));
    EXPECT_EQ(list.Batches()[1].clip, glm::vec4(0, 0, 1280, 800)) << "the mask ends with its subtree";
}

TEST_F(UISystemTest, GroupsFadeAndGreyTheirSubtree) {
    Node& canvas = MakeCanvas("Screen");
    Node& panel = Box(canvas, "Panel", {0, 0, 100, 100});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.Alpha = 0.5f;
    group.Interactable = false;
    Box(panel, "Button", {0, 0, 50, 50}).AddComponent<Button>();

    DrawList2D list;
    UISystem::Draw(list, scene);
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.Vertices()[0].grey, 0) << "the panel itself is no button";
    // Vertex 4 is the button's first, as children are drawn after their parent. Only what belongs
    // to a button turns grey, while the alpha reaches the panel's own image too.
    EXPECT_FLOAT_EQ(list.Vertices()[4].grey, 1) << "a button its group disables turns grey";

    group.Alpha = 0;
    // The same list is used again, so this also shows that Draw begins afresh and does not add to
    // the eight vertices already there.
    UISystem::Draw(list, scene);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(UISystemTest, ABarsFillKeepsItsRoundedEndsAtEveryAmount) {
    // A capsule 96 × 32 with 16 of border all round, in a bar 300 × 24: the ends shrink to the height alike.
    auto capsule = std::make_shared<Sprite>();
    capsule->size = {96, 32};
    // The ends' 16 + 16 fill the picture's height of 32. In a bar 24 high they scale by 0.75 to 12
    // each, so the shortest fill that keeps both is 24 wide.
    capsule->border = {16, 16, 16, 16};
    Node& canvas = MakeCanvas("Screen");
    auto& fill = *Box(canvas, "Fill", {100, 100, 300, 24}).GetComponent<UIImage>();
    fill.Sprite = capsule;
    fill.Type = ImageType::Filled;
    struct Case {
        float amount;
        int origin;
        float left, right;
    };
    // Half of 300 is 150, so the fill runs from 100 to 250, or from 250 to 400 with origin 1. An
    // amount of 0.01 would be 3 wide and is held at 24, ending at 124.
    for (const Case& c :
         {Case{0.5f, 0, 100, 250}, Case{1, 0, 100, 400}, Case{0.01f, 0, 100, 124}, Case{0.5f, 1, 250, 400}}) {
        fill.FillAmount = c.amount;
        fill.FillOrigin = c.origin;
        DrawList2D list;
        UISystem::Draw(list, scene);
        ASSERT_FALSE(list.Vertices().empty()) << c.amount;
        float left = 1e9f, right = -1e9f, uLeft = 0, uRight = 0, top = 1e9f, bottom = -1e9f;
        for (const Vertex2D& v : list.Vertices()) {
            // The uv is taken together with the position, so uLeft and uRight belong to the
            // outermost vertices found. The far starting values make the first vertex replace
            // them.
            if (v.position.x < left) left = v.position.x, uLeft = v.uv.x;
            if (v.position.x > right) right = v.position.x, uRight = v.uv.x;
            top = std::min(top, v.position.y);
            bottom = std::max(bottom, v.position.y);
        }
        EXPECT_FLOAT_EQ(left, c.left) << c.amount << " from " << c.origin;
        EXPECT_FLOAT_EQ(right, c.right) << c.amount << " from " << c.origin;
        EXPECT_FLOAT_EQ(uLeft, 0) << "the rounded start is drawn";
        // Holds at half the amount too: the fill gets shorter in its middle, where cutting the
        // picture would leave uRight below 1.
        EXPECT_FLOAT_EQ(uRight, 1) << "the rounded end is drawn, not cut";
        EXPECT_FLOAT_EQ(bottom - top, 24);
    }
}

TEST_F(UISystemTest, ListsWhatIsShownAndWhetherAFingerCanReachIt) {
    Node& screen = MakeCanvas("Shop");
    Node& buy = Box(screen, "Buy", {0, 0, 200, 80});
    buy.AddComponent<Button>().Events = {"Shop.Buy"};
    Node& label = Box(buy, "Label", {0, 0, 200, 80}, false);
    label.AddComponent<Text>().Value = "<color=red>Buy</color> now";
    Node& hidden = Box(screen, "Hidden", {0, 200, 200, 80}, false);
    hidden.AddComponent<Text>().Value = "Not shown";
    // This node and the next two drop out of the labels for different reasons: one is inactive,
    // one has an alpha of 0 from its own group, and one starts at 2000 on a screen 1280 wide.
    hidden.SetActive(false);
    Node& faded = Box(screen, "Faded", {0, 300, 200, 80}, false);
    faded.AddComponent<Text>().Value = "Faded";
    faded.AddComponent<CanvasGroup>().Alpha = 0;
    Node& far = Box(screen, "Far", {2000, 0, 200, 80}, false);
    far.AddComponent<Text>().Value = "Off screen";
    Node& tight = Box(screen, "Tight", {300, 0, 40, 20}, false);
    tight.AddComponent<Text>().Value = "Far too long";

    // Labels come with their tags stripped. Text too big for its box is still listed, marked as
    // clipped, so only "Buy now" and the tight one remain.
    auto labels = UISystem::Labels(scene);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].screen, "Shop");
    EXPECT_EQ(labels[0].text, "Buy now");
    EXPECT_EQ(labels[0].rect, glm::vec4(0, 0, 200, 80));
    EXPECT_FALSE(labels[0].clipped);
    EXPECT_EQ(labels[1].text, "Far too long");
    EXPECT_TRUE(labels[1].clipped);

    auto buttons = UISystem::Buttons(scene);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].name, "Buy");
    EXPECT_EQ(buttons[0].events, (std::vector<std::string>{"Shop.Buy"}));
    EXPECT_TRUE(buttons[0].reachable) << "its own label is in the way, which counts as the button";
    EXPECT_TRUE(buttons[0].interactable);

    // An alpha of 0 keeps the veil from being drawn but not from taking touches, and order 10 puts
    // it above the shop.
    Box(MakeCanvas("Popup", 10), "Veil", {0, 0, 1280, 800}).GetComponent<UIImage>()->Color.a = 0;
    // The list is a snapshot, so it has to be asked for again. The covered button is still in it,
    // only no longer reachable.
    buttons = UISystem::Buttons(scene);
    EXPECT_FALSE(buttons[0].reachable) << "a clear veil on a higher canvas covers it";
}
} // namespace
