// The seaport in the real game, by taps alone: a player on the second map whose first phase has just unlocked is led
// through the seaport's lessons, accepts the build order, builds and finishes both phases (the second shortened by
// ads), opens the finished seaport, accepts a port order and evolves the first card. The bot delivers both build
// orders itself.
#include "GameScenarioFixture.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <string>

namespace {

struct SeaportScenarioTest : GameScenarioFixture {
    // Plays in spells of five minutes until the build orders of the phases up to this one are delivered; false when
    // they are not within the spells given.
    bool PlayUntilDelivered(int phase, int spells) {
        for (int spell = 0; spell < spells; ++spell) {
            if (Record("SeaportData").value("NextCurrentPhaseToUnlock", 0) >= phase) return true;
            Do("play 300");
        }
        return Record("SeaportData").value("NextCurrentPhaseToUnlock", 0) >= phase;
    }

    // A player on Copper Creek with every lesson behind them, 500K coins and the first presses.
    static void OnTheSecondMapWithTheTutorialDone(Store& store) {
        Json tutorial = Json::parse(R"({"CurrentStep":0,"NonBlockingSteps":[],"WaitingSteps":[],"Completed":[]})");
        for (int step = 1; step <= 51; ++step)
            tutorial["Completed"].push_back(step);
        tutorial["HireWorkerAttributeRemainingTime"] = 0;
        store.Set("TutorialData", DumpJson(tutorial));
        store.Set("MapId", "Map_2");
        store.Set("MapData", R"({"Owner":{"Map_1":{"MapId":1,"TotalCoin":0,"CoinPerMin":10},)"
                             R"("Map_2":{"MapId":2,"TotalCoin":500000,"CoinPerMin":100}}})");
        store.Set("MachineData", R"({"Owner":["SortAndCleanMachine_1","PackingMachine","CrusherMachine_1",)"
                                 R"("CrusherMachine_2"],"Opened":[],"OwnerLevel":{}})");
    }

    bool Passed(int step) {
        const Json completed = Record("TutorialData").value("Completed", Json::array());
        return std::find(completed.begin(), completed.end(), step) != completed.end();
    }
};

} // namespace

TEST_F(SeaportScenarioTest, FromTheFirstPhaseToAnEvolvedCardByTapsAlone) {
    Start();
    Do("wait 8");
    EditSave([](Store& store) {
        Json tutorial = Json::parse(R"({"CurrentStep":0,"NonBlockingSteps":[],"WaitingSteps":[],"Completed":[]})");
        for (int step = 1; step <= 51; ++step)
            if (step <= 25 || step >= 45) tutorial["Completed"].push_back(step);
        tutorial["HireWorkerAttributeRemainingTime"] = 0;
        store.Set("TutorialData", DumpJson(tutorial));
        store.Set("MapId", "Map_2");
        store.Set("MapData", R"({"Owner":{"Map_1":{"MapId":1,"TotalCoin":0,"CoinPerMin":10},)"
                             R"("Map_2":{"MapId":2,"TotalCoin":500000,"CoinPerMin":100}}})");
        store.Set("MachineData", R"({"Owner":["SortAndCleanMachine_1","PackingMachine","CrusherMachine_1",)"
                                 R"("CrusherMachine_2"],"Opened":[],"OwnerLevel":{}})");
    });
    Do("play 30");
    for (int step = 26; step <= 33; ++step)
        EXPECT_TRUE(Passed(step)) << "the lessons up to the accepted build order; stopped before " << step;

    ASSERT_TRUE(PlayUntilDelivered(1, 8)) << "the first build order delivered within 40 minutes";
    Do("play 400");
    for (int step = 34; step <= 37; ++step)
        EXPECT_TRUE(Passed(step)) << "the first phase built and finished; stopped before " << step;
    EXPECT_EQ(Record("SeaportData").value("CurrentPhaseToUnlock", 0), 1);
    Do("play 60");
    for (int step = 38; step <= 39; ++step)
        EXPECT_TRUE(Passed(step)) << "the second build order accepted; stopped before " << step;

    ASSERT_TRUE(PlayUntilDelivered(2, 8)) << "the second build order delivered within 40 minutes";
    // Fifteen minutes of building, shortened by ads five minutes at a time.
    for (int turn = 0; turn < 10 && !Passed(44); ++turn)
        Do("play 60 ads");
    for (int step = 40; step <= 44; ++step)
        EXPECT_TRUE(Passed(step)) << "the second phase built and the finished seaport opened; stopped before " << step;
    const Json seaport = Record("SeaportData");
    EXPECT_TRUE(seaport.value("BuildSeaportComplete", false));
    EXPECT_GE(seaport.value("OrderIndex", -1), 0) << "a port order accepted";
    EXPECT_GE(Record("PortOrderData")["Owner"].value("PO_Picnic", 0), 2) << "the first card evolved";
}

