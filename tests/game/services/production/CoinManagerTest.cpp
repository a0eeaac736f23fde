/*
 * Checks how the coin balance is kept: the record made for the map at start, paying, earning,
 * income per minute and pay for time away. The tests drive CoinManager and read the outcome from
 * the manager, from UserData and from the recording ports. RaisesOf counts how often a stored
 * value is announced during one action, and BalanceLog collects the balances that events carry, so
 * a missing announcement shows as well as a needless one.
 */
#include "ProductionTestSupport.h"

#include "game/services/production/MapService.h"

#include <algorithm>
#include <functional>

using Quillon::UserData;

namespace {
int RaisesOf(Quillon::ContextProperty<std::shared_ptr<Quillon::MapData>>& key, std::function<void()> action) {
    int raises = -1; // the subscription hears the current value first
    Subscription subscription = key.Subscribe([&](const auto&) { ++raises; });
    action();
    return raises;
}

// What the top bar reads when the balance changes.
struct BalanceLog : Object {
    void OnBalance(const UserDataEvent& event) {
        // An event without a map record is logged as -1, so it shows up in the compared list
        // instead of being read through null.
        seen.push_back(event.UserMapData ? event.UserMapData->TotalCoin : -1);
    }
    std::vector<double> seen;
};
} // namespace

TEST_F(ProductionTest, InitMakesTheMapRecordAndKeepsAChosenOfflineLimit) {
    LoadSave();
    UserData::MapId.Set(std::string("map1"));
    CoinManager::Instance().Init();
    EXPECT_EQ(UserData::MapData.Value()->Owner.size(), 1u);
    EXPECT_EQ(UserData::OfflineLimit.Value(), CoinManager::DEFAULT_LIMIT_OFFLANE_TIME);
    EXPECT_NE(Stored("MapData").find("\"map1\""), std::string::npos);

    UserData::OfflineLimit.Set(45);
    UserData::OfflineLimit.Raise();
    NextRun();
    LoadSave();
    CoinManager::Instance().Init();
    // The second Init finds a limit in the save and must not put the default back.
    EXPECT_EQ(UserData::OfflineLimit.Value(), 45);
}

TEST_F(ProductionTest, PayingUpToTheBalanceAndNotBeyond) {
    Start();
    Give(100);
    int signals = 0;
    // This counter starts at 0, not -1, because a command calls nobody at the moment of
    // subscribing.
    Subscription counting = CoinManager::Instance().UpdateCoinCommand.Subscribe([&] { ++signals; });

    // One coin too many is refused whole: no part payment, no raise and no signal.
    EXPECT_EQ(RaisesOf(UserData::MapData, [] { EXPECT_FALSE(CoinManager::Instance().UseIncome(101)); }), 0);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(Coins(), 100);

    // Paying 0 counts as a payment, so it announces once although the balance stays at 100.
    EXPECT_EQ(RaisesOf(UserData::MapData, [] { EXPECT_TRUE(CoinManager::Instance().UseIncome(0)); }), 1);
    EXPECT_EQ(signals, 1);

    EXPECT_TRUE(CoinManager::Instance().UseIncome(100));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(CoinManager::Instance().CurrentMapData()->TotalCoin, 0);

    Give(250);
    Restart();
    EXPECT_EQ(Coins(), 250);
}

TEST_F(ProductionTest, EarningPlaysTheEffectWhereItWasEarned) {
    Start();
    BalanceLog balance;
    WorldPort::Events().AddEventHandler(EVENT_HANDLER(balance, OnBalance));
    const double earnedInWorld = CoinManager::Instance().EarnedInWorld();
    // The three calls add 5 + 7 + 11 = 23. A position plays the effect in the world, true flies a
    // coin across the screen, and false shows neither.
    CoinManager::Instance().AddIncome(glm::vec3(1, 2, 3), 5);
    CoinManager::Instance().AddIncome(7, true);
    CoinManager::Instance().AddIncome(11, false);
    EXPECT_EQ(Coins(), 23);
    EXPECT_EQ(CoinManager::Instance().EarnedInWorld() - earnedInWorld, 5) << "granted coins are not the chain's";
    EXPECT_EQ(std::count(world->calls.begin(), world->calls.end(), "CoinEffect"), 1);
    EXPECT_EQ(std::count(screens->calls.begin(), screens->calls.end(), "FlyIn:Coin"), 1);
    CoinManager::Instance().UseIncome(3);
    EXPECT_EQ(balance.seen, (std::vector<double>{5, 12, 23, 20}));
    // The log is a local, so its handler is taken off before the test returns.
    WorldPort::Events().RemoveEventHandler(EVENT_HANDLER(balance, OnBalance));
}

