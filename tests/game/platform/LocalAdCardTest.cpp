// The stand-in ad on screen: it covers every screen, takes every touch and the back key, changes nothing of the life
// cycle, and is drawn as a poster of the game's own look. With SUNPRESS_SHOT_DIR set, its picture is saved there.
#include "../../engine/render/GlTestContext.h"
#include "PlatformFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/ViewManager.h"
#include "game/platform/local/LocalAdCard.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace {
// The ad is tested against real input: a full-screen button and a ViewManager stand below it and
// report whatever gets through. Input is pushed as host events and takes effect when Frame() runs.
// The first test goes through before, during and after the ad, and the second draws it at several
// sizes.
struct LocalAdCardTest : PlatformTest {
    // A screen below the ad: a full-screen button.
    Button& ScreenBelow() {
        Node& screen = scene->CreateNode("Below");
        screen.AddComponent<Canvas>().SortOrder = 500;
        screen.AddComponent<RectTransform>().Stretch();
        screen.AddComponent<UIImage>().Color = glm::vec4(0.56f, 0.80f, 0.35f, 1);
        return screen.AddComponent<Button>();
    }
    // Press and release go into separate frames, at the same position, so that the button sees a
    // complete click.
    void Tap(glm::vec2 at) {
        InputEvent e{InputEvent::Kind::PointerDown};
        e.position = at;
        events.PushInput(e);
        Frame();
        e.kind = InputEvent::Kind::PointerUp;
        events.PushInput(e);
        Frame();
    }
    void Back() {
        events.PushInput(InputEvent{InputEvent::Kind::Back});
        Frame();
    }
};

} // namespace

TEST_F(LocalAdCardTest, TakesEveryTouchAndTheBackKeyAndLeavesTheLifeCycleAlone) {
    Button& below = ScreenBelow();
    int clicks = 0;
    auto clicked = below.OnClick.Subscribe([&] { ++clicks; });
    auto& manager = scene->CreateNode("ViewManager").AddComponent<Quillon::UI::ViewManager>();
    bool backReached = false;
    // Asks for the back key in every frame until it has come through once. The result stays true
    // from then on, so a single frame is enough to show a leak.
    scene->AddSystem(FrameStage::Updates, [&] { backReached = backReached || manager.TakeBackKey(); });
    int lifeCycle = 0;
    auto focus = Application::FocusChanged.Subscribe([&](bool) { ++lifeCycle; });
    auto pause = Application::PauseChanged.Subscribe([&](bool) { ++lifeCycle; });
    Frame();
    // A trial tap without the ad. It proves that this point hits the button, so a count that stays
    // at 1 later really means that the ad took the tap.
    Tap({300, 500});
    ASSERT_EQ(clicks, 1) << "the screen below takes taps before the ad";

    // Empty until the callback runs, which tells "not finished yet" apart from "finished but not
    // watched".
    std::optional<bool> watched;
    LocalAdCard::Open(true, [&](bool w) { watched = w; });
    RunFor(0.5);
    Tap({300, 500});
    Back();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(backReached);
    EXPECT_EQ(lifeCycle, 0);

    // Half a second has passed already, so a further full Duration is sure to go beyond the end of
    // the ad.
    RunFor(LocalAdCard::Duration);
    ASSERT_TRUE(watched.has_value());
    EXPECT_TRUE(*watched);
    Back();
    EXPECT_TRUE(backReached) << "the back key is the screens' again";
}

TEST_F(LocalAdCardTest, IsDrawnAsAPoster) {
    REQUIRE_GL();
    ScreenBelow();
    LocalAdCard::Open(true, [](bool) {});
    RunFor(1.2);
    // Null when the variable is not set, and then the pictures are drawn and checked but not
    // saved.
    const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
    // From a very wide screen to a nearly square one, since the layout has to hold at each shape.
    for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(2520, 1080), glm::ivec2(1024, 768)}) {
        Screen::SetSize(size.x, size.y);
        // The new size needs a frame before drawing, so that the layout has followed it.
        Frame();
        DrawList2D list;
        ::UISystem::Draw(list, *scene);
        Renderer::Render(*scene, list, size.x, size.y);
        Image image = Renderer::ReadPixels();
        ASSERT_EQ(image.width, size.x);
        if (dir) image.SavePng(std::string(dir) + "/local-ad-" + std::to_string(size.x) + ".png");
    }
    // Runs after the loop, so it looks at the labels as laid out for 1024 by 768, the narrowest of
    // the three.
    for (const auto& label : ::UISystem::Labels(*scene))
        EXPECT_FALSE(label.clipped) << label.text;
    // The screen size is shared by the whole program, so it is set again for the tests that
    // follow.
    Screen::SetSize(1280, 800);
}
