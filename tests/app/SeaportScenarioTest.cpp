// The seaport in the real game, by taps alone: a player on the second map whose first phase has just unlocked is led
// through the seaport's lessons, accepts the build order, builds and finishes both phases (the second shortened by
// ads), opens the finished seaport, accepts a port order and evolves the first card. Where the lessons wait for
// juice to be delivered, the save is moved on between runs, as a long delivery would leave it.
#include "GameScenarioFixture.h"

#include <algorithm>
#include <string>

namespace {

struct SeaportScenarioTest : GameScenarioFixture {
    // The build order of the current phase delivered and claimed, with the lesson that follows waiting.
    void DeliverBuildOrder(int delivered, int lesson) {
        EditSave([&](Store& store) {
            Json seaport = Read(store, "SeaportData");
            seaport["NextCurrentPhaseToUnlock"] = delivered;
            store.Set("SeaportData", DumpJson(seaport));
            Json tutorial = Read(store, "TutorialData");
            tutorial["WaitingSteps"] = Json::array({lesson});
            store.Set("TutorialData", DumpJson(tutorial));
            store.Delete("OrderData");
        });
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

    DeliverBuildOrder(1, 34);
    Do("play 400");
    for (int step = 34; step <= 37; ++step)
        EXPECT_TRUE(Passed(step)) << "the first phase built and finished; stopped before " << step;
    EXPECT_EQ(Record("SeaportData").value("CurrentPhaseToUnlock", 0), 1);

    DeliverBuildOrder(2, 40);
    Do("play 120 ads");
    EXPECT_TRUE(Passed(44)) << "the finished seaport opened";
    const Json seaport = Record("SeaportData");
    EXPECT_TRUE(seaport.value("BuildSeaportComplete", false));
    EXPECT_GE(seaport.value("OrderIndex", -1), 0) << "a port order accepted";
    EXPECT_GE(Record("PortOrderData")["Owner"].value("PO_Picnic", 0), 2) << "the first card evolved";
}
