/*
 * Pushes hand-made SDL events into the queue and checks what polling the window turns them into: a
 * change of the life cycle, an input event or nothing. Small builders fill in one raw event each,
 * and the tables pair it with the expected result, where an empty optional means that the event is
 * swallowed. The window is opened anew for each test, but the rows of a table share it, so what
 * one row does can matter to the next.
 */
#include "engine/host/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>

namespace {
SDL_Event WindowEvent(Uint8 what) {
    // Everything not set stays zero, including the window id, which names no real window.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Fills the button part of the event, so it suits presses and releases, not motion. The last
// argument tells a real mouse from the copy that SDL makes of a touch.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, not as pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// An off-screen window of 200 × 100 pixels; the events are pushed into SDL's own queue.
struct WindowTest : ::testing::Test {
    void SetUp() override {
        WindowOptions options;
        options.width = 200;
        options.height = 100;
        options.offscreen = true;
        std::string error;
        window = Window::Open(options, &error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window without checking it.
        ASSERT_TRUE(window) << error;
    }
    // SDL ends each round of polling at a mark it leaves in the queue, so the round before is finished first.
    std::optional<HostEvent> Through(SDL_Event event) {
        HostEvent out;
        // Also clears what opening the window itself may have queued, so that the answer belongs
        // to the event pushed next.
        while (window->Poll(out)) {
        }
        SDL_PushEvent(&event);
        // Only the first resulting event is returned; an event that the window ignores ends in an
        // empty optional.
        if (!window->Poll(out)) return std::nullopt;
        return out;
    }
    std::unique_ptr<Window> window;
};
} // namespace

TEST_F(WindowTest, OpensOffscreenAtTheAskedSize) {
    EXPECT_EQ(window->Width(), 200);
    EXPECT_EQ(window->Height(), 100);
    EXPECT_TRUE(window->Offscreen());
}

TEST_F(WindowTest, OnlyHidingAndShowingChangeTheLifeCycle) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::optional<HostEvent::Kind> expected;
    };
    // Keyboard focus and the mouse may leave a window that is still in view, so those rows expect
    // nothing; only losing sight of it sends the application to the background.
    const Case cases[] = {
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), HostEvent::Kind::Background},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), HostEvent::Kind::Foreground},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), HostEvent::Kind::Background},
        {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), HostEvent::Kind::Foreground},
        {"keyboard focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},
        {"keyboard focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
        {"mouse left", WindowEvent(SDL_WINDOWEVENT_LEAVE), std::nullopt},
        {"closed", WindowEvent(SDL_WINDOWEVENT_CLOSE), HostEvent::Kind::CloseRequested},
    };
    for (const Case& c : cases) {
        auto out = Through(c.event);
        // Past this assert both are set or both are empty, so the one check below covers both
        // dereferences.
        ASSERT_EQ(out.has_value(), c.expected.has_value()) << c.name;
        if (!out) continue;
        EXPECT_EQ(out->kind, *c.expected) << c.name;
    }
}

TEST_F(WindowTest, MouseFingersAndKeysBecomeInput) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::optional<InputEvent::Kind> expected;
        // Rows without a position, such as escape, expect these defaults too: pointer 0 at the
        // origin.
        int pointer = 0;
        glm::vec2 position{0};
    };
    // The order matters. Finger 77 goes down first and becomes pointer 0, 78 becomes pointer 1 and
    // keeps it when it moves, and 99 never went down, so its motion is dropped. Positions are
    // scaled to the 200 × 100 window: (0.25, 1) becomes (50, 100).
    const Case cases[] = {
        {"left press", Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40), InputEvent::Kind::PointerDown, 0, {30, 40}},
        {"left release", Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 41), InputEvent::Kind::PointerUp, 0, {31, 41}},
        {"right press", Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40), std::nullopt},
        {"mouse copy of a touch", Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40, SDL_TOUCH_MOUSEID), std::nullopt},
        {"first finger", Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), InputEvent::Kind::PointerDown, 0, {100, 50}},
        {"second finger", Finger(SDL_FINGERDOWN, 78, 0.25f, 1), InputEvent::Kind::PointerDown, 1, {50, 100}},
        {"second finger moves", Finger(SDL_FINGERMOTION, 78, 0, 0), InputEvent::Kind::PointerMove, 1, {0, 0}},
        {"unknown finger", Finger(SDL_FINGERMOTION, 99, 0, 0), std::nullopt},
        {"escape", Key(SDLK_ESCAPE), InputEvent::Kind::Back},
        {"another key", Key(SDLK_a), std::nullopt},
    };
    for (const Case& c : cases) {
        auto out = Through(c.event);
        ASSERT_EQ(out.has_value(), c.expected.has_value()) << c.name;
        if (!out) continue;
        EXPECT_EQ(out->kind, HostEvent::Kind::Input) << c.name;
        EXPECT_EQ(out->input.kind, *c.expected) << c.name;
        EXPECT_EQ(out->input.pointer, c.pointer) << c.name;
        EXPECT_EQ(out->input.position, c.position) << c.name;
    }
}
