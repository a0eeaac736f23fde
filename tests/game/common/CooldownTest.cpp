/*
 * Checks a cooldown timer driven by Update: cooling, finished, and the moment at exactly the
 * duration when it is neither.
 */
#include "game/common/Cooldown.h"

#include <gtest/gtest.h>

TEST(CooldownTest, FinishesOnlyOnceStrictlyPastItsDuration) {
    Cooldown wait(2);
    wait.Update(1);
    EXPECT_EQ(wait.remain(), 1);
    EXPECT_TRUE(wait.isCooling());
    EXPECT_TRUE(wait);
    EXPECT_EQ(wait.progress(), 0.5f);
    wait.Update(1);
    EXPECT_EQ(wait.remain(), 0);
    EXPECT_FALSE(wait.isCooling());
    EXPECT_FALSE(wait.isFinished()) << "at exactly the duration it is neither";
    wait.Update(0.1f);
    EXPECT_TRUE(wait.isFinished());
    EXPECT_EQ(wait.progress(), 1);
    EXPECT_EQ(wait.remain(), 0);

    wait.Restart(3);
    // End brings the wait only up to its duration, not past it, so a further small step is needed
    // before it counts as finished.
    wait.End();
    EXPECT_FALSE(wait.isCooling());
    EXPECT_FALSE(wait.isFinished());
    wait.Update(0.01f);
    EXPECT_TRUE(wait.isFinished());

    Cooldown none;
    EXPECT_FALSE(none.isFinished());
    EXPECT_EQ(none.progress(), 1) << "no wait has nothing left";
}

TEST(CooldownTest, APauseOutlivesARestart) {
    Cooldown wait(1);
    wait.Pause(true);
    wait.Update(5);
    EXPECT_EQ(wait.elapse, 0);
    wait.Restart();
    EXPECT_TRUE(wait.IsPause());
    wait.Pause(false);
    // Elapsed time becomes -0.5: progress is held at 0, but remain is not held at the duration and
    // gives 1 + 0.5.
    wait.Update(-0.5f);
    EXPECT_EQ(wait.progress(), 0);
    EXPECT_EQ(wait.remain(), 1.5f);
}
