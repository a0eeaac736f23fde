/*
 * Follows pointer events from the input queue to the nodes that hear them. An EventProbe writes
 * down what reaches its node, and buttons and scroll views show who wins when a press turns into a
 * drag. The node that takes the press keeps the pointer until it is released, canceled or claimed
 * by a scroll view. Most tests therefore depend on the exact order of press, move, frame and
 * release.
 */
#include "UITestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {
struct EventsTest : UITest {
    // Holds references to things the scene owns, so a List may be copied or taken apart freely but
    // not kept beyond its scene.
    struct List {
        ScrollRect& scroll;
        Node& content;
    };
    // A 400 x 300 view on a canvas that scrolls a 1000 high content up and down.
    List VerticalList() {
        Node& view = Box(MakeCanvas("Screen"), "View", {0, 0, 400, 300});
        auto& scroll = view.AddComponent<ScrollRect>();
        Node& content = Box(view, "Content", {0, 0, 400, 1000}, false);
        scroll.Content = Ref<RectTransform>(content.GetComponent<RectTransform>());
        // The view scrolls up and down only, over a range of 1000 - 300 = 700.
        scroll.Horizontal = false;
        return {scroll, content};
    }
};

using Log = std::vector<std::string>;

TEST_F(EventsTest, ClickOnlyWhenReleasedOverThePressedNodeOrItsChild) {
    Node& canvas = MakeCanvas("Screen");
    Node& a = Box(canvas, "A", {0, 0, 200, 100});
    Node& label = Box(a, "Label", {20, 20, 100, 40});
    Node& b = Box(canvas, "B", {300, 0, 200, 100});
    auto& pa = a.AddComponent<EventProbe>();
    auto& pb = b.AddComponent<EventProbe>();

    Down({50, 50});
    // Released over B, which was not pressed: A hears the up but no click, and B hears nothing.
    Up({350, 50});
    EXPECT_EQ(pa.log, (Log{"down", "up"})) << "up reaches the pressed node wherever it ends";
    EXPECT_TRUE(pb.log.empty());

    pa.log.clear();
    // This point lies on A just outside the label, which begins at 20. Press and release thus hit
    // different nodes and still make a click, because the label is inside A.
    Down({16, 16});
    Up({22, 22}); // over the label, a child of A, and within the drag threshold
    EXPECT_EQ(pa.log, (Log{"down", "up", "click"}));

    pa.log.clear();
    Down({40, 40});
    EXPECT_EQ(pa.log, (Log{"down"})) << "the label has no handler, so its nearest ancestor takes the press";
    (void)label;
}

TEST_F(EventsTest, PressEndsOnFocusLossAndOnDeactivation) {
    Node& canvas = MakeCanvas("Screen");
    Node& a = Box(canvas, "A", {0, 0, 200, 100});
    auto& probe = a.AddComponent<EventProbe>();

    Down({50, 50});
    // The cancel ends the press in the next frame, and the real release that follows finds no
    // press to end.
    Input::CancelAll();
    Frame();
    Up({50, 50});
    EXPECT_EQ(probe.log, (Log{"down", "up:canceled"}));

    probe.log.clear();
    Down({50, 50});
    a.SetActive(false);
    Frame();
    EXPECT_EQ(probe.log, (Log{"down", "up:canceled"})) << "the handler hears it although its node is inactive";
    // Active again before the release, so the silence below comes from the press having ended and
    // not from the node being hidden.
    a.SetActive(true);
    Up({50, 50});
    EXPECT_EQ(probe.log, (Log{"down", "up:canceled"})) << "no second up and no click";
}

TEST_F(EventsTest, DragPastTheThresholdScrollsInsteadOfClicking) {
    auto [scroll, content] = VerticalList();
    Node& item = Box(content, "Item", {0, 0, 400, 100});
    auto& button = item.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe(button, [&] { ++clicks; });

    // A small wobble stays a tap.
    Down({200, 50});
    // Four pixels each way stay within the drag threshold, so the button keeps the pointer and
    // clicks.
    MoveTo({204, 54});
    Up({204, 54});
    EXPECT_EQ(clicks, 1);

    Down({200, 60});
    EXPECT_TRUE(button.IsPressed());
    // Fifty pixels in four moves pass the threshold. The button loses its press at that moment,
    // before the release, so the release cannot click.
    DragTo({200, 60}, {200, 10}, 4);
    EXPECT_FALSE(button.IsPressed()) << "the scroll view takes the pointer";
    Up({200, 10});
    EXPECT_EQ(clicks, 1);
    Frames(60);
    // Content moved up has a positive y. The limit is a little below the 50 pixels the finger
    // travelled.
    EXPECT_GT(content.GetComponent<RectTransform>()->AnchoredPosition.y, 45.0f) << "the content followed the finger";
}

