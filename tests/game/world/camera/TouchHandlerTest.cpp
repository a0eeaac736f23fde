// The main screen's touch surface: taps, drags and pinches from the fingers held on it, told apart by pointer id.
// The input carries the fingers' positions from frame to frame; the down and up events are handed to the surface as
// the interface's event system would.
#include "game/world/input/TouchHandler.h"
#include "engine/base/Input.h"
#include "engine/scene/Scene.h"
#include "framework/core/Lifetime.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace {
class TouchHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Clear();
        surface = &scene.CreateNode("TouchSurface").AddComponent<TouchHandler>();
        surface->InitTouchHandler([this](glm::vec2 pre, glm::vec2 now) { Note("pan", pre, now); },
                                  [this](bool touching) { log += touching ? "down " : "up "; },
                                  [this](glm::vec2 at) { log += fmt::format("click {} {} ", at.x, at.y); },
                                  [this](float pre, float now) { log += fmt::format("zoom {} {} ", pre, now); });
    }
    void TearDown() override {
        Input::Clear();
        Quillon::Lifetime::TeardownAll();
    }

    void Note(const char* what, glm::vec2 a, glm::vec2 b) {
        log += fmt::format("{} {},{}>{},{} ", what, a.x, a.y, b.x, b.y);
    }

    // One frame in which the finger goes down, moves or comes up.
    void Down(int id, glm::vec2 at) {
        Input::Queue({InputEvent::Kind::PointerDown, id, at, 0, ""});
        Input::BeginFrame();
        PointerEvent e;
        e.pointerId = id;
        e.position = e.pressPosition = at;
        surface->OnPointerDown(e);
        scene.RunFrame(1.0f / 60);
    }
    void Move(int id, glm::vec2 to) {
        Input::Queue({InputEvent::Kind::PointerMove, id, to, 0, ""});
        Frame();
    }
    void Up(int id, glm::vec2 at) {
        Input::Queue({InputEvent::Kind::PointerUp, id, at, 0, ""});
        Input::BeginFrame();
        PointerEvent e;
        e.pointerId = id;
        e.position = at;
        surface->OnPointerUp(e);
        scene.RunFrame(1.0f / 60);
    }
    void Frame() {
        Input::BeginFrame();
        scene.RunFrame(1.0f / 60);
    }

    Scene scene;
    TouchHandler* surface = nullptr;
    std::string log;
};
} // namespace

TEST_F(TouchHandlerTest, ATapThatMovesLessThanTheThresholdIsAClickAndNoDrag) {
    Down(0, {100, 100});
    Move(0, {104, 103});
    Move(0, {108, 100});
    Up(0, {108, 100});
    EXPECT_EQ(log, "down click 108 100 up ");
    EXPECT_FALSE(surface->IsDraging());
}

TEST_F(TouchHandlerTest, ADragReportsFromThePreviousFrameOnceOverTheThresholdAndNeverClicks) {
    Down(0, {100, 100});
    Move(0, {106, 100});
    Move(0, {131, 100});
    EXPECT_TRUE(surface->IsDraging());
    Move(0, {131, 100});
    Move(0, {140, 90});
    Up(0, {140, 90});
    // The first step starts where the finger was a frame ago, not at the press; a finger that stands still reports
    // a step of nothing.
    EXPECT_EQ(log, "down pan 106,100>131,100 pan 131,100>131,100 pan 131,100>140,90 up ");
    EXPECT_FALSE(surface->IsDraging());
}

TEST_F(TouchHandlerTest, TwoFingersPinchByTheirIdsWithoutAClickAndReleaseOnce) {
    Down(7, {100, 100});
    Down(3, {300, 100});
    Move(3, {301, 100}); // a pixel: tremor
    Move(3, {320, 100});
    Move(7, {90, 100});
    // The finger that went down first comes up first; the other, 20 pixels from its press, drags at once.
    Up(7, {90, 100});
    ASSERT_EQ(surface->Touches().size(), 1u);
    EXPECT_EQ(surface->Touches().front().PointerEventData.pointerId, 3);
    Move(3, {340, 100});
    Up(3, {340, 100});
    EXPECT_EQ(log, "down zoom 201 220 zoom 220 230 pan 320,100>320,100 pan 320,100>340,100 up ");
}

TEST_F(TouchHandlerTest, ALiftWithNothingHeldStillReleasesAndASecondDownOfAPointerIsIgnored) {
    Up(5, {10, 10});
    EXPECT_EQ(log, "up ");

    log.clear();
    Down(0, {50, 50});
    Down(0, {50, 50});
    EXPECT_EQ(surface->Touches().size(), 1u);
    Up(0, {50, 50});
    EXPECT_EQ(log, "down click 50 50 up ");
}

TEST_F(TouchHandlerTest, TheOtherFormsReportFromThePressOrDragOnAnyMove) {
    surface->InitTouchHandlerCallbackStartAndCurrent([this](glm::vec2 a, glm::vec2 b) { Note("drag", a, b); }, nullptr,
                                                     nullptr);
    Down(0, {100, 100});
    Move(0, {120, 100});
    Move(0, {130, 100});
    Up(0, {130, 100});
    EXPECT_EQ(log, "drag 100,100>120,100 drag 100,100>130,100 ");

    log.clear();
    surface->InitTouchHandler([this](glm::vec2 a, glm::vec2 b) { Note("pan", a, b); }, -5, nullptr, nullptr);
    Down(0, {100, 100});
    Move(0, {101, 100});
    Up(0, {101, 100});
    EXPECT_EQ(log, "pan 100,100>101,100 ");
}

TEST_F(TouchHandlerTest, DisablingForgetsTheFingers) {
    Down(0, {100, 100});
    Move(0, {150, 100});
    surface->SetEnabled(false);
    EXPECT_TRUE(surface->Touches().empty());
    EXPECT_FALSE(surface->IsDraging());
}