// A finished seaport with a full storage: a port order is accepted, loaded, carried across a restart and a closed
// game, skipped by an ad and claimed; the next is accepted and cancelled; then the bot runs the port on its own.
TEST_F(SeaportScenarioTest, PortOrdersAreLoadedAcrossARestartSkippedClaimedAndCancelledByTaps) {
    Start();
    Do("wait 8");
    EditSave([](Store& store) {
        OnTheSecondMapWithTheTutorialDone(store);
        // No card is owned: the first comes back with the finished seaport, and the offers are drawn from it.
        store.Set("SeaportData", R"({"CurrentPhaseToUnlock":2,"NextCurrentPhaseToUnlock":2,"UnlockToPhaseId":2,)"
                                 R"("BuildSeaportComplete":true,"CurrentProduct":200,"CurrentFood":100,)"
                                 R"("CurrentWater":100,"Orders":[],"OrderIndex":-1})");
        store.Delete("PortOrderData");
    });
    Do("wait 10");
    Do("press Seaport");
    Do("wait 1");
    Do("press Accept");
    Do("wait 1");
    Do("press Build");
    Do("wait 1");
    // The first batch joins the stages the storage covers, but never the last.
    Json seaport = Record("SeaportData");
    const int chosen = seaport.value("OrderIndex", -1);
    ASSERT_GE(chosen, 0);
    const Json order = seaport["Orders"][chosen];
    EXPECT_EQ(order.value("PortOrderID", ""), "PO_Picnic");
    EXPECT_EQ(order.value("NextStage", 0), 2);
    EXPECT_EQ(order.value("CurrentProduct", 0), 45);
    EXPECT_EQ(seaport.value("CurrentProduct", 0), 155);
    EXPECT_GT(order.value("TriggerBuildTime", int64_t{0}), 0);

    // A restart while the batch loads: nothing is taken again and the batch goes on from its start.
    EditSave([](Store&) {});
    Do("wait 10");
    Json again = Record("SeaportData");
    EXPECT_EQ(again.value("CurrentProduct", 0), 155);
    EXPECT_EQ(again.value("CurrentFood", 0), 90);
    EXPECT_EQ(again.value("CurrentWater", 0), 95);
    EXPECT_EQ(again["Orders"][chosen].value("CurrentProduct", 0), 45);
    EXPECT_EQ(again["Orders"][chosen].value("TriggerBuildTime", int64_t{0}),
              order.value("TriggerBuildTime", int64_t{0}));

    // The batch ends while the game is away; the last stage is a batch of its own, shortened by an ad.
    Do("away 600");
    Do("wait 2");
    Do("press Continue");
    Do("wait 1");
    EXPECT_TRUE(Record("SeaportData")["Orders"][chosen].value("BuildComplete", false));
    Do("press Seaport");
    Do("wait 1");
    Do("press Build");
    Do("wait 1");
    EXPECT_EQ(Record("SeaportData").value("CurrentProduct", 0), 140);
    Do("ads reward");
    Do("press SkipByAds");
    // The ad plays to its end before the skip counts.
    Do("wait 40");
    Do("press Claim");
    Do("wait 2");
    seaport = Record("SeaportData");
    EXPECT_EQ(seaport.value("BuildPortOrderCompleted", 0), 1);
    EXPECT_EQ(seaport.value("OrderIndex", 0), -1) << "three new offers to choose from";
    EXPECT_EQ(seaport.value("CurrentProduct", 0), 140) << "the claim takes nothing more";

    // The next order is accepted, loaded and cancelled after the question; what it took stays taken.
    Do("press Accept");
    Do("wait 1");
    Do("press Build");
    Do("wait 1");
    EXPECT_EQ(Record("SeaportData").value("CurrentProduct", 0), 95);
    // There is no cancel before the first batch is in.
    Do("away 600");
    Do("wait 2");
    Do("press Continue");
    Do("wait 1");
    Do("press Cancel");
    Do("wait 1");
    Do("press Yes");
    Do("wait 1");
    seaport = Record("SeaportData");
    EXPECT_EQ(seaport.value("OrderIndex", 0), -1);
    EXPECT_EQ(seaport.value("BuildPortOrderCompleted", 0), 1);
    EXPECT_EQ(seaport.value("CurrentProduct", 0), 95);

    // The bot chooses, loads, skips and claims on its own.
    Do("back");
    Do("play 300 ads");
    EXPECT_GE(Record("SeaportData").value("BuildPortOrderCompleted", 0), 2);
}

