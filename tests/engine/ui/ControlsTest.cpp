/*
 * Exercises toggles, sliders, input fields and pagers with the pointer and text events a user
 * would cause, and by direct writes to their fields. Each test builds a small canvas, subscribes a
 * listener that records what the control announces, and then runs frames. A setter takes effect at
 * once, while a value written straight to a field is noticed at the next update, so the calls to
 * Frame are part of what is tested. Positions are in the pixels of the test screen.
 */
#include "UITestSupport.h"

#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Pager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {
using ControlsTest = UITest;

// Three ways of changing the value are told apart: the setter announces at once, the silent setter
// never does, and a direct write is announced by the next update.
TEST_F(ControlsTest, ToggleAnnouncesEachRealChangeOnce) {
    Node& canvas = MakeCanvas("Screen");
    Node& node = Box(canvas, "Sound", {0, 0, 100, 100});
    Node& check = Box(node, "Check", {10, 10, 80, 80});
    auto& toggle = node.AddComponent<Toggle>();
    toggle.Checkmark = Ref<Node>(check);
    std::vector<bool> heard;
    toggle.OnValueChanged.Subscribe(toggle, [&](bool on) { heard.push_back(on); });
    Frame();
    EXPECT_FALSE(check.ActiveSelf());

    toggle.SetIsOn(true);
    // The second call changes nothing and so must stay unheard.
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(check.ActiveSelf());

    toggle.SetIsOnWithoutNotify(false);
    // The update looks for direct writes, so it has to take the silently set value as already
    // known. Otherwise this frame would announce it after all.
    Frame();
    EXPECT_EQ(heard.size(), 1u);

    toggle.IsOn = true; // written directly, heard at the next update
    Frame();
    // A second frame shows that the direct write is announced once and not again at each update.
    Frame();
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));

    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(check.ActiveSelf());
}

TEST_F(ControlsTest, SliderStaysWithinZeroAndOne) {
    Node& canvas = MakeCanvas("Screen");
    Node& node = Box(canvas, "Volume", {100, 0, 400, 40});
    Node& area = Box(node, "Area", {0, 0, 400, 40}, false);
    Node& fill = Box(area, "Fill", {0, 0, 0, 40});
    auto& slider = node.AddComponent<Slider>();
    slider.FillRect = Ref<RectTransform>(fill.GetComponent<RectTransform>());
    std::vector<float> heard;
    slider.OnValueChanged.Subscribe(slider, [&](float v) { heard.push_back(v); });
    Frame();

    // The setter clamps before it stores, so the listener hears 1 and not 1.5. The direct write of
    // 7 below stays out of range until the frame has run.
    slider.SetValue(1.5f);
    EXPECT_EQ(slider.Value, 1);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value, 0);
    slider.Value = 7; // written directly: clamped and heard at the next update
    Frame();
    EXPECT_EQ(slider.Value, 1);
    EXPECT_EQ(heard, (std::vector<float>{1, 0, 1}));

    Down({200, 20});
    // The track starts at x = 100 and is 400 wide, so a press at 200 gives (200 - 100) / 400 =
    // 0.25. The fill is then 0.25 × 400 = 100 wide.
    EXPECT_FLOAT_EQ(slider.Value, 0.25f);
    EXPECT_NEAR(fill.GetComponent<RectTransform>()->ScreenRect().z, 100, 0.01f);
    // The end point would map to (900 - 100) / 400 = 2. The drag stays with the slider although
    // the pointer has left its box.
    DragTo({200, 20}, {900, 20}, 3);
    Up({900, 20});
    EXPECT_EQ(slider.Value, 1) << "dragging past the end stops at 1";
}

