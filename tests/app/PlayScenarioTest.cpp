// A new player on a fresh save, played by the playtest's bot through taps alone on the real start scene, screens and
// valley: the tutorial from the welcome to the wake-up button and the factory lesson, purchases and upgrades, orders,
// missions, a manager, the unlock chest and the move to the second map. What happened is read back from the store and
// the screens. A second test quits at every tutorial step and starts again on the same folder.
#include "GameScenarioFixture.h"

#include "game/data/ConfigMap.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// Game time the bot gets to reach the second map, and the frame it plays at: the game's clock and timers take any frame
// up to a tenth of a second. The sanitizers run the game about ten times slower, so there the bot plays only as far as
// the first map's lessons.
constexpr double Frame = 0.1;
#ifdef SUNPRESS_SANITIZED
constexpr double MostGameSeconds = 1200;
constexpr bool ToTheSecondMap = false;
#else
constexpr double MostGameSeconds = 5400;
constexpr bool ToTheSecondMap = true;
#endif

struct PlayScenarioTest : GameScenarioFixture {
    void SetUp() override {
        GameScenarioFixture::SetUp();
        frame = Frame;
        Start();
    }
    int Step() { return Record("TutorialData").value("CurrentStep", -1); }
    std::set<int> Completed() {
        std::set<int> done;
        for (const Json& step : Record("TutorialData").value("Completed", Json::array()))
            done.insert(step.get<int>());
        return done;
    }
    std::set<std::string> Screens() {
        std::set<std::string> shown;
        Json answer = Do("look");
        for (const auto& [layer, screens] : answer["screens"].items())
            for (const auto& name : screens)
                shown.insert(name.get<std::string>());
        return shown;
    }
    static std::string Missing(const std::set<int>& done, int first, int last) {
        std::string missing;
        for (int step = first; step <= last; ++step)
            if (!done.contains(step)) missing += " " + std::to_string(step);
        return missing;
    }
};

} // namespace

TEST_F(PlayScenarioTest, ANewPlayerReachesTheSecondMapByTapsAlone) {
    bool chestShown = false;
    double played = 0;
    const double need = Quillon::ConfigMap::Instance().Index().at("Map_2").CoinNeed;
    // What the first map came to, as last seen before the move: the new map starts its own records.
    Json machines, vehicles, orders;
    auto onTheNewMap = [&] {
        return Text("MapId") == "Map_2" && Record("MapData").value("Owner", Json::object()).contains("Map_2") &&
               !Screens().contains("Screen_OpenChest(Clone)");
    };
    // Short turns near the move, so that the chest is seen while it is open.
    while (played < MostGameSeconds && !onTheNewMap()) {
        if (Text("MapId") != "Map_2") {
            machines = Record("MachineData");
            vehicles = Record("VehicleData");
            orders = Record("OrderData");
        }
        // The lesson, the unlock and its chest follow within seconds of the coins being there, and the balance goes
        // up and down on the way: the turns are short from well before.
        const double coins =
            Record("MapData").value("Owner", Json::object()).value("Map_1", Json::object()).value("TotalCoin", 0.0);
        const double turn = coins >= 0.3 * need || Completed().contains(45) ? 0.5 : 30;
        ASSERT_TRUE(Play(turn));
        played += turn;
        if (Screens().contains("Screen_OpenChest(Clone)")) chestShown = true;
    }
    const std::set<int> done = Completed();
    EXPECT_EQ(Missing(done, 1, 25), "") << "tutorial steps never done";

    // Bought and upgraded on the first map: the press, a wagon, the belt to the level the press waits for.
    const Json owned = machines.value("Owner", Json::array());
    EXPECT_NE(std::find(owned.begin(), owned.end(), Json("CrusherMachine_1")), owned.end()) << machines.dump();
    const Json levels = machines.value("OwnerLevel", Json::object());
    int highest = 0;
    for (const auto& [id, level] : levels.items())
        highest = std::max(highest, level.value("Item1", 0));
    EXPECT_GE(highest, 25) << machines.dump();
    EXPECT_GE(vehicles.value("Owner", Json::object()).value("RawGrapeWapon", 0), 1);
    // Orders served (the manager lesson comes with the first one delivered), missions claimed, a manager unlocked.
    EXPECT_GT(orders.value("AcceptOrderCount", 0), 0);
    EXPECT_GE(Record("MissionData").value("ClaimedMissions", Json::array()).size(), 3u);
    EXPECT_FALSE(Record("NPCManagerData").value("Owner", Json::object()).empty());

    // Never long on the first map with nothing worth buying, and every second of play is put down to the stage that
    // held the chain back.
    const Json pace = Do("pace");
    EXPECT_LT(pace["dry"].value("Map_1", 1e9), 180.0) << pace.dump();
    double limited = 0;
    for (const auto& [stage, seconds] : pace["limits"].items())
        limited += seconds.get<double>();
    const double gameSeconds = Do("stats").value("frames", 0.0) * frame;
    EXPECT_NEAR(limited, gameSeconds, 10.0) << pace.dump();
    EXPECT_GT(Do("income").value("chain_per_min", 0.0), 0.0);

    if (!onTheNewMap()) {
        const Json map = Record("MapData").value("Owner", Json::object()).value("Map_1", Json::object());
        const std::string why = "no second map after " + std::to_string(played) + " s of play, with " +
                                std::to_string(map.value("TotalCoin", 0.0)) + " coins; factory lesson steps" +
                                Missing(done, 45, 51) + " not done";
        if (!ToTheSecondMap) GTEST_SKIP() << why;
        FAIL() << why;
    }
    EXPECT_EQ(Missing(done, 45, 51), "") << "factory lesson steps never done";
    EXPECT_TRUE(chestShown) << "the unlock chest was never opened on the screen";
    const std::string stats = Do("stats").dump();
    EXPECT_NE(stats.find("\"errors\":0"), std::string::npos) << stats;
}