// The bot alone at a finished seaport. It comes back to an express order that has stalled with too little time left
// to load the rest: it cancels it, then chooses, loads, skips by ad and claims the next order, collects the card whose
// parts it holds and evolves the first.
TEST_F(SeaportScenarioTest, TheBotCancelsAnOrderPastSavingAndRunsThePortByItself) {
    Start();
    Do("wait 8");
    auto startOfPlay = [](Store& store) {
        OnTheSecondMapWithTheTutorialDone(store);
        store.Set("Gold", "100");
        store.Set("SeaportData", R"({"CurrentPhaseToUnlock":2,"NextCurrentPhaseToUnlock":2,"UnlockToPhaseId":2,)"
                                 R"("BuildSeaportComplete":true,"CurrentProduct":200,"CurrentFood":100,)"
                                 R"("CurrentWater":100,"MissionsCompleted":[30],"Orders":[],"OrderIndex":-1})");
        // Every part of the second card is held and the story mission it waits for is done.
        store.Set("PortOrderData", R"({"Owner":{"PO_Picnic":1},"OwnerPart":{"PO_Barge":{"0":1,"1":1,"2":1}}})");
        Json missions = Read(store, "MissionData");
        missions["ClaimedMissions"].push_back(30);
        store.Set("MissionData", DumpJson(missions));
    };
    EditSave(startOfPlay);
    Do("wait 5");
    Json seaport = Record("SeaportData");
    ASSERT_FALSE(seaport["Orders"].empty()) << "offers drawn for the finished seaport";

    // The first offer was chosen 25 minutes into its 30 as an express order; one batch is in and the storage covers
    // the next, but the 407 seconds of loading left no longer fit in the 300 it has.
    int64_t launch = 0;
    ASSERT_TRUE(ticks::ParseIso("2026-01-05T12:00:00", launch));
    Json& stalled = seaport["Orders"][0];
    stalled["PortOrderID"] = "PO_Picnic";
    stalled["BuildTime"] = 600;
    stalled["TriggerCreateTime"] = launch - 1520 * ticks::PerSecond;
    stalled["LimitTimeToChoose"] = 600;
    stalled["LimitTimeToComplete"] = 1800;
    stalled["TriggerChooseTime"] = launch - 1500 * ticks::PerSecond;
    stalled["CurrentStage"] = 1;
    stalled["NextStage"] = 1;
    stalled["CurrentProduct"] = 20;
    stalled["CurrentFood"] = 5;
    stalled["BuiltTime"] = 193;
    stalled["WaitToBuildTime"] = 0;
    stalled["TriggerBuildTime"] = 0;
    stalled["BuildComplete"] = true;
    seaport["OrderIndex"] = 0;
    const int64_t stalledChosenAt = stalled["TriggerChooseTime"].get<int64_t>();
    EditSave([&](Store& store) { store.Set("SeaportData", DumpJson(seaport)); });

    bool cancelled = false, chosen = false, loaded = false, skipped = false, claimed = false, cardsDone = false;
    for (int spell = 0; spell < 90 && !(claimed && skipped && cardsDone); ++spell) {
        Do("play 10 ads");
        const Json now = Record("SeaportData");
        const int index = now.value("OrderIndex", -1);
        const Json order = index >= 0 ? now["Orders"][index] : Json::object();
        const bool stalledStays = order.value("TriggerChooseTime", int64_t{0}) == stalledChosenAt;
        if (!stalledStays && !cancelled) {
            cancelled = true;
            EXPECT_EQ(now.value("BuildPortOrderCompleted", 0), 0) << "the stalled order went without a claim";
            EXPECT_EQ(now.value("CurrentProduct", 0) + order.value("CurrentProduct", 0), 200)
                << "the stalled order took nothing more; only the next one, if chosen already, did";
        }
        if (cancelled && index >= 0) {
            chosen = true;
            loaded = loaded || order.value("TriggerBuildTime", int64_t{0}) > 0 || order.value("CurrentStage", 0) > 0;
            skipped = skipped || order.value("BonusTimeBySkipAds", int64_t{0}) > 0;
        }
        claimed = now.value("BuildPortOrderCompleted", 0) >= 1;
        const Json cards = Record("PortOrderData")["Owner"];
        cardsDone = cards.contains("PO_Barge") && cards.value("PO_Picnic", 0) >= 2;
    }
    EXPECT_TRUE(cancelled) << "the stalled express order cancelled";
    EXPECT_TRUE(chosen) << "another order chosen";
    EXPECT_TRUE(loaded) << "the chosen order loaded from the storage";
    EXPECT_TRUE(skipped) << "its loading shortened by an ad";
    EXPECT_TRUE(claimed) << "the loaded order claimed";
    const Json cards = Record("PortOrderData")["Owner"];
    EXPECT_TRUE(cards.contains("PO_Barge")) << "the card whose parts were held collected";
    EXPECT_GE(cards.value("PO_Picnic", 0), 2) << "the first card evolved";
}

