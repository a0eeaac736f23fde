// The world object's delayed actions: when each fires, how a spent entry holds back the ones behind it for a frame,
// and actions that schedule more while the list is being walked.
#include "WorldTestSupport.h"

#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class TimerProbe : public MainObject {
public:
    void Init(const InitData&) override {}

protected:
    void UpdateLogic(float) override {}
};
BOOST_DESCRIBE_STRUCT(TimerProbe, (MainObject), ())
REGISTER_COMPONENT(TimerProbe)

class TimerTest : public WorldTest {
protected:
    TimerProbe& Probe() { return scene->CreateNode("probe").AddComponent<TimerProbe>(); }

    // Ticks the probe and returns, per tick, what fired in it.
    std::vector<std::string> Run(TimerProbe& probe, int ticks, float dt) {
        std::vector<std::string> perTick;
        for (int i = 0; i < ticks; ++i) {
            fired.clear();
            probe.UpdateTick(dt);
            perTick.push_back(fired);
        }
        return perTick;
    }
    std::function<void()> Mark(std::string label) {
        return [this, label] { fired += label; };
    }

    std::string fired;
};

TEST_F(TimerTest, FiresInTheTickThatUsesUpItsDelay) {
    struct Case {
        float delay;
        float dt;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1.0f, 0.5f, {"", "a", "", ""}},                                  // 1 - 0.5 - 0.5 = 0 counts as reached
        {1.0f, 0.4f, {"", "", "a", ""}},  {0.0f, 0.5f, {"", "", "", ""}}, // never
        {-1.0f, 0.5f, {"", "", "", ""}},                                  // never
        {0.05f, 0.1f, {"a", "", "", ""}},                                 // a long frame fires it once
    };
    for (const Case& c : cases) {
        TimerProbe& probe = Probe();
        probe.WaitToDo(c.delay, Mark("a"));
        EXPECT_EQ(Run(probe, 4, c.dt), c.expected) << "delay " << c.delay << " at " << c.dt;
    }
}

TEST_F(TimerTest, ADelayOfZeroStaysInTheListForEver) {
    TimerProbe& probe = Probe();
    probe.WaitToDo(0, Mark("a"));
    Run(probe, 10, 1);
    EXPECT_EQ(probe.PendingWaits(), 1u);
}

// A spent entry is dropped when the walk next meets it, and the walk ends there for that frame.
TEST_F(TimerTest, ASpentEntryHoldsBackThoseBehindItForOneFrame) {
    TimerProbe& probe = Probe();
    probe.WaitToDo(0.25f, Mark("a"));
    probe.WaitToDo(0.25f, Mark("b"));
    probe.WaitToDo(0.625f, Mark("c"));
    // Tick 2: a and b fire in order. Tick 3: a is dropped, b and c wait. Tick 4: b is dropped, c waits.
    // c has then been advanced in ticks 1, 2 and 5 to 7: its five frames end in tick 7, not tick 5.
    EXPECT_EQ(Run(probe, 7, 0.125f), (std::vector<std::string>{"", "ab", "", "", "", "", "c"}));
    Run(probe, 1, 0.125f);
    EXPECT_EQ(probe.PendingWaits(), 0u);
}

TEST_F(TimerTest, AnActionThatSchedulesMoreIsFollowedInTheSameWalk) {
    TimerProbe& probe = Probe();
    probe.WaitToDo(0.25f, [&] {
        fired += "a";
        probe.WaitToDo(0.25f, Mark("b")); // advanced by the full frame time in this same walk
        probe.WaitToDo(0.75f, Mark("c"));
    });
    EXPECT_EQ(Run(probe, 1, 0.25f), (std::vector<std::string>{"ab"}));
    // a is dropped and ends the walk, then b; c has had one frame and needs two more.
    EXPECT_EQ(Run(probe, 4, 0.25f), (std::vector<std::string>{"", "", "", "c"}));
}

TEST_F(TimerTest, ADisposedTimerNeverRuns) {
    bool ran = false;
    WaitimeToDo timer(0.1f, [&] { ran = true; });
    timer.Dispose();
    timer.Update(1);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(timer.IsRemove);
}

TEST_F(TimerTest, RemoveOnlyFlagsTheObject) {
    TimerProbe& probe = Probe();
    probe.WaitToDo(0.1f, Mark("a"));
    probe.Remove();
    EXPECT_TRUE(probe.IsRemoved());
    EXPECT_EQ(Run(probe, 1, 0.1f), (std::vector<std::string>{"a"}));
}
} // namespace