// Each time a new tutorial step is on show the game is closed and opened again on the same folder; the bot then goes
// on from where the save left it, through the first part of the tutorial.
TEST_F(PlayScenarioTest, QuittingAtAnyTutorialStepNeverStrandsThePlayer) {
    std::set<int> quitAt;
    double sinceProgress = 0;
    // Longest the bot may take from one step to the next, in game time: the press waits for coins to come in.
    constexpr double LongestStep = 2400;
    // Steps are looked at twice a second: some last little longer than that.
    constexpr double Look = 0.5;
    while (!Missing(Completed(), 1, 25).empty()) {
        ASSERT_TRUE(Play(Look));
        const int step = Step();
        sinceProgress += Look;
        if (step > 0 && !quitAt.contains(step)) {
            quitAt.insert(step);
            sinceProgress = 0;
            Start();
            if (HasFatalFailure()) return;
        }
        ASSERT_LT(sinceProgress, LongestStep)
            << "stranded after quitting at step " << *quitAt.rbegin() << "; now at " << step
            << ", not done:" << Missing(Completed(), 1, 25) << "; " << Text("MachineData");
    }
    std::string seen;
    for (int step : quitAt)
        seen += " " + std::to_string(step);
    EXPECT_GE(quitAt.size(), 15u) << "too few steps were seen to tell:" << seen;
}

// Every vehicle of the first map is bought up but the juice barrows, whose row lies at the foot of the list: the bot
// drags the list down to it rather than tapping the first price it sees.
TEST_F(PlayScenarioTest, TheBotBuysTheVehicleItMeansFromTheFootOfTheList) {
    EditSave([](Store& store) {
        store.Set("TutorialData", TutorialDoneTo(51));
        store.Set("MapData", R"({"Owner":{"Map_1":{"MapId":1,"TotalCoin":60000,"CoinPerMin":100}}})");
        store.Set("MachineData", R"({"Owner":["SortAndCleanMachine_1","PackingMachine","CrusherMachine_1",)"
                                 R"("CrusherMachine_2","BlenderMachine_1"],"Opened":[],"OwnerLevel":{}})");
        store.Set("VehicleData", R"({"Owner":{"RawGrapeWapon":3,"WheelBarrow_1":3,"WheelBarrow_2":2,)"
                                 R"("WheelBarrow_3":3,"WheelBarrow_4":1,"WheelBarrow_5":1},"Level":{}})");
    });
    for (int spell = 0; spell < 12 && Record("VehicleData")["Owner"].value("WheelBarrow_4", 0) < 2; ++spell)
        Do("play 10");
    EXPECT_GE(Record("VehicleData")["Owner"].value("WheelBarrow_4", 0), 2);
}
