// Random input from a player who makes no sense of the game, and what it must not do: leave a step of the guide
// waiting for a tap that can no longer come, log an error, or leave the bot unable to play on.
#include "GameScenarioFixture.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

struct MonkeyTest : GameScenarioFixture {
    int Step() { return Record("TutorialData").value("CurrentStep", -1); }
    bool Passed(int step) {
        const Json completed = Record("TutorialData").value("Completed", Json::array());
        return std::find(completed.begin(), completed.end(), step) != completed.end();
    }
    // What the current map's balance holds.
    double Coins() {
        const Json maps = Record("MapData").value("Owner", Json::object());
        const std::string map = Text("MapId");
        return maps.contains(map) ? maps[map].value("TotalCoin", 0.0) : 0.0;
    }
    // What the player owns and how far it is raised: a purchase or an upgrade of any kind changes one of the records.
    // The balance is left out, as it moves by itself.
    std::string Possessions() {
        std::string owned = Text("MapId");
        for (const char* key : {"MachineData", "VehicleData", "NPCOfVineyardData", "VineyardData", "NPCManagerData"})
            owned += "\n" + Text(key);
        return owned;
    }
    // A game whose guide stands at this step once the map is in, with whatever else the save is to hold.
    void StartAtStep(int step, const std::function<void(Store&)>& more = {}) {
        Start();
        Do("wait 8");
        EditSave([&](Store& store) {
            Json tutorial = Json::parse(TutorialDoneTo(step - 1));
            tutorial["CurrentStep"] = step;
            store.Set("TutorialData", DumpJson(tutorial));
            if (more) more(store);
        });
        Do("wait 15");
    }
};

} // namespace

// The guide's step in the vineyard's screen holds every other button down; the back key must not close the screen.
TEST_F(MonkeyTest, TheBackKeyLeavesTheScreenOfAHeldStepUp) {
    Start();
    for (int i = 0; i < 80 && Step() != 5; ++i) {
        playtest->Execute("wait 0.5");
        playtest->Execute("press CompleteTutorial");
    }
    ASSERT_EQ(Step(), 5) << "the guide never asked for the vineyard";
    Do("wait 1");
    Do("touch Vineyard_1");
    Do("wait 1");
    ASSERT_EQ(Step(), 6);
    ASSERT_TRUE(Shows("Screen_VineYardInfo"));
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(Shows("Screen_VineYardInfo")) << "the back key closed the screen the step is in";
    EXPECT_TRUE(Do("press Button").value("ok", false)) << "the hire button the step lifts";
}

// A player who took the harbormaster's order from the orders screen before the seaport's lessons reached it is not
// asked to take it again: those two steps pass at once.
TEST_F(MonkeyTest, TheHarbormastersStepsPassWhenHisOrderIsAlreadyTaken) {
    frame = 0.1;
    Start();
    Do("wait 8");
    EditSave([](Store& store) {
        store.Set("TutorialData", TutorialDoneTo(51));
        store.Set("MapId", "Map_2");
        store.Set("MapData", R"({"Owner":{"Map_1":{"MapId":1,"TotalCoin":0,"CoinPerMin":10},)"
                             R"("Map_2":{"MapId":2,"TotalCoin":500000,"CoinPerMin":100}}})");
        store.Set("MachineData", R"({"Owner":["SortAndCleanMachine_1","PackingMachine","CrusherMachine_1",)"
                                 R"("CrusherMachine_2"],"Opened":[],"OwnerLevel":{}})");
    });
    // The seaport opens on the second map and its build order comes in; the player takes it from the orders screen.
    auto taken = [&] {
        for (const auto& order : Record("OrderData").value("OrdersInDelivery", Json::array()))
            if (order.value("OrderType", -1) == 1) return true;
        return false;
    };
    for (int i = 0; i < 40 && !taken(); ++i) {
        playtest->Execute("wait 1");
        if (!Shows("Popup_OrderInfo")) playtest->Execute("press Order");
        playtest->Execute("wait 0.5");
        playtest->Execute(i % 3 == 2 ? "press Right" : "press Accept");
    }
    ASSERT_TRUE(taken()) << "no build order taken";
    // Only now do the lessons reach the order.
    EditSave([](Store& store) {
        Json tutorial = Json::parse(TutorialDoneTo(51));
        auto& done = tutorial["Completed"];
        done.erase(std::remove_if(done.begin(), done.end(),
                                  [](const Json& step) { return step.get<int>() >= 32 && step.get<int>() <= 44; }),
                   done.end());
        tutorial["CurrentStep"] = 32;
        store.Set("TutorialData", DumpJson(tutorial));
    });
    Do("wait 15");
    EXPECT_TRUE(Passed(32) && Passed(33)) << Text("TutorialData");
    EXPECT_NE(Step(), 32);
    EXPECT_NE(Step(), 33);
}