TEST_F(ProductionTest, IncomePerMinuteFollowsTheContributionsOfThisMapOnly) {
    Start();
    auto& coins = CoinManager::Instance();
    coins.ContributeCoin("belt", 30);
    coins.ContributeCoin("picker", 12);
    EXPECT_EQ(coins.IncomePerMin(), 42);
    EXPECT_EQ(coins.CurrentMapData()->CoinPerMin, 42);

    // A producer's new figure replaces its old one: repeating 30 leaves the sum at 42 and raises
    // nothing, while 40 gives 40 + 12 = 52.
    EXPECT_EQ(RaisesOf(UserData::MapData, [&] { coins.ContributeCoin("belt", 30); }), 0);
    EXPECT_EQ(RaisesOf(UserData::MapData, [&] { coins.ContributeCoin("belt", 40); }), 1);
    EXPECT_EQ(coins.CurrentMapData()->CoinPerMin, 52);

    // The move to the next map forgets the old producers, which would otherwise inflate the new map's figures.
    Give(5000);
    UserData::Gold.Set(20);
    MapService::Instance().UnlockNextMap(true);
    EXPECT_EQ(coins.IncomePerMin(), 0);
    coins.ContributeCoin("press2", 8);
    EXPECT_EQ(coins.IncomePerMin(), 8);
    EXPECT_EQ(coins.CurrentMapData()->CoinPerMin, 8);
    // The finished map's record keeps the rate it had when the player left.
    EXPECT_EQ(UserData::MapData.Value()->Owner.at("map1").CoinPerMin, 52);
}

TEST_F(ProductionTest, OfflineIncomeIsPaidAtTheSavedRateUpToTheLimit) {
    struct Case {
        double awayMinutes;
        double creditedMinutes;
    };
    // The cap is 120 minutes. 119.5 shows that part minutes are paid, 50 x 119.5 = 5975, and -10
    // stands for a clock set back: the time away is reported as negative, but nothing is credited.
    const Case cases[] = {{180, 120}, {120, 120}, {119.5, 119.5}, {-10, 0}};
    Start();
    CoinManager::Instance().ContributeCoin("belt", 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awayMinutes);
        const auto away = static_cast<int64_t>(c.awayMinutes * ticks::PerMinute);
        // The exact comparison of AwayTicks needs Now() to give the same value here and inside the
        // service.
        UserData::LastOnlineTime.Set(Now() - away);
        const OfflineIncome income = CoinManager::Instance().GetOfflaneRewardInfo();
        EXPECT_EQ(income.AwayTicks, away);
        EXPECT_EQ(income.CreditedTicks, static_cast<int64_t>(c.creditedMinutes * ticks::PerMinute));
        EXPECT_DOUBLE_EQ(income.Coins, 50 * c.creditedMinutes);
    }
}

TEST_F(ProductionTest, NoOfflineIncomeWithoutALastVisit) {
    Start();
    CoinManager::Instance().ContributeCoin("belt", 50);
    const OfflineIncome income = CoinManager::Instance().GetOfflaneRewardInfo();
    // Without a last visit the time away is 0, not the whole span since tick zero.
    EXPECT_EQ(income.CreditedTicks, 0);
    EXPECT_EQ(income.AwayTicks, 0);
    EXPECT_EQ(income.Coins, 0);
}
