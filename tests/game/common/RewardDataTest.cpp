/*
 * Fixes the saved form of rewards and the contents of a few lookup tables in GameDefine. The JSON
 * is compared as exact text, so renaming or reordering a field, or renumbering a reward type,
 * shows up here.
 */
#include "game/common/RewardData.h"
#include "game/common/GameDefine.h"

#include "engine/base/Reflect.h"

#include <gtest/gtest.h>

TEST(RewardDataTest, OrderRewardsSaveByFieldNameAndReadEmptyIdsEitherWay) {
    RewardOrderData reward;
    EXPECT_EQ(reward.Multiple, 1);
    EXPECT_EQ(reward.Chance, 1);
    reward.RewardType = RewardType::Chest;
    reward.Value = 2;
    reward.ID = "c1";
    reward.Chance = 0.5f;
    EXPECT_EQ(ToJsonText(reward), R"({"RewardType":7,"Value":2.0,"ID":"c1","SubID":"","Multiple":1.0,"Chance":0.5})");

    RewardOrderData read;
    // ID is null and Multiple is left out: the first reads as an empty string, the second keeps
    // its default of 1.
    FromJsonText(R"({"RewardType":9,"Value":3,"ID":null,"SubID":"","Chance":0.25})", read);
    EXPECT_EQ(read.RewardType, RewardType::ManagerCard);
    EXPECT_EQ(read.Value, 3);
    EXPECT_EQ(read.ID, "");
    EXPECT_EQ(read.Chance, 0.25f);
    EXPECT_EQ(read.Multiple, 1);

    // The copy slices off Multiple and Chance, which belong to the derived type.
    RewardData plain = read; // a plain reward keeps only the base fields
    EXPECT_EQ(ToJsonText(plain), R"({"RewardType":9,"Value":3.0,"ID":"","SubID":""})");
}

TEST(RewardDataTest, ManagerCardTables) {
    EXPECT_EQ(GameDefine::dic_stringCardManagerStatus().at(CardManagerStatus::Unlocked), "Upgrade");
    EXPECT_EQ(GameDefine::dic_stringCardManagerStatus().at(CardManagerStatus::CanUnlock), "Unlock");
    EXPECT_EQ(GameDefine::dic_CardManager_PostFix().at(SupervisorType::Sales), "Sale");
    // These supervisor types have no postfix, so a lookup with at() would throw for them.
    EXPECT_FALSE(GameDefine::dic_CardManager_PostFix().contains(SupervisorType::Construction));
    EXPECT_FALSE(GameDefine::dic_CardManager_PostFix().contains(SupervisorType::Village));
    EXPECT_EQ(GameDefine::MapFontTypeAndInfo().begin()->second.first, "Fonts/Teko-Regular");
}