// The clock set back while the guide waits for a finished phase: the phase is building again, so its steps wait for
// it to end rather than hold the player to a button that is not there.
TEST_F(MonkeyTest, TheStepsOfAFinishedPhaseWaitWhenTheClockWentBack) {
    frame = 0.1;
    Start();
    Do("wait 8");
    EditSave([](Store& store) {
        Json tutorial = Json::parse(TutorialDoneTo(51));
        auto& done = tutorial["Completed"];
        done.erase(std::remove_if(done.begin(), done.end(),
                                  [](const Json& step) { return step.get<int>() >= 36 && step.get<int>() <= 44; }),
                   done.end());
        tutorial["CurrentStep"] = 37;
        store.Set("TutorialData", DumpJson(tutorial));
        store.Set("MapId", "Map_2");
        store.Set("MapData", R"({"Owner":{"Map_1":{"MapId":1,"TotalCoin":0,"CoinPerMin":10},)"
                             R"("Map_2":{"MapId":2,"TotalCoin":500000,"CoinPerMin":100}}})");
        // The build was started a year after the clock now stands.
        Json seaport = Read(store, "SeaportData");
        seaport["TriggerBuildTime"] = 639400000000000000;
        seaport["TriggerBuildComplete"] = false;
        seaport["CurrentPhaseToUnlock"] = 0;
        seaport["NextCurrentPhaseToUnlock"] = 1;
        seaport["UnlockToPhaseId"] = 1;
        store.Set("SeaportData", DumpJson(seaport));
    });
    Do("wait 15");
    EXPECT_NE(Step(), 36);
    EXPECT_NE(Step(), 37);
    EXPECT_FALSE(Passed(36) || Passed(37)) << "the steps come again when the build ends";
    const double coins = Coins();
    const std::string owned = Possessions();
    ASSERT_TRUE(Play(120));
    EXPECT_TRUE(Coins() > coins || Possessions() != owned) << "the bot is held";
}

// The step that asks for a tap on the belt holds the world still but not the main screen's buttons, so the build
// screen may be opened over the belt; the bot closes it and goes on with the guide.
TEST_F(MonkeyTest, TheBotClosesAScreenOverTheBeltTheGuideWaitsFor) {
    frame = 0.1;
    // The guide takes the step up again from the one before it once the map is in.
    StartAtStep(11);
    for (int i = 0; i < 40 && Step() != 11; ++i) {
        playtest->Execute("wait 0.5");
        playtest->Execute("press CompleteTutorial");
    }
    ASSERT_EQ(Step(), 11) << Text("TutorialData");
    // Once the speech has popped in, the dimming lets taps through to the world and to the main screen alike.
    Do("wait 2");
    Do("press Structure");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_Structure"));
    ASSERT_TRUE(Play(30));
    EXPECT_TRUE(Passed(11)) << Text("TutorialData");
}

// The main screen's wake button brings the camera to the sleepers, but not while a step holds the camera on the
// vineyard it asks to be tapped: the player could not drag the vineyard back into view.
TEST_F(MonkeyTest, TheWakeButtonLeavesTheCameraOnTheVineyardTheGuideWaitsFor) {
    frame = 0.1;
    StartAtStep(15, [](Store& store) {
        // The grape wagon, whose driver is the first to doze off.
        Json vehicles = Read(store, "VehicleData");
        vehicles["Owner"]["RawGrapeWapon"] = 1;
        vehicles["Level"]["RawGrapeWapon"] = 1;
        store.Set("VehicleData", DumpJson(vehicles));
    });
    ASSERT_EQ(Step(), 15) << Text("TutorialData");
    // The button shows once a driver has dozed off.
    bool pressed = false;
    for (int i = 0; i < 30 && !pressed; ++i)
        pressed = playtest->Execute("wait 10").find("ok") != std::string::npos &&
                  playtest->Execute("press WakeUp").find("\"ok\":true") != std::string::npos;
    ASSERT_TRUE(pressed) << "no driver fell asleep";
    Do("wait 2");
    EXPECT_TRUE(Do("touch Vineyard_1").value("ok", false));
    Do("wait 1");
    EXPECT_NE(Step(), 15) << Text("TutorialData");
}

// A goal on the mission strip opens its machine's popup, which brings the camera to the machine; closing it while a
// step holds the camera on the vineyard it asks to be tapped brings the camera back to the vineyard.
TEST_F(MonkeyTest, AMachinesPopupGivesTheCameraBackToTheVineyardTheGuideWaitsFor) {
    frame = 0.1;
    StartAtStep(15);
    ASSERT_EQ(Step(), 15) << Text("TutorialData");
    // The third goal, the belt's level.
    Do("tap 216 544");
    Do("wait 2");
    ASSERT_TRUE(Shows("Popup_MachineInfo"));
    Do("press ClosePopup_MachineInfoView");
    Do("wait 2");
    EXPECT_TRUE(Do("touch Vineyard_1").value("ok", false));
    Do("wait 1");
    EXPECT_NE(Step(), 15) << Text("TutorialData");
}

// Game seconds of each part below; fewer under the sanitizers, which run the game ten times slower.
#ifdef SUNPRESS_SANITIZED
constexpr int FirstSeconds = 600, MonkeySeconds = 90, PlaySeconds = 90;
#else
constexpr int FirstSeconds = 900, MonkeySeconds = 300, PlaySeconds = 300;
#endif

// Minutes of random input on a save some way into the first map: no error line, and the bot plays on from there,
// in the same run and after a restart.
TEST_F(MonkeyTest, TheBotPlaysOnAfterTheMonkey) {
    frame = 0.1;
    Start();
    ASSERT_TRUE(Play(FirstSeconds));
    for (bool restart : {false, true}) {
        Do("monkey " + std::to_string(MonkeySeconds));
        EXPECT_EQ(Do("stats").value("errors", -1), 0);
        if (restart) Start();
        const double coins = Coins();
        const std::string owned = Possessions();
        ASSERT_TRUE(Play(PlaySeconds));
        EXPECT_TRUE(Coins() > coins || Possessions() != owned)
            << "the bot made no progress after the monkey" << (restart ? " and a restart" : "");
        EXPECT_EQ(Do("stats").value("errors", -1), 0);
    }
}
