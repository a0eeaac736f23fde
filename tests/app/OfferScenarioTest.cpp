// The timed offers, the shop and the battle pass in the real game, by taps alone, for a player with the tutorial behind
// them and a raw-grape wagon. The double-coins offer gives nothing for a failed or a skipped ad and banks an hour for a
// watched one, which the wall clock runs down while the game is closed and while it is in the background. The investor
// comes 135 s after the start, pays nothing for a failed ad, goes away when refused and comes back to pay for a watched
// one, and a restart keeps him away for what is left of his wait. The double-speed icon shows after its first cooldown,
// stays open through a skipped ad, cools down when declined, and a watched ad boosts for 120 s, which a restart 30 s in
// resumes with its time on the icon. The shop's free gems come once a day, its free chest for a watched ad only; the
// pass pays each reached reward once. The extra-logs offer comes back after a refusal and sends its crates for a
// watched ad.
#include "GameScenarioFixture.h"

#include "engine/base/Time.h"

#include <string>

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t Hour = 3600 * TicksPerSecond;

// A text field of a look, or "" when it is missing or null.
std::string Str(const Json& item, const char* key) {
    return item.contains(key) && item[key].is_string() ? item[key].get<std::string>() : "";
}

struct OfferScenarioTest : GameScenarioFixture {
    void ComeWithAWagon() {
        Start();
        Do("wait 8");
        EditSave([&](Store& store) {
            store.Set("TutorialData", TutorialDoneTo(51));
            Json vehicles = Read(store, "VehicleData");
            vehicles["Owner"]["RawGrapeWapon"] = 1;
            store.Set("VehicleData", vehicles.dump());
        });
        Do("wait 10");
    }
    int64_t Banked() { return Record("DoubleMoneyData").value("TickAccumulate", int64_t{-1}); }
    int Marks() {
        int marks = 0;
        for (const Json& mark : Record("DoubleMoneyData").value("OpenedAdsTime", Json::array()))
            marks += mark.get<bool>() ? 1 : 0;
        return marks;
    }
    bool HasButton(const std::string& name) {
        const Json seen = Do("look");
        for (const Json& button : seen["buttons"])
            if ((Str(button, "name") == name || Str(button, "event") == name) && button.value("reachable", false))
                return true;
        return false;
    }
    double Coins() {
        return Record("MapData").value("Owner", Json::object()).value("Map_1", Json::object()).value("TotalCoin", 0.0);
    }
    bool ShowsTextStarting(const std::string& start) {
        const Json seen = Do("look");
        for (const Json& label : seen["texts"])
            if (Str(label, "screen").starts_with("MainGame") && Str(label, "text").starts_with(start)) return true;
        return false;
    }
    // Taps every button of that name on the screen that can be pressed now, one after the other; how many there were.
    int TapAll(const std::string& screen, const std::string& name) {
        const Json seen = Do("look");
        int tapped = 0;
        for (const Json& button : seen["buttons"]) {
            if (!Str(button, "screen").starts_with(screen) || Str(button, "name") != name ||
                !button.value("interactable", false) || !button.value("reachable", false))
                continue;
            const Json& rect = button["rect"];
            const int x = static_cast<int>(rect[0].get<double>() + rect[2].get<double>() / 2);
            const int y = static_cast<int>(rect[1].get<double>() + rect[3].get<double>() / 2);
            Do("tap " + std::to_string(x) + " " + std::to_string(y));
            Do("wait 2");
            for (int n = 0; n < 12 && Shows("Screen_OpenChest"); ++n) {
                Do("back");
                Do("wait 1");
            }
            ++tapped;
        }
        return tapped;
    }
    // Waits up to the seconds given for a button to be there to tap.
    bool WaitForButton(const std::string& name, int seconds) {
        for (int waited = 0; waited < seconds; waited += 2) {
            if (HasButton(name)) return true;
            Do("wait 2");
        }
        return HasButton(name);
    }
    void Watch(const std::string& how, const std::string& button = "WatchAds") {
        Do("ads " + how);
        Do("press " + button);
        // The ad plays on its own screen first.
        for (int n = 0; n < 40 && (n == 0 || Shows("LocalAd")); ++n)
            Do("wait 1");
    }
};

} // namespace

