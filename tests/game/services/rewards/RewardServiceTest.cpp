/*
 * Checks what RewardService pays out, both for plain lists of rewards and for chests. Each test
 * compares two things: the returned lines, which a screen would show, and the player's saved
 * amounts, which must agree with them. Random draws are tested by properties that hold for every
 * draw, such as totals, distinct ids and whole numbers of slots, or by repeating until the outcome
 * is practically certain. Cards can drop only after OpenCardsOfFiveOrders, and leaving it out is
 * itself a case.
 */
#include "RewardsFixture.h"

#include "engine/scene/Scene.h"
#include "game/services/production/BuffManager.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/rewards/RewardService.h"

#include <cmath>
#include <set>

using Quillon::UserData;

namespace {
// Builds a reward for an order, which unlike a plain reward carries a chance: 1 pays each time, 0
// practically never.
RewardOrderData OrderReward(RewardType type, double value, float chance, std::string id = "") {
    RewardOrderData reward;
    reward.RewardType = type;
    reward.Value = value;
    reward.Chance = chance;
    reward.ID = std::move(id);
    return reward;
}
} // namespace

TEST_F(RewardsTest, GrantsMergeByKindWhileEveryCardRewardKeepsItsOwnLine) {
    Start();
    Scene scene;
    Node& button = scene.CreateNode("ClaimButton");
    button.SetLocalPosition({40, 60, 0});

    // Repeats several kinds on purpose. The coins merge into one line of 150.5 and the Free chests
    // into one of 3, while the two Mng_A rewards keep separate lines although they add up to 3
    // owned cards.
    auto result = RewardService::Instance().Collect(
        {Reward(RewardType::Coin, 100), Reward(RewardType::Coin, 50.5), Reward(RewardType::Gem, 3),
         Reward(RewardType::Star, 2.9), Reward(RewardType::Gold, 4), Reward(RewardType::Food, 5),
         Reward(RewardType::ManagerCard, 2, "Mng_A"), Reward(RewardType::ManagerCard, 1, "Mng_A"),
         Reward(RewardType::Chest, 1, "Free"), Reward(RewardType::Chest, 2, "Free"),
         Reward(RewardType::Chest, 1, "Biz"), Reward(RewardType::Exp, 5), Reward(RewardType::BattlePassExp, 40),
         Reward(RewardType::TimeTravelToken, 2, "Time60")},
        Ref<Node>(button), true);

    EXPECT_EQ(Sum(result, RewardType::Coin), 150.5);
    EXPECT_EQ(Count(result, RewardType::Coin), 1u);
    EXPECT_EQ(Sum(result, RewardType::Gem), 3);
    EXPECT_EQ(Sum(result, RewardType::Star), 2.9);
    EXPECT_EQ(Count(result, RewardType::ManagerCard), 2u);
    EXPECT_EQ(Count(result, RewardType::Chest), 2u);
    // These three kinds are left out of the returned lines, yet the battle pass experience and the
    // tokens are still credited, as checked below.
    EXPECT_EQ(Count(result, RewardType::Exp) + Count(result, RewardType::BattlePassExp) +
                  Count(result, RewardType::TimeTravelToken),
              0u);

    EXPECT_EQ(CoinManager::Instance().TotalCoin(), 150.5);
    EXPECT_EQ(UserData::Gem.Value(), 3);
    EXPECT_EQ(UserData::Star.Value(), 2); // whole stars only
    EXPECT_EQ(UserData::Gold.Value(), 4);
    EXPECT_EQ(UserData::SeaportData.Value()->CurrentFood, 5);
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_A"), 3);
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Free"), 3);
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Biz"), 1);
    EXPECT_EQ(UserData::BattlePassData.Value()->Exp, 40);
    EXPECT_EQ(UserData::TimeTravelToken.Value()->at("Time60"), 2);

    // One fly-in per reward from the button, besides the coin service's own for the coins.
    size_t fromButton = 0;
    // Only fly-ins that start at the button's position are counted, which leaves out those with no
    // start or another one.
    for (const auto& flyIn : screens->flyIns)
        if (flyIn.from && *flyIn.from == glm::vec2(40, 60)) ++fromButton;
    // Fourteen rewards went in, so fly-ins follow the input and not the merged lines.
    EXPECT_EQ(fromButton, 14u);

    // A gone anchor, or none, flies from the overlay itself; without the fly-in nothing plays.
    scene.DestroyImmediate(&button);
    screens->flyIns.clear();
    RewardService::Instance().Collect({Reward(RewardType::Gem, 1)}, Ref<Node>(button), true);
    RewardService::Instance().Collect({Reward(RewardType::Gem, 1)}, {}, false);
    ASSERT_EQ(screens->flyIns.size(), 1u);
    EXPECT_FALSE(screens->flyIns[0].from);
}