// Of the cards at the finished seaport only the last of the row can be evolved, and it lies out of sight: the bot
// drags the row to that card rather than opening the first card that shows an evolve button.
TEST_F(SeaportScenarioTest, TheBotEvolvesTheCardItMeansAtTheFarEndOfTheRow) {
    Start();
    Do("wait 8");
    EditSave([](Store& store) {
        OnTheSecondMapWithTheTutorialDone(store);
        // On Lavender Ridge, far from the coins and gold that move on to the next map.
        store.Set("MapId", "Map_3");
        store.Set("MapData", R"({"Owner":{"Map_1":{"MapId":1,"TotalCoin":0,"CoinPerMin":10},)"
                             R"("Map_2":{"MapId":2,"TotalCoin":0,"CoinPerMin":100},)"
                             R"("Map_3":{"MapId":3,"TotalCoin":600000000,"CoinPerMin":1000}}})");
        store.Set("Gold", "100");
        store.Set("SeaportData", R"({"CurrentPhaseToUnlock":2,"NextCurrentPhaseToUnlock":2,"UnlockToPhaseId":2,)"
                                 R"("BuildSeaportComplete":true,"CurrentProduct":0,"CurrentFood":100,)"
                                 R"("CurrentWater":100,"MissionsCompleted":[30],"Orders":[],"OrderIndex":-1})");
        // The barge lacks the parts a level uses up; the regatta holds them.
        store.Set("PortOrderData", R"({"Owner":{"PO_Barge":1,"PO_Regatta":1},)"
                                   R"("OwnerPart":{"PO_Regatta":{"0":1,"1":1,"2":1,"3":1,"4":1}}})");
    });
    for (int spell = 0; spell < 12 && Record("PortOrderData")["Owner"].value("PO_Regatta", 0) < 2; ++spell)
        Do("play 10");
    const Json owner = Record("PortOrderData")["Owner"];
    EXPECT_EQ(owner.value("PO_Regatta", 0), 2);
    EXPECT_EQ(owner.value("PO_Barge", 0), 1);
}
