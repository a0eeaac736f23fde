// The widget demo card, laid out with the real type face: every label fits, every live button can be reached, a tap
// reaches the framework as the button's template event, and the card draws. With SUNPRESS_SHOT_DIR set, the pictures
// are saved there to be looked at.
#include "engine/render/GlTestContext.h"

#include "engine/base/Assets.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {
// Tests share this set-up: the real assets, the interface system installed in a scene of their
// own, and one instance of the card, laid out by a first frame.
struct DemoScreenTest : ::testing::Test {
    void SetUp() override {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        Screen::SetSize(1280, 800);
        Input::Clear();
        Time::Reset();
        UISystem::Install(scene);
        demo = Instantiate("Tests/UIDemo");
        // A failed assertion here keeps the test body from running, so the tests may use demo
        // without checking it.
        ASSERT_TRUE(demo);
        Frame();
    }
    // The screen size and the input queue are global. Tests here change the size and may leave a
    // pointer pressed, which would otherwise reach the next test.
    void TearDown() override {
        Screen::SetSize(1280, 800);
        Input::Clear();
    }
    void Frame() {
        // Input has to begin its frame before the scene runs, so that the events queued since the
        // last frame are the ones the interface handles now.
        Input::BeginFrame();
        scene.RunFrame(1.0f / 60);
    }
    void Tap(glm::vec2 at) {
        // Press and release go through separate frames, as with a real finger.
        for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            InputEvent e;
            e.kind = kind;
            e.position = at;
            Input::Queue(e);
            Frame();
        }
    }
    // Returns a snapshot: the rectangles are those of this moment and do not follow later layouts.
    // If two buttons share a name, emplace keeps the first.
    std::map<std::string, UISystem::ButtonInfo> ButtonsByName() {
        std::map<std::string, UISystem::ButtonInfo> byName;
        for (auto& b : UISystem::Buttons(scene))
            byName.emplace(b.name, b);
        return byName;
    }

    Scene scene;
    Ref<Node> demo;
};

TEST_F(DemoScreenTest, EveryLabelFitsAtEveryShapeOfScreen) {
    // Width to height runs from about 1.33 through 1.6 to 2.33. No frame runs after a change of
    // size, so Labels has to answer for the new size by itself.
    for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
        Screen::SetSize(size.x, size.y);
        auto labels = UISystem::Labels(scene);
        // Guards the loop below, which would pass without checking a thing if no labels were
        // found.
        EXPECT_GE(labels.size(), 20u);
        for (auto& label : labels) {
            EXPECT_FALSE(label.clipped) << label.text << " at " << size.x << "x" << size.y;
            EXPECT_EQ(label.screen, demo->Name());
        }
    }
}

TEST_F(DemoScreenTest, LiveButtonsAreReachableAndPressReachesTheFramework) {
    auto buttons = ButtonsByName();
    for (const char* name : {"Buy", "Watch", "Gems", "Close", "Music"}) {
        // Must stop the test when a name is absent, since indexing the map would quietly add an
        // empty entry.
        ASSERT_TRUE(buttons.count(name)) << name;
        EXPECT_TRUE(buttons[name].reachable) << name;
        EXPECT_TRUE(buttons[name].interactable) << name;
    }
    EXPECT_FALSE(buttons["Locked"].interactable);
    EXPECT_EQ(buttons["Buy"].events, (std::vector<std::string>{"Shop.Buy"}));

    std::vector<std::string> heard;
    // One listener hears the template events of all buttons, so the taps below need no
    // subscription of their own.
    auto listening = Button::AssetEvents().Subscribe([&](Button&, const std::string& e) { heard.push_back(e); });
    for (const char* name : {"Buy", "Locked", "Close"}) {
        glm::vec4 r = buttons[name].rect;
        // A rectangle is x, y, width and height, so this is its centre. The tap on "Locked" is
        // sent like the others and must leave no trace in the list.
        Tap({r.x + r.z / 2, r.y + r.w / 2});
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Shop.Buy", "Popup.Close"}));
}

TEST_F(DemoScreenTest, DrawsTheCardWithinABudget) {
    REQUIRE_GL();
    const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
    for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
        Screen::SetSize(size.x, size.y);
        // The order matters: the interface fills the draw list, the renderer draws scene and list,
        // and only then are there pixels and counts to read.
        DrawList2D list;
        UISystem::Draw(list, scene);
        Renderer::Render(scene, list, size.x, size.y);
        Image image = Renderer::ReadPixels();
        ASSERT_EQ(image.width, size.x);
        EXPECT_LT(Renderer::Stats().drawCalls, 64);
        // The width alone names the file, which is enough because the three sizes differ in width.
        if (dir) image.SavePng(std::string(dir) + "/ui-demo-" + std::to_string(size.x) + ".png");
    }
}

TEST_F(DemoScreenTest, DrawsPressesTypingAndScrolling) {
    REQUIRE_GL();
    auto buttons = ButtonsByName();
    // Reads the rectangles taken at the start of the test, so it suits buttons that have not moved
    // since.
    auto centre = [&](const char* name) {
        glm::vec4 r = buttons[name].rect;
        return glm::vec2(r.x + r.z / 2, r.y + r.w / 2);
    };
    Tap(centre("Locked")); // nothing happens, and nothing breaks
    // Queues one event and runs a frame for it, so that a drag is seen as a series of moves over
    // time and not as a jump.
    auto send = [&](InputEvent::Kind kind, glm::vec2 at, std::string text = {}) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        e.text = std::move(text);
        Input::Queue(e);
        Frame();
    };
    Node* name = demo->Find("Card/Settings/Name");
    glm::vec4 field = name->GetComponent<RectTransform>()->ScreenRect();
    // The tap gives the field the focus, without which the text event would have nowhere to go.
    Tap({field.x + 40, field.y + 30});
    send(InputEvent::Kind::Text, {}, "Sunny Acres");
    Node* list = demo->Find("Card/Orders/List");
    glm::vec4 r = list->GetComponent<RectTransform>()->ScreenRect();
    // Starts 20 pixels above the lower edge of the list and moves up 12 pixels a frame. The tenth
    // move has covered 120, just where the pointer is released.
    glm::vec2 from(r.x + r.z / 2, r.y + r.w - 20);
    send(InputEvent::Kind::PointerDown, from);
    for (int i = 1; i <= 10; ++i)
        send(InputEvent::Kind::PointerMove, from - glm::vec2(0, 12.0f * i));
    send(InputEvent::Kind::PointerUp, from - glm::vec2(0, 120));
    // Half a second for the list to come to rest before the next press.
    for (int i = 0; i < 30; ++i)
        Frame();
    // Pressed and not released, so the picture shows the button held down, together with the typed
    // name and the scrolled list.
    send(InputEvent::Kind::PointerDown, centre("Buy"));
    for (int i = 0; i < 10; ++i)
        Frame();

    DrawList2D list2d;
    UISystem::Draw(list2d, scene);
    Renderer::Render(scene, list2d, 1280, 800);
    Image image = Renderer::ReadPixels();
    EXPECT_LT(Renderer::Stats().drawCalls, 64);
    if (const char* dir = std::getenv("SUNPRESS_SHOT_DIR")) image.SavePng(std::string(dir) + "/ui-demo-busy.png");
}
} // namespace
