/*
 * Tests weighted picking both with fixed draws, which show the exact borders between items, and
 * with seeded random ones.
 */
#include "game/common/WeightedRandomSelector.h"

#include <gtest/gtest.h>

#include <string>

TEST(WeightedRandomSelectorTest, DrawsFallToTheFirstItemWhoseRunningWeightExceedsThem) {
    WeightedRandomSelector<std::string> selector;
    selector.AddItem("A", 1);
    selector.AddItem("B", 0);
    selector.AddItem("C", 3);
    EXPECT_EQ(selector.totalWeight, 4);
    EXPECT_EQ(selector.Pick(0), "A");
    // The running weights are 1, 1 and 4. A draw of 1 exceeds neither A nor B, so it falls to C,
    // and B with weight 0 is never picked.
    for (int draw : {1, 2, 3})
        EXPECT_EQ(selector.Pick(draw), "C");
    Random::Seed(7);
    for (int n = 0; n < 200; ++n)
        EXPECT_NE(selector.GetRandom(), "B");
}

TEST(WeightedRandomSelectorTest, NoWeightGivesTheLastItemAndNoItemsIsAnError) {
    WeightedRandomSelector<int> selector;
    // The inner catch checks the message and throws again so that the outer check still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                selector.GetRandom();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "No items added to the weighted random selector.");
                throw;
            }
        },
        std::logic_error);
    selector.AddItem(1, 0);
    selector.AddItem(2, 0);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(selector.GetRandom(), 2);
}