TEST_F(RewardsTest, HugeValuesSaturateInsteadOfWrapping) {
    Start();
    UserData::Gem.Set(5);
    RewardService::Instance().Collect({Reward(RewardType::Gem, 1e30), Reward(RewardType::Chest, 1e12, "Free")}, {},
                                      false);
    // 5 gems plus 1e30 is far beyond 64 bits, and 1e12 chests are beyond 32 bits. Each amount
    // stops at the limit of its own type.
    EXPECT_EQ(UserData::Gem.Value(), INT64_MAX);
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Free"), INT32_MAX);
}

TEST_F(RewardsTest, OrderRewardsPayByChanceAndOpenOnlyTheFirstChest) {
    Start();
    OpenCardsOfFiveOrders();
    std::vector<RewardOrderData> rewards = {OrderReward(RewardType::Gem, 1, 1), OrderReward(RewardType::Star, 1, 0),
                                            OrderReward(RewardType::Chest, 1, 1, "Premium"),
                                            OrderReward(RewardType::Chest, 1, 1, "Biz")};
    int64_t stars = 0;
    for (int order = 0; order < 20; ++order) {
        auto result = RewardService::Instance().Collect(rewards);
        stars += UserData::Star.Value();
        // The opened chest's cards are on its screen, not in the order's result.
        EXPECT_EQ(Count(result, RewardType::ManagerCard), 0u);
    }
    EXPECT_EQ(UserData::Gem.Value(), 20);
    EXPECT_EQ(stars, 0); // a chance of 0 pays only on a draw of exactly 0
    // Premium comes first in the list, so it is opened each time and none is left. Biz is only
    // added to the held chests, one for each of the 20 orders.
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Premium"), 0);
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Biz"), 20);
    ASSERT_EQ(screens->chestScreens.size(), 20u);
    EXPECT_EQ(Sum(screens->chestScreens[0], RewardType::ManagerCard), 3);
}

TEST_F(RewardsTest, RandomCardsDrawEveryCandidateBeforeAnyRepeats) {
    Start();
    OpenCardsOfFiveOrders();
    // Two Rare managers can drop, so the cards split as evenly as possible: 2 gives 1 and 1, 3
    // gives 1 and 2, 4 gives 2 and 2. The order of the lines is random, hence the low and high
    // values.
    for (int value : {2, 3, 4}) {
        auto result =
            RewardService::Instance().Collect({Reward(RewardType::RandomManagerCard, value, "Rare")}, {}, false);
        ASSERT_EQ(Count(result, RewardType::ManagerCard), 2u) << value;
        const double low = std::min(result[0].Value, result[1].Value);
        const double high = std::max(result[0].Value, result[1].Value);
        EXPECT_EQ(low, std::floor(value / 2.0)) << value;
        EXPECT_EQ(high, std::ceil(value / 2.0)) << value;
    }
    // 2.2 cards make 3 draws.
    auto result = RewardService::Instance().Collect({Reward(RewardType::RandomManagerCard, 2.2, "Rare")}, {}, false);
    EXPECT_EQ(Sum(result, RewardType::ManagerCard), 3);
}

TEST_F(RewardsTest, ARarityWithNothingToDropGivesTheFirstManager) {
    Start();
    // No Epic rows, no such rarity, and Rare cards that may not drop yet.
    for (const char* rarity : {"Epic", "Mythic", "Rare"}) {
        auto result = RewardService::Instance().Collect({Reward(RewardType::RandomManagerCard, 2, rarity)}, {}, false);
        ASSERT_EQ(result.size(), 1u) << rarity;
        EXPECT_EQ(result[0].ID, "Mng_Legend") << rarity;
        EXPECT_EQ(result[0].Value, 2) << rarity;
    }
    // Three rarities with 2 cards each all fell back to the same manager.
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_Legend"), 6);
}

TEST_F(RewardsTest, APortOrderRewardCollectsEachPieceOnce) {
    Start();
    auto result = RewardService::Instance().Collect(
        {Reward(RewardType::PortOrder, 1, "PO_A"), Reward(RewardType::PortOrder, 1, "PO_A")}, {}, false);
    // Each reward gives all four pieces of PO_A. The two rewards merge by piece, so there are four
    // lines with a value of 2 instead of eight with 1.
    ASSERT_EQ(result.size(), 4u);
    for (int piece = 0; piece < 4; ++piece) {
        EXPECT_EQ(result[static_cast<size_t>(piece)].RewardType, RewardType::PortOrderPiece);
        EXPECT_EQ(result[static_cast<size_t>(piece)].ID, "PO_A_" + std::to_string(piece));
        EXPECT_EQ(result[static_cast<size_t>(piece)].Value, 2);
        EXPECT_EQ(UserData::PortOrderData.Value()->OwnerPart.at("PO_A").at(piece), 2);
    }
}