TEST_F(OfferScenarioTest, DoubleCoinsAnHourBankedByAWatchedAdRunsDownAcrossARestartAndWhileAway) {
    ComeWithAWagon();
    Do("press DoubleMoney");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_DoubleMoney"));

    Watch("fail");
    Watch("skip");
    EXPECT_LE(Banked(), 0) << "an ad not seen to its end banks nothing";
    EXPECT_EQ(Marks(), 0);

    Watch("reward");
    const int64_t banked = Banked();
    EXPECT_GT(banked, Hour - 10 * TicksPerSecond);
    EXPECT_LE(banked, Hour);
    EXPECT_EQ(Marks(), 1);

    // Closed for twenty minutes: the bank ran down meanwhile.
    clock = "2026-01-05T12:20:00";
    Start();
    // Counted once the map is up, a few seconds after the start.
    Do("wait 5");
    const int64_t afterRestart = Banked();
    EXPECT_GT(afterRestart, 39 * 60 * TicksPerSecond);
    EXPECT_LT(afterRestart, 41 * 60 * TicksPerSecond);

    // Half an hour in the background runs it down by the wall clock; two hours more use it up.
    Do("away 1800");
    Do("wait 2");
    EXPECT_NEAR(static_cast<double>(Banked()), static_cast<double>(afterRestart - 1804 * TicksPerSecond),
                5.0 * TicksPerSecond);
    Do("away 7200");
    Do("wait 2");
    EXPECT_EQ(Banked(), 0);
    EXPECT_EQ(Marks(), 1) << "the chest's marks stay until it is claimed";
    const std::string stats = Do("stats").dump();
    EXPECT_NE(stats.find("\"errors\":0"), std::string::npos) << stats;
}

TEST_F(OfferScenarioTest, TheInvestorComesIsRefusedComesBackAndPaysForAWatchedAd) {
    ComeWithAWagon();
    EXPECT_FALSE(HasButton("VipInvestor"));
    Do("wait 140");
    ASSERT_TRUE(HasButton("VipInvestor")) << "he comes 135 s after the start";
    Do("press VipInvestor");
    Do("wait 1");
    ASSERT_TRUE(Shows("Popup_VipInvestor"));

    const double before = Coins();
    Watch("fail");
    EXPECT_TRUE(Shows("Popup_VipInvestor")) << "a failed ad leaves the offer open";
    EXPECT_EQ(Coins(), before);
    Do("press Close");
    Do("wait 1");
    EXPECT_FALSE(Shows("Popup_VipInvestor"));
    EXPECT_FALSE(HasButton("VipInvestor")) << "refused, he goes away";
    const int64_t refused = std::stoll(Text("VipInvestorTickCooldown"));
    EXPECT_GT(refused, 0);

    Do("wait 155");
    ASSERT_TRUE(HasButton("VipInvestor")) << "back within 90 to 149 s of the refusal";
    Do("press VipInvestor");
    Do("wait 1");
    const double offered = Coins();
    Watch("reward");
    EXPECT_FALSE(Shows("Popup_VipInvestor"));
    EXPECT_GT(Coins(), offered) << "a watched ad pays";
    EXPECT_GT(std::stoll(Text("VipInvestorTickCooldown")), refused);

    // Started again at once: he stays away until 135 s after the acceptance.
    Start();
    Do("wait 20");
    EXPECT_FALSE(HasButton("VipInvestor"));
    Do("wait 130");
    EXPECT_TRUE(HasButton("VipInvestor"));
}

TEST_F(OfferScenarioTest, DoubleSpeedShowsIsDeclinedShowsAgainAndItsBoostOutlastsARestart) {
    ComeWithAWagon();
    EXPECT_FALSE(HasButton("DoubleSpeed")) << "the first check starts a cooldown";
    ASSERT_TRUE(WaitForButton("DoubleSpeed", 100));
    Do("press DoubleSpeed");
    Do("wait 1");
    ASSERT_TRUE(Shows("Popup_DoubleSpeed"));
    Watch("skip");
    Do("wait 12");
    EXPECT_TRUE(Shows("Popup_DoubleSpeed")) << "a skipped ad leaves the offer open past its ten seconds";
    EXPECT_EQ(Record("DoubleSpeedData").value("StartTimeSpeedup", int64_t{-1}), 0);
    Do("press Close");
    Do("wait 1");
    EXPECT_FALSE(HasButton("DoubleSpeed")) << "declined, it cools down";

    ASSERT_TRUE(WaitForButton("DoubleSpeed", 100)) << "back within 60 to 90 s";
    Do("press DoubleSpeed");
    Do("wait 1");
    Watch("reward");
    EXPECT_FALSE(Shows("Popup_DoubleSpeed"));
    const int64_t started = Record("DoubleSpeedData").value("StartTimeSpeedup", int64_t{0});
    ASSERT_GT(started, 0);
    Do("wait 2");
    EXPECT_TRUE(ShowsTextStarting("01:5")) << "the boost's time left on the icon";

    // Closed and opened again 30 s into the boost: it goes on for the rest, then cools down for 90 to 135 s.
    clock = ticks::FormatIso(started + 30 * ticks::PerSecond);
    Start();
    Do("wait 10");
    EXPECT_EQ(Record("DoubleSpeedData").value("StartTimeSpeedup", int64_t{0}), started);
    EXPECT_TRUE(ShowsTextStarting("01:")) << "about 80 s of the boost left on the icon";
    Do("wait 85");
    const Json cooled = Record("DoubleSpeedData");
    EXPECT_GT(cooled.value("DisappearTime", int64_t{0}), started + 110 * ticks::PerSecond);
    EXPECT_GE(cooled.value("CooldownDuration", int64_t{0}), 90 * ticks::PerSecond) << "the longer cooldown of a boost";
}

