/*
 * Steps a frame loop by hand on a virtual clock and compares the order of everything it sets off
 * with an expected list of lines. The scene's system, the commit and draw hooks and the
 * application's events append to one log; taking it also empties it, so a comparison covers just
 * what happened since the last one. Application, Input and Time are process-wide, so the fixture
 * resets them before it builds the loop and puts the system clock back at the end.
 */
#include "engine/host/FrameLoop.h"
#include "engine/base/Input.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
// A scene on a virtual clock, fed by scripted events, that writes down what the frame loop makes happen.
struct FrameLoopTest : ::testing::Test {
    FrameLoopTest() {
        Application::Reset();
        Input::Clear();
        Time::InstallClock(clock);
        Time::Reset();
        loop = std::make_unique<FrameLoop>(scene, events);
        scene.AddSystem(FrameStage::Updates, [this] { Write("update"); });
        scene.SetCommit([this] { Write("commit"); });
        loop->SetDraw([this] { Write("draw"); });
        // Focus and pause lines carry a time mark because they may fall on either side of a jump
        // of the clock; the other lines need only their order.
        subscriptions.push_back(Application::FocusChanged.Subscribe(
            [this](bool focused) { Write(focused ? "focus gained" : "focus lost", true); }));
        subscriptions.push_back(
            Application::PauseChanged.Subscribe([this](bool paused) { Write(paused ? "paused" : "unpaused", true); }));
        subscriptions.push_back(Application::Quitting.Subscribe([this] { Write("quit"); }));
    }
    ~FrameLoopTest() override { Time::InstallClock(std::make_shared<SystemClock>()); }