TEST_F(RewardsTest, AChestWithOnlyCardsFillsNoOtherSlot) {
    Start();
    OpenCardsOfFiveOrders();
    for (int opening = 0; opening < 10; ++opening) {
        auto result = RewardService::Instance().OpenChest("Premium");
        ASSERT_EQ(result.size(), 2u);
        EXPECT_NE(result[0].ID, result[1].ID); // two kinds, drawn without repeat
        EXPECT_EQ(Sum(result, RewardType::ManagerCard), 3);
    }
    // Ten openings of 3 cards, and no card went to another manager.
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_A") +
                  UserData::NPCManagerData.Value()->OwnerPart.at("Mng_B"),
              30);
    EXPECT_TRUE(RewardService::Instance().OpenChest("NoSuchChest").empty());
}

TEST_F(RewardsTest, AChestWithoutACombinationHoldsNoCardsAndItsStarsTakeTheBuff) {
    Start();
    OpenCardsOfFiveOrders();
    // A factor of 2 on the stars, so a slot of 5 gives 10.
    BuffManager::Instance().AddBuff("Mng_Stars", BuffEffect::BizMiner, 2);
    double stars = 0;
    for (int opening = 0; opening < 10; ++opening) {
        auto result = RewardService::Instance().OpenChest("Biz");
        EXPECT_EQ(Count(result, RewardType::ManagerCard), 0u);
        EXPECT_EQ(Count(result, RewardType::Coin), 0u); // its Coin is 0
        const double chestStars = Sum(result, RewardType::Star);
        EXPECT_EQ(std::fmod(chestStars, 10), 0) << chestStars; // 5 a slot, doubled
        EXPECT_LE(chestStars, 20);
        stars += chestStars;
    }
    EXPECT_GT(stars, 0);
    // The returned stars already include the buff: they match the player's total, so it is not
    // applied a second time when they are credited.
    EXPECT_EQ(UserData::Star.Value(), static_cast<int64_t>(stars));
}

TEST_F(RewardsTest, ChestCoinsAreMinutesOfIncomeCutInDouble) {
    Start();
    struct Case {
        double incomePerMin;
        // The coins one slot must give, which is ten minutes of income with the fraction cut off:
        // 12.75 a minute makes 127.5 and so 127.
        double perSlot;
    };
    // The second is far beyond any integer: it must neither wrap nor stop at the integer's limit.
    for (Case c : {Case{12.75, 127}, Case{1e19, 1e20}}) {
        CoinManager::Instance().ContributeCoin("m1", c.incomePerMin);
        const double before = CoinManager::Instance().TotalCoin();
        auto result = RewardService::Instance().OpenChest("Workshop");
        const double coins = Sum(result, RewardType::Coin);
        // The cut happens per slot, so the total must be a whole multiple. Two slots give 254,
        // while cutting only the sum would give 255, which is not a multiple of 127.
        const double slots = coins / c.perSlot;
        EXPECT_NEAR(slots, std::round(slots), 1e-9) << c.incomePerMin;
        EXPECT_GE(slots, 1) << c.incomePerMin;
        EXPECT_LE(slots, 8) << c.incomePerMin;
        EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), before + coins);
    }
}

TEST_F(RewardsTest, APortOrderChestDrawsDistinctPiecesWhileAnyCanDrop) {
    Start();
    std::set<std::string> pieces;
    for (int opening = 0; opening < 12; ++opening) {
        auto result = RewardService::Instance().OpenChest("Captain");
        ASSERT_EQ(result.size(), 2u);
        EXPECT_EQ(result[0].ID, "PO_A");
        // Both lines belong to PO_A, so SubID is what tells the pieces apart.
        EXPECT_NE(result[0].SubID, result[1].SubID);
        for (const auto& line : result)
            pieces.insert(line.SubID);
    }
    // Twelve openings draw 24 pieces, enough for each of the four to turn up.
    EXPECT_EQ(pieces.size(), 4u);

    // Before the card's map is reached nothing can drop, and the empty slots stay empty.
    UserData::MapData.Value()->Owner.at("Map_1").MapId = 0;
    EXPECT_TRUE(RewardService::Instance().OpenChest("Captain").empty());
}
