/*
 * Checks time travel tokens on both sides, using them and buying them. Using one pays the income
 * of its minutes and takes the same time off the seaport's build, while buying trades Gem for one
 * more in the save. The service works on the shared save, so the expected balances carry from step
 * to step.
 */
#include "RewardsFixture.h"

#include "game/services/rewards/TimeTravelService.h"

using Quillon::UserData;

namespace {
int Tokens() { return UserData::TimeTravelToken.Value()->at("Time60"); }
} // namespace

TEST_F(RewardsTest, ATokenPaysItsMinutesAtTheSavedIncomeAndBringsTheSeaportNearer) {
    Start();
    auto& tokens = TimeTravelService::Instance();
    auto seaport = UserData::SeaportData.Value();
    seaport->TriggerBuildTime = 3 * ticks::PerHour;

    struct Case {
        double coinPerMin;
        double paid;
        int64_t buildTimeAfter;
    };
    // Time60 covers 60 minutes, so 250 coins a minute pay 15000. The second case earns nothing yet
    // still takes its hour off: 3 hours, then 2, then 1.
    for (Case c : {Case{250, 15000, 2 * ticks::PerHour}, Case{0, 0, ticks::PerHour}}) {
        UserData::MapData.Value()->Owner.at("Map_1").CoinPerMin = c.coinPerMin;
        EXPECT_EQ(tokens.TimeTravelCoin("Time60"), c.paid);
        tokens.AddToken("Time60", 1);
        const double before = CoinManager::Instance().TotalCoin();
        tokens.UseToken("Time60");
        EXPECT_EQ(CoinManager::Instance().TotalCoin(), before + c.paid);
        EXPECT_EQ(seaport->TriggerBuildTime, c.buildTimeAfter);
        EXPECT_EQ(Tokens(), 0);
    }

    // Not held: nothing at all.
    UserData::MapData.Value()->Owner.at("Map_1").CoinPerMin = 250;
    // The income is back at 250, since at zero a wrongly paid token would not show in the balance.
    tokens.UseToken("Time60");
    tokens.UseToken("NoSuchToken");
    EXPECT_EQ(CoinManager::Instance().TotalCoin(), 15000);
    EXPECT_EQ(seaport->TriggerBuildTime, ticks::PerHour);
}

TEST_F(RewardsTest, ATokenIsBoughtForExactlyItsPrice) {
    Start();
    UserData::Gem.Set(30);
    EXPECT_TRUE(TimeTravelService::Instance().BuyToken("Time60"));
    EXPECT_EQ(UserData::Gem.Value(), 0);
    EXPECT_EQ(Tokens(), 1);
    ASSERT_EQ(screens->flyIns.size(), 1u);
    EXPECT_EQ(screens->flyIns[0].type, RewardType::TimeTravelToken);

    // The Gem is now 0, so this refusal shows the text. The unknown ID is refused without one,
    // which is why a single text is expected.
    EXPECT_FALSE(TimeTravelService::Instance().BuyToken("Time60"));
    EXPECT_FALSE(TimeTravelService::Instance().BuyToken("NoSuchToken"));
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(screens->texts, std::vector<std::string>{"Insufficient Gem!!!"});
}