TEST_F(EventsTest, ButtonKeepsTemplateEventsApartFromCodeListeners) {
    Node& canvas = MakeCanvas("Screen");
    Node& node = Box(canvas, "Buy", {0, 0, 200, 100});
    auto& button = node.AddComponent<Button>();
    button.Events = {"Shop.Open", "Sound.Click"};
    Log heard;
    // Events named in the template all arrive at this one shared signal, which passes the button
    // along so that a listener can tell who sent them.
    auto assets = Button::AssetEvents().Subscribe(
        [&](Button& b, const std::string& e) { heard.push_back(b.GetNode().Name() + ":" + e); });
    button.OnClick.Subscribe(button, [&] { heard.push_back("code"); });

    Tap({50, 50});
    // Template events come first, in the order they are listed, then the listeners added in code.
    EXPECT_EQ(heard, (Log{"Buy:Shop.Open", "Buy:Sound.Click", "code"}));

    heard.clear();
    // Clears the code listeners only. The template's events are kept apart and still fire.
    button.OnClick.Clear();
    Tap({50, 50});
    EXPECT_EQ(heard, (Log{"Buy:Shop.Open", "Buy:Sound.Click"}));

    heard.clear();
    button.Interactable = false;
    // The probe sits on the same node as the disabled button, so it shows that only the click is
    // held back, not the pointer events.
    auto& probe = node.AddComponent<EventProbe>();
    Tap({50, 50});
    EXPECT_TRUE(heard.empty()) << "a button that cannot be pressed does not click";
    EXPECT_EQ(probe.log, (Log{"down", "up", "click"})) << "but its node still hears the pointer";
}

TEST_F(EventsTest, TwoFingersPressTwoButtonsIndependently) {
    Node& canvas = MakeCanvas("Screen");
    auto& a = Box(canvas, "A", {0, 0, 200, 100}).AddComponent<EventProbe>();
    auto& b = Box(canvas, "B", {300, 0, 200, 100}).AddComponent<EventProbe>();
    Down({50, 50}, 0);
    Down({350, 50}, 1);
    // The finger that came down last is lifted first. Ending its press must not touch the one
    // still held on A.
    Up({350, 50}, 1);
    EXPECT_EQ(b.log, (Log{"down", "up", "click"}));
    EXPECT_EQ(a.log, (Log{"down"}));
    Up({50, 50}, 0);
    EXPECT_EQ(a.log, (Log{"down", "up", "click"}));
}

TEST_F(EventsTest, PointerOverTheInterfaceMeansOverARaycastTarget) {
    Node& canvas = MakeCanvas("Screen");
    Box(canvas, "Panel", {0, 0, 200, 200});
    Node& label = Box(canvas, "Label", {300, 0, 200, 200}, false);
    label.AddComponent<Text>().RaycastTarget = false;

    Down({50, 50});
    EXPECT_TRUE(events->IsPointerOverUI(0));
    EXPECT_TRUE(events->PressBeganOverUI(0));
    // Pointer 0 is used again below, so its first press has to end before the next can begin
    // elsewhere.
    Up({50, 50});
    Down({350, 50});
    EXPECT_FALSE(events->IsPointerOverUI(0)) << "a label that is no raycast target lets the world have it";
    EXPECT_FALSE(events->PressBeganOverUI(0));
}

TEST_F(EventsTest, WheelScrollsTheViewUnderThePointer) {
    auto [scroll, content] = VerticalList();

    // The wheel event below is given no position, so the pointer has to be put over the view
    // first.
    MoveTo({100, 100});
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.wheel = -2; // toward the user: further down the list
    Input::Queue(wheel);
    Frame();
    // Two notches move the list 80, 40 each, within the same frame. The normalized position is 1
    // at the top and falls by 80 / 700.
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->AnchoredPosition.y, 80);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - 80.0f / 700, 1e-4f);
}

TEST_F(EventsTest, ScrollIntoViewMovesTheListTheLeastThatShowsTheItem) {
    auto [scroll, content] = VerticalList();
    // A reference to the live field, so each check in the loop reads where the list stands at that
    // moment.
    const float& shown = content.GetComponent<RectTransform>()->AnchoredPosition.y;

    // Each item's top and height on the list, and where the list stands afterwards.
    struct Case {
        float top, height, expected;
    };
    // Each case starts where the last one ended. The item at 600 needs 700 - 300 = 400 to show its
    // lower edge, and the one at 450 is already in view. The one at 50 lies above and is brought
    // to the top. The one of 500 does not fit, so its top wins at 200. The last reaches the end of
    // the range, 1000 - 300 = 700.
    for (const Case& c :
         {Case{600, 100, 400}, Case{450, 100, 400}, Case{50, 100, 50}, Case{200, 500, 200}, Case{900, 100, 700}}) {
        Node& item = Box(content, "Item", {0, c.top, 400, c.height}, false);
        // Left running, this speed would carry the list away from the item again, so the call has
        // to stop it.
        scroll.SetVelocity({0, 500});
        scroll.ScrollIntoView(item);
        EXPECT_FLOAT_EQ(shown, c.expected) << "an item at " << c.top;
        EXPECT_EQ(scroll.Velocity(), glm::vec2(0));
    }
}
} // namespace