TEST_F(ControlsTest, InputFieldTypesWithinItsLimitAndEndsItsEdit) {
    Node& canvas = MakeCanvas("Screen");
    Node& node = Box(canvas, "Name", {0, 0, 400, 60});
    Node& textNode = Box(node, "Text", {0, 0, 400, 60}, false);
    Node& hintNode = Box(node, "Hint", {0, 0, 400, 60}, false);
    auto& field = node.AddComponent<InputField>();
    field.TextComponent = Ref<Text>(textNode.AddComponent<Text>());
    field.Placeholder = Ref<Text>(hintNode.AddComponent<Text>());
    field.CharacterLimit = 5;
    std::vector<std::string> ended;
    field.OnEndEdit.Subscribe(field, [&](const std::string& v) { ended.push_back(v); });
    Frame();
    EXPECT_TRUE(hintNode.ActiveSelf());

    Tap({50, 30});
    ASSERT_TRUE(field.IsFocused());
    // Sends the whole string as one text event and runs a frame so that the field takes it in.
    auto type = [&](std::string text) {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = std::move(text);
        Input::Queue(e);
        Frame();
    };
    // The first five characters are kept and the rest is cut off, rather than the whole text being
    // refused.
    type("Grape juice");
    EXPECT_EQ(field.Value, "Grape");
    // Control characters act in their order within one event: two backspaces leave "Gra", then the
    // new letter is added.
    type("\b\bé");
    EXPECT_EQ(field.Value, "Graé");
    EXPECT_EQ(field.TextComponent->Value, "Graé");
    EXPECT_FALSE(hintNode.ActiveSelf());
    // A line break ends the edit and is not added to the value.
    type("\n");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Graé"}));

    Tap({50, 30});
    Tap({900, 500}); // anywhere else
    EXPECT_FALSE(field.IsFocused());
    // Leaving the field ends the edit as well, and is announced even though the text did not
    // change the second time.
    EXPECT_EQ(ended.size(), 2u);
}

struct PagerTest : UITest {
    // Three pages of 400 side by side in a view of 400.
    void SetUp() override {
        // The base fixture must be set up before any canvas is made.
        UITest::SetUp();
        Node& canvas = MakeCanvas("Screen");
        Node& view = Box(canvas, "View", {0, 0, 400, 300});
        pager = &view.AddComponent<Pager>();
        pager->Vertical = false;
        Node& content = Box(view, "Content", {0, 0, 1200, 300}, false);
        pager->Content = Ref<RectTransform>(content.GetComponent<RectTransform>());
        auto& row = content.AddComponent<HorizontalLayoutGroup>();
        // The row sets the size of the pages, so they stay 400 wide each and the content's x is a
        // multiple of -400 at rest.
        row.ControlChildWidth = row.ControlChildHeight = true;
        row.ChildForceExpandWidth = row.ChildForceExpandHeight = true;
        for (int i = 0; i < 3; ++i)
            Box(content, "Page" + std::to_string(i), {0, 0, 400, 300});
        pager->OnPageChanged.Subscribe(*pager, [this](int page) { changes.push_back(page); });
        Frame();
    }
    float ContentX() const { return pager->Content->AnchoredPosition.x; }
    // Long enough for the snap to finish. The tests compare the resting place almost exactly, so
    // stopping halfway would fail them.
    void Settle() { Frames(90); }

    Pager* pager = nullptr;
    std::vector<int> changes;
};

TEST_F(PagerTest, SnapsToTheNearestPageOrFollowsAFlick) {
    // A slow drag of less than half a page comes back.
    Down({300, 150});
    DragTo({300, 150}, {150, 150}, 30);
    // Holding still before the release lets the drag speed die away. Without the pause the release
    // could count as a flick and turn the page.
    Frames(10);
    Up({150, 150});
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);

    // Past half a page, slowly: the next page.
    Down({350, 150});
    // 250 of 400 pixels is past the half at 200, so distance alone decides.
    DragTo({350, 150}, {100, 150}, 30);
    Frames(10);
    Up({100, 150});
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -400);

    // A quick short flick turns the page too.
    Down({300, 150});
    DragTo({300, 150}, {180, 150}, 3);
    // Only 120 pixels, less than half a page, but released with no pause while still moving.
    Up({180, 150});
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -800);
    // The first drag, which came back to page 0, has announced nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));

    pager->Next();
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 2) << "no page past the last";
    pager->Previous();
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -400);
}
} // namespace
