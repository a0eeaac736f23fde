// The timed offers, the shop and the battle pass in the real game, by taps alone, for a player with the tutorial behind
// them and a raw-grape wagon. The double-coins offer gives nothing for a failed or a skipped ad and banks an hour for a
// watched one, which the wall clock runs down while the game is closed and while it is in the background. The investor
// comes 135 s after the start, pays nothing for a failed ad, goes away when refused and comes back to pay for a watched
// one, and a restart keeps him away for what is left of his wait. The double-speed icon shows after its first cooldown,
// stays open through a skipped ad, cools down when declined, and a watched ad boosts for 120 s, which a restart 30 s in
// resumes with its time on the icon. The shop's free gems come once a day, its free chest for a watched ad only; the
// pass pays each reached reward once, sells experience for gems at a rising price and starts a new season from its
// last rank. The shop sells its chests and tokens for gems it has and refuses what it cannot pay. The extra-logs offer
// comes back after a refusal and sends its crates for a watched ad. The flash sale comes once the storage manager is
// strong enough and the juice warehouse full enough, stays through a skipped ad, comes back after a refusal, doubles
// the trucks for a watched ad, and ends with the map, as a running double-speed boost does.
#include "GameScenarioFixture.h"

#include "engine/base/Time.h"
#include "game/data/TableEnums.h"
#include "game/services/production/BuffManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t Hour = 3600 * TicksPerSecond;