// The shop by taps: the day's free gems, gone until midnight once taken, and the free chest, which a failed ad does not
// give and a watched one opens.
TEST_F(OfferScenarioTest, TheShopGivesItsFreeGemsOnceADayAndItsFreeChestForAWatchedAd) {
    ComeWithAWagon();
    Do("press Shop");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_Shop"));
    const int gems = std::stoi(Text("Gem").empty() ? "0" : Text("Gem"));
    Do("press Take");
    Do("wait 2");
    EXPECT_GT(std::stoi(Text("Gem")), gems);
    EXPECT_FALSE(HasButton("Take")) << "taken for today";

    const auto chestsLeft = [&] { return Record("ChestData").value("FreeChestAdsInShopAvailable", -1); };
    const int before = chestsLeft();
    Do("ads fail");
    Do("press Watch");
    Do("wait 3");
    EXPECT_EQ(chestsLeft(), before);
    EXPECT_FALSE(Shows("Screen_OpenChest"));
    Watch("reward", "Watch");
    EXPECT_TRUE(Shows("Screen_OpenChest")) << "the free chest opens at once";
    EXPECT_EQ(chestsLeft(), before - 1);

    // After midnight the gems are there again.
    for (int n = 0; n < 12 && Shows("Screen_OpenChest"); ++n) {
        Do("back");
        Do("wait 1");
    }
    Do("away 90000");
    Do("wait 3");
    if (Shows("Screen_OfflineReward")) {
        Do("press Continue");
        Do("wait 1");
    }
    if (!Shows("Screen_Shop")) {
        Do("press Shop");
        Do("wait 1");
    }
    EXPECT_TRUE(HasButton("Take"));
}

// The battle pass by taps: the first rank's rewards are claimed from their cells, each once, on both tracks.
TEST_F(OfferScenarioTest, ThePassPaysTheReachedRewardsOnceEachByTaps) {
    ComeWithAWagon();
    Do("press BattlePass");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_BattlePass"));
    const auto claimed = [&](const char* track) { return Record("BattlePassData").value(track, Json::array()).dump(); };
    EXPECT_EQ(claimed("ClaimedFreeRewards"), "[]");
    // Every claim is tapped where it is drawn, twice over; a claimed cell keeps its place and pays nothing again.
    EXPECT_GE(TapAll("Screen_BattlePass", "Claim"), 2);
    TapAll("Screen_BattlePass", "Claim");
    EXPECT_EQ(claimed("ClaimedFreeRewards"), "[1]");
    EXPECT_EQ(claimed("ClaimedPremiumRewards"), "[1]");
}

// The extra-logs offer by taps: declined, it comes back after its wait; taken for a watched ad, the crates are on
// their way and no new offer shows until they are in.
TEST_F(OfferScenarioTest, ExtraLogsAreDeclinedThenTakenForAWatchedAd) {
    ComeWithAWagon();
    ASSERT_TRUE(WaitForButton("ExtraLog", 70)) << "the first offer within 30 to 61 s";
    Do("press ExtraLog");
    Do("wait 1");
    ASSERT_TRUE(Shows("Popup_ExtraLog"));
    Watch("fail");
    EXPECT_TRUE(Shows("Popup_ExtraLog"));
    EXPECT_EQ(Record("ExtraLogData").value("RemainingLog", -1), 0);
    Do("press Close_ExtraLog");
    Do("wait 1");
    EXPECT_FALSE(HasButton("ExtraLog")) << "declined";

    ASSERT_TRUE(WaitForButton("ExtraLog", 70)) << "the next offer within 30 to 61 s";
    Do("press ExtraLog");
    Do("wait 1");
    const int amount = Record("ExtraLogData").value("Amount", 0);
    EXPECT_GE(amount, 20);
    EXPECT_LE(amount, 30);
    Watch("reward");
    EXPECT_FALSE(Shows("Popup_ExtraLog"));
    const Json taken = Record("ExtraLogData");
    EXPECT_EQ(taken.value("TriggerTicks", int64_t{0}), -1);
    EXPECT_GT(taken.value("RemainingLog", 0), 0);
    EXPECT_LE(taken.value("RemainingLog", 0), amount);
    EXPECT_FALSE(HasButton("ExtraLog"));
}