    void Write(std::string what, bool withTime = false) {
        // The conditional is worked out first and its result appended. "@old" means that Time
        // still gave the value noted before the step, "@new" that the loop had already moved it
        // on.
        if (withTime) what += Time::NowUtcTicks() == oldTime ? " @old" : " @new";
        log.push_back(std::move(what));
    }
    // Moves the clock on by a frame, or by the given seconds, and steps.
    bool Step(double seconds = 1.0 / 60) {
        clock->Advance(seconds);
        // The clock has moved already, yet this reads the time of the frame before, since Time
        // follows the clock only inside the loop's step. The "@new" marks rest on that.
        oldTime = Time::NowUtcTicks();
        return loop->Step();
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(ticks::FromUnixMicros(1'760'000'000'000'000));
    Scene scene;
    ScriptedEvents events;
    // Declared after the scene and the events it was given, so it is destroyed before them.
    std::unique_ptr<FrameLoop> loop;
    std::vector<Subscription> subscriptions;
    std::vector<std::string> log;
    int64_t oldTime = 0;
};

using Lines = std::vector<std::string>;
} // namespace

TEST_F(FrameLoopTest, InputIsTakenBeforeTheFrameAndDrawingComesAfterTheCommit) {
    // This stage runs ahead of "update", so a press visible here shows that the events were polled
    // before the scene's systems ran.
    scene.AddSystem(FrameStage::OutsideCallbacks,
                    [this] { Write(Input::PrimaryPressedThisFrame() ? "outside, pressed" : "outside"); });
    InputEvent press;
    press.kind = InputEvent::Kind::PointerDown;
    press.position = {10, 20};
    events.PushInput(press);
    EXPECT_TRUE(Step());
    EXPECT_EQ(Take(), (Lines{"outside, pressed", "update", "commit", "draw"}));
    EXPECT_EQ(loop->Frames(), 1);
    EXPECT_GE(loop->LastWorkMicros(), 0);
}

TEST_F(FrameLoopTest, StartingRaisesNothingEvenAfterASlowStart) {
    // The same 30 seconds between two frames raise the focus and pause pair; here no earlier frame
    // exists to measure a gap from.
    Step(30); // the first frame may come long after the loop was made
    Step();
    EXPECT_EQ(Take(), (Lines{"update", "commit", "draw", "update", "commit", "draw"}));
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(FrameLoopTest, MinimisingPausesAndSleepsUntilRestored) {
    Step();
    Take();
    events.Push(HostEvent::Kind::Background);
    Step();
    EXPECT_EQ(Take(), (Lines{"focus lost @new", "paused @new", "update", "commit"}))
        << "saved before sleeping, not drawn";
    EXPECT_TRUE(Application::IsPaused());

    const int64_t frames = loop->Frames();
    // True means that the loop goes on, not that a frame ran: the counter and the log both stay as
    // they were.
    EXPECT_TRUE(Step(3600));
    EXPECT_EQ(loop->Frames(), frames) << "no frames in the background";
    EXPECT_TRUE(Take().empty());

    events.Push(HostEvent::Kind::Foreground);
    Step();
    // The return mirrors the way out: pause ends before focus comes back. The hour exceeds the 30
    // seconds that count as a gap elsewhere, but no second "focus lost" and "paused" come first,
    // as the application is paused already.
    EXPECT_EQ(Take(), (Lines{"unpaused @new", "focus gained @new", "update", "commit", "draw"}))
        << "the hour away is no sleep of the machine";
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(FrameLoopTest, AGapBetweenFramesRaisesThePairAcrossTheClockJump) {
    struct Case {
        double gap;
        Lines expected;
    };
    // 4.9 s passes as a slow frame and 30 s counts as an absence. Leaving is raised while Time
    // still shows the last frame and returning once it shows the new one, so handlers can tell how
    // long they were away.
    const Case cases[] = {
        {4.9, {"update", "commit", "draw"}},
        {30, {"focus lost @old", "paused @old", "unpaused @new", "focus gained @new", "update", "commit", "draw"}},
    };
    // An ordinary frame comes first because the time before a loop's first frame raises nothing.
    Step();
    for (const Case& c : cases) {
        Take();
        Step(c.gap);
        EXPECT_EQ(Take(), c.expected) << "gap of " << c.gap << " s";
    }
}

TEST_F(FrameLoopTest, QuitRunsOneLastFrameThatCommitsAfterTheHandlers) {
    for (bool background : {false, true}) {
        // Clears the quit of the turn before, while the fixture's subscriptions stay in force:
        // both turns expect a "quit" line.
        Application::Reset();
        FrameLoop other(scene, events);
        // The draw hook belongs to a loop, so this one needs its own; otherwise the missing "draw"
        // line below would prove nothing.
        other.SetDraw([this] { Write("draw"); });
        if (background) {
            events.Push(HostEvent::Kind::Background);
            other.Step();
        }
        Take();
        events.Push(HostEvent::Kind::CloseRequested);
        // The step that runs the last frame already returns false, so false does not mean that
        // nothing ran.
        EXPECT_FALSE(other.Step());
        EXPECT_EQ(Take(), (Lines{"quit", "update", "commit"})) << (background ? "from the background" : "");
        EXPECT_TRUE(other.Finished());
        EXPECT_FALSE(other.Step());
        EXPECT_TRUE(Take().empty()) << "nothing after the last frame";
    }
}

TEST_F(FrameLoopTest, AQuitSignalIsSeenAtTheNextFrame) {
    Application::CatchQuitSignals();
    std::raise(SIGTERM);
    // raise returns only after the handler has run, so the request is already noted and the
    // default can come back before the loop looks at it.
    std::signal(SIGTERM, SIG_DFL);
    EXPECT_FALSE(Step());
    EXPECT_EQ(Take(), (Lines{"quit", "update", "commit"}));
    EXPECT_TRUE(Application::IsQuitting());
}

// glibc's allocator only: neither the address sanitizer's nor an emulated Arm process hands pages back.
#if defined(__GLIBC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
namespace {
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    // The fields of statm count pages, 4096 bytes each here: 25600 pages give 100 MiB. If the file
    // can't be read the result is 0 and the check below fails, since 0 is not less than -10.
    return resident * 4096 / (1 << 20);
}
} // namespace

// A map torn down leaves its memory as holes between what lives on; the allocator would keep them for the process.
TEST_F(FrameLoopTest, TheMemoryOfATornDownTreeGoesBackWithinASecond) {
    Node& map = scene.CreateNode("map");
    std::vector<std::unique_ptr<char[]>> survivors;
    for (int i = 0; i < 40000; ++i) {
        scene.CreateNode(std::string(100, 'n'), &map).SetTag(std::string(100, 't'));
        // Every 64th turn leaves a small block alive, 625 in all, scattered among the nodes so
        // that the freed memory is not one run at the end of the heap.
        if (i % 64 == 0) survivors.push_back(std::make_unique<char[]>(64));
    }
    Step();
    const double built = ResidentMiB();
    scene.Destroy(&map);
    // Sixty steps of 1/60 s make the second, in virtual time. Nothing but the loop is called, so
    // giving the memory back has to come from its own steps.
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_LT(ResidentMiB(), built - 10);
}
#endif