int64_t Iso(const char* text) {
    int64_t at = 0;
    EXPECT_TRUE(ticks::ParseIso(text, at)) << text;
    return at;
}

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
    bool ShowsText(const std::string& screen, const std::string& text) {
        const Json seen = Do("look");
        for (const Json& label : seen["texts"])
            if (Str(label, "screen").starts_with(screen) && Str(label, "text") == text) return true;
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
            CloseAnyChest();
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
    int Gems() {
        const std::string gems = Text("Gem");
        return gems.empty() ? 0 : std::stoi(gems);
    }
    void TapOn(const Json& button) {
        const Json& rect = button["rect"];
        const int x = static_cast<int>(rect[0].get<double>() + rect[2].get<double>() / 2);
        const int y = static_cast<int>(rect[1].get<double>() + rect[3].get<double>() / 2);
        Do("tap " + std::to_string(x) + " " + std::to_string(y));
    }
    // Taps the shop's price button that asks so many gems, once the list has brought it into sight.
    void Buy(const std::string& gems) {
        for (int drags = 0; drags < 10; ++drags) {
            const Json seen = Do("look");
            for (const Json& button : seen["buttons"]) {
                if (!Str(button, "screen").starts_with("Screen_Shop") || Str(button, "name") != "Buy" ||
                    !button.value("reachable", false))
                    continue;
                const Json& box = button["rect"];
                for (const Json& label : seen["texts"]) {
                    const double x = label["rect"][0].get<double>() + label["rect"][2].get<double>() / 2;
                    const double y = label["rect"][1].get<double>() + label["rect"][3].get<double>() / 2;
                    if (Str(label, "text") != gems || x < box[0].get<double>() || y < box[1].get<double>() ||
                        x > box[0].get<double>() + box[2].get<double>() ||
                        y > box[1].get<double>() + box[3].get<double>())
                        continue;
                    TapOn(button);
                    Do("wait 2");
                    return;
                }
            }
            // Further down the list.
            Do("drag 640 600 640 450");
            Do("wait 1");
        }
        FAIL() << "no price of " << gems << " gems came into sight";
    }
    // A chest that was paid for opens on its own screen: tapped through to the end.
    void CloseAnyChest() {
        for (int n = 0; n < 12 && Shows("Screen_OpenChest"); ++n) {
            Do("back");
            Do("wait 1");
        }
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

// The shop's chests and tokens by taps: a chest paid in gems opens at once, one the gems do not cover is refused and
// costs nothing, and a token paid in gems is used at once.
TEST_F(OfferScenarioTest, TheShopSellsAChestAndATokenForGemsAndRefusesWhatItCannotPay) {
    ComeWithAWagon();
    EditSave([](Store& store) { store.Set("Gem", "70"); });
    Do("wait 8");
    Do("press Shop");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_Shop"));

    // The merchant's chest costs 60 gems, a quarter of an hour's token 10.
    Buy("60");
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(Shows("Screen_OpenChest")) << "a bought chest opens at once";
    CloseAnyChest();
    ASSERT_TRUE(Shows("Screen_Shop"));
    Buy("60");
    EXPECT_EQ(Gems(), 10) << "ten gems do not buy a chest";
    EXPECT_FALSE(Shows("Screen_OpenChest"));

    Buy("10");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Record("TimeTravelToken").value("Time15", -1), 0) << "the token is used as it is bought";
    EXPECT_TRUE(Shows("Screen_Shop"));
}

// The pass sells a rank's experience for gems, 50 dearer each time, and past its last rank starts a new season, which
// pays what was left unclaimed and shows its own dates.
TEST_F(OfferScenarioTest, ThePassSellsExperienceAndStartsANewSeasonFromItsLastRank) {
    clock = "2026-01-05T12:00:00";
    ComeWithAWagon();
    EditSave([](Store& store) { store.Set("Gem", "300"); });
    Do("wait 8");
    Do("press BattlePass");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_BattlePass"));
    const auto exp = [&] { return Record("BattlePassData").value("Exp", -1); };
    const int before = exp();
    for (const int price : {100, 150}) {
        const int gems = Gems();
        Do("press BuyExp");
        Do("wait 1");
        ASSERT_TRUE(Shows("PopUp_Question_Icon"));
        Do("press Yes");
        Do("wait 2");
        EXPECT_EQ(Gems(), gems - price);
    }
    EXPECT_GE(exp(), before + 1000);
    EXPECT_EQ(Record("BattlePassData").value("BuyEXPByGoldTimes", -1), 2);
    EXPECT_FALSE(HasButton("StartNew")) << "a new season only from the last rank";

    // A season begun before Christmas, now at its last rank.
    EditSave([](Store& store) {
        Json pass = Read(store, "BattlePassData");
        pass["Exp"] = 30 * 500;
        pass["StartTimeInTicks"] = Iso("2025-12-28T00:00:00");
        pass["ExpireTimeInTicks"] = Iso("2026-01-11T00:00:00");
        store.Set("BattlePassData", pass.dump());
    });
    Do("wait 8");
    const int season = Record("BattlePassData").value("ID", 0);
    Do("press BattlePass");
    Do("wait 1");
    EXPECT_TRUE(ShowsText("Screen_BattlePass", "Time frame: 12/28 - 1/11"));
    const int gems = Gems();
    Do("press StartNew");
    Do("wait 1");
    ASSERT_TRUE(Shows("Popup_Question"));
    Do("press Yes");
    Do("wait 3");
    CloseAnyChest();
    const Json pass = Record("BattlePassData");
    EXPECT_EQ(pass.value("ID", 0), season + 1);
    EXPECT_GT(Gems(), gems) << "the rewards left unclaimed are paid, the first rank's gems among them";
    EXPECT_LT(pass.value("Exp", -1), 500);
    EXPECT_EQ(pass.value("BuyEXPByGoldTimes", -1), 0) << "experience is cheap again";
    EXPECT_EQ(pass.value("ClaimedFreeRewards", Json::array()).dump(), "[]");
    ASSERT_TRUE(Shows("Screen_BattlePass"));
    EXPECT_TRUE(ShowsText("Screen_BattlePass", "Time frame: 1/5 - 1/19")) << "the new season's dates";
    EXPECT_FALSE(HasButton("StartNew"));
}

// The flash sale by taps, for a player whose storage manager is at level 3 and whose juice warehouse is full: it shows
// 420 s after the start, stays through a skipped ad, and after a refusal comes back within 150 s; a watched ad doubles
// the trucks until the map is left, which ends the sale, and a double-speed boost running with it, for good.
TEST_F(OfferScenarioTest, TheFlashSaleIsDeclinedThenBoughtAndEndsWithTheMapAsTheDoubleSpeedDoes) {
    ComeWithAWagon();
    EditSave([&](Store& store) {
        Json managers = Read(store, "NPCManagerData");
        managers["Owner"]["Mng_Storage"] = 3;
        store.Set("NPCManagerData", managers.dump());
        Json world = Read(store, "InGameData");
        Json bay = Json::array();
        for (int n = 0; n < 30; ++n)
            bay.push_back(
                {{"ProductType", 3}, {"KindOfVineyardID", "Kind_Sunberry"}, {"CoinValue", 10}, {"LogValue", 1}});
        world["Storages"]["JuiceWarehouse"] = Json::array({bay, bay, bay});
        store.Set("InGameData", world.dump());
        // Enough for the next map.
        Json maps = Read(store, "MapData");
        maps["Owner"]["Map_1"]["TotalCoin"] = 1e6;
        store.Set("MapData", maps.dump());
        store.Set("Gold", "20");
    });
    const auto trucks = [] { return BuffManager::Instance().GetBuffTarget("DeliveryTruck", AttributeType::Speed); };
    Do("wait 400");
    EXPECT_FALSE(HasButton("FlashSale")) << "the first look at the warehouse is 420 s after the start";
    ASSERT_TRUE(WaitForButton("FlashSale", 30));
    Do("press FlashSale");
    Do("wait 1");
    ASSERT_TRUE(Shows("Popup_FlashSale"));
    Watch("skip");
    EXPECT_TRUE(Shows("Popup_FlashSale")) << "a skipped ad leaves the offer open";
    EXPECT_EQ(trucks(), 1.0f);
    Do("press Close_FlashSale");
    Do("wait 1");
    EXPECT_FALSE(Shows("Popup_FlashSale"));
    EXPECT_FALSE(HasButton("FlashSale")) << "declined";

    Do("wait 110");
    EXPECT_FALSE(HasButton("FlashSale"));
    ASSERT_TRUE(WaitForButton("FlashSale", 45)) << "back 120 to 150 s after the refusal";
    Do("press FlashSale");
    Do("wait 1");
    Watch("reward");
    EXPECT_FALSE(Shows("Popup_FlashSale"));
    EXPECT_GT(std::stoll(Text("FlashSaleTriggerTick")), 0);
    EXPECT_EQ(trucks(), 2.0f) << "the trucks drive twice as fast";

    // A double-speed boost on top, then the next map while both run.
    ASSERT_TRUE(WaitForButton("DoubleSpeed", 100));
    Do("press DoubleSpeed");
    Do("wait 1");
    Watch("reward");
    const std::string picker = "Vintager";
    ASSERT_LT(BuffManager::Instance().GetBuffTarget(picker, AttributeType::Speed), 1.0f);
    Do("press FactoryInfo");
    Do("wait 1");
    Do("press Unlock");
    Do("wait 2");
    // The new map's chests are opened first; the map comes after them.
    CloseAnyChest();
    Do("wait 10");
    ASSERT_EQ(Text("MapId"), "Map_2");
    ASSERT_TRUE(Shows("MainGame"));
    EXPECT_EQ(std::stoll(Text("FlashSaleTriggerTick")), -1);
    EXPECT_FALSE(HasButton("FlashSale"));
    EXPECT_EQ(trucks(), 1.0f) << "the sale's speed does not outlive its map";
    EXPECT_EQ(BuffManager::Instance().GetBuffTarget(picker, AttributeType::Speed), 1.0f);
    EXPECT_EQ(Record("DoubleSpeedData").value("StartTimeSpeedup", int64_t{-1}), 0);
}
