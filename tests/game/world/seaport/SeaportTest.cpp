// The seaport on the map: the construction phase it shows with its builders, the taps that open its screens, the
// map that makes it, and the loading of a port order by wagon, crane and boat.
#include "SeaportTestSupport.h"

#include "game/services/ScreenPort.h"
#include "game/world/characters/BuildingWorkerNpc.h"

#include <gtest/gtest.h>

namespace {
using Quillon::UserData;
using Sail = SeaportSailboat::SailboatState;

// Stands in for the screens and counts the calls, so a test can tell which popup a tap asked for
// without opening one.
class RecordingScreens : public ScreenPort {
public:
    void ShowBuildSeaport() override { ++buildSeaport; }
    void ShowBuildPortOrder() override { ++portOrders; }
    int buildSeaport = 0;
    int portOrders = 0;
};

// Reads the node's own flag, not its parents': a part can count as shown while the phase above it
// is hidden. A path that finds no node counts as not shown.
bool Shown(Seaport& seaport, const char* path) {
    Node* node = seaport.GetNode().Find(path);
    return node && node->ActiveSelf();
}

// Counts the builders whose node is switched on. Hidden ones stay in the list, so its size and
// this count can differ, and empty references are passed over.
int ActiveWorkers(const Seaport& seaport, int phase) {
    int count = 0;
    for (const Ref<BuildingWorkerNpc>& worker : seaport.Workers(phase))
        if (worker && worker->GetNode().ActiveSelf()) ++count;
    return count;
}
} // namespace

TEST_F(SeaportTest, ThePhaseShownFollowsTheRecordWithItsBuildersWhileItIsBuilt) {
    Seaport& seaport = MakeSeaport();
    SeaportService& service = SeaportService::Instance();
    EXPECT_TRUE(Shown(seaport, "P/A"));
    EXPECT_FALSE(Shown(seaport, "P/B"));
    EXPECT_FALSE(Shown(seaport, "P/C"));
    EXPECT_EQ(seaport.CurPhaseIndex(), -1) << "locked: the old site only";

    // Unlocked, its build order still out: the first phase's site.
    Data().UnlockToPhaseId = 1;
    // The record is edited in place, which tells nobody; the seaport looks at it again when it is
    // raised.
    Raise();
    EXPECT_EQ(seaport.CurPhaseIndex(), 1);
    EXPECT_TRUE(Shown(seaport, "P/A/Site"));
    EXPECT_FALSE(Shown(seaport, "P/A/Works"));

    // Building: the works instead of the site, one builder at each holder, facing as its first child does.
    Data().NextCurrentPhaseToUnlock = 1;
    Data().TriggerBuildTime = Now();
    service.CooldownBuildTime.Set(50);
    Raise();
    EXPECT_TRUE(seaport.IsBuilding());
    EXPECT_FALSE(Shown(seaport, "P/A/Site"));
    EXPECT_TRUE(Shown(seaport, "P/A/Works"));
    ASSERT_EQ(seaport.Workers(1).size(), 2u);
    EXPECT_EQ(ActiveWorkers(seaport, 1), 2);
    // The first holder stands at (1, 0, 0) and its child is turned 90 degrees about the vertical
    // axis, so the builder has to look along x.
    const Node& first = seaport.Workers(1)[0]->GetNode();
    EXPECT_LT(glm::distance(first.Position(), glm::vec3(1, 0, 0)), 1e-4f);
    EXPECT_GT(glm::dot(first.Forward(), glm::vec3(1, 0, 0)), 0.99f);

    // The timer runs out: the builders go; built, the site and the works both stand.
    service.CooldownBuildTime.Set(0);
    // No Raise in between: the timer reaching zero is enough to send the builders away, while the
    // record still says that the phase is being built.
    EXPECT_EQ(ActiveWorkers(seaport, 1), 0);
    Data().TriggerBuildComplete = true;
    Raise();
    // The build time is still set in the record, so the completed flag has to outweigh it.
    EXPECT_FALSE(seaport.IsBuilding());
    EXPECT_TRUE(Shown(seaport, "P/A/Site"));
    EXPECT_TRUE(Shown(seaport, "P/A/Works"));

    // The first phase completed: the second phase's site.
    Data().TriggerBuildComplete = false;
    Data().TriggerBuildTime = 0;
    Data().CurrentPhaseToUnlock = 1;
    Data().UnlockToPhaseId = 2;
    Raise();
    // One phase is done and two are unlocked, so the second is shown, though its build order is
    // not out yet.
    EXPECT_EQ(seaport.CurPhaseIndex(), 2);
    EXPECT_FALSE(Shown(seaport, "P/A"));
    EXPECT_TRUE(Shown(seaport, "P/B"));
    EXPECT_FALSE(Shown(seaport, "P/B/Works"));

    // Complete: only the finished port, with its boat and wagon made once and the builders hidden for good.
    Data().NextCurrentPhaseToUnlock = 2;
    Data().CurrentPhaseToUnlock = 2;
    Data().BuildSeaportComplete = true;
    Raise();
    EXPECT_TRUE(seaport.InitCompleteSeaportDone());
    EXPECT_FALSE(Shown(seaport, "P/A"));
    EXPECT_FALSE(Shown(seaport, "P/B"));
    EXPECT_TRUE(Shown(seaport, "P/C"));
    ASSERT_NE(seaport.Boat(), nullptr);
    ASSERT_NE(seaport.Wagon(), nullptr);
    // Several raises have gone by, so the map's objects are counted to show that a single boat was
    // made.
    int boats = 0;
    for (const Ref<MainObject>& object : Map::Instance()->MainObjects())
        if (dynamic_cast<SeaportSailboat*>(object.Get())) ++boats;
    EXPECT_EQ(boats, 1);
    EXPECT_FALSE(seaport.Boat()->GetNode().ActiveSelf()) << "no order chosen: the boat waits out of sight";
    EXPECT_EQ(ActiveWorkers(seaport, 1), 0);
}

TEST_F(SeaportTest, ATapOnTheSeaportOpensTheBuildPopupUntilItIsCompleteThenThePortOrders) {
    // The test keeps its own share of the recorder, so it can still read the counts after handing
    // it to the port.
    auto screens = std::make_shared<RecordingScreens>();
    ScreenPort::Install(screens);
    Seaport& seaport = MakeSeaport();
    ASSERT_TRUE(seaport.ClickTarget());
    Map::Events().HandleEvent(MapInputEvent(seaport.ClickTarget()));
    // A tap that hits no node has to open nothing: the count below stays at the one from the first
    // tap.
    Map::Events().HandleEvent(MapInputEvent(Ref<Node>()));
    EXPECT_EQ(screens->buildSeaport, 1);
    // The record is not raised here, so the seaport has to read it at the moment of the tap.
    Data().BuildSeaportComplete = true;
    Map::Events().HandleEvent(MapInputEvent(seaport.ClickTarget()));
    EXPECT_EQ(screens->portOrders, 1);
    // Takes the recorder out again, so that the tests after this one don't find it installed.
    ScreenPort::Install(nullptr);
}

TEST_F(SeaportTest, TheMapMakesTheSeaportFromTheSecondFactoryOn) {
    EnsureSave();
    PlayOn("Map_1", 0);
    Map& first = StartMap();
    EXPECT_EQ(first.Seaport(), nullptr);
    // Asking outright makes no difference on the first map: there is still no seaport.
    first.SpawnSeaport();
    EXPECT_EQ(first.Seaport(), nullptr);

    Restart();
    EnsureSave();
    PlayOn("Map_2", 0);
    Map& second = StartMap();
    ASSERT_NE(second.Seaport(), nullptr);
    // The map has already made one when it started, so a second call must not add another.
    second.SpawnSeaport();
    int seaports = 0;
    for (const Ref<MainObject>& object : second.MainObjects())
        if (dynamic_cast<Seaport*>(object.Get())) ++seaports;
    EXPECT_EQ(seaports, 1);
    EXPECT_EQ(second.FindById("Seaport"), second.Seaport());
}

TEST_F(SeaportTest, AChosenOrderBringsTheBoatInAndTheWagonAndCraneLoadItUntilItIsClaimed) {
    Seaport& seaport = MakeSeaport();
    SeaportService& service = SeaportService::Instance();
    service.CooldownBuildTime.Set(600);
    // An order is picked but its loading has not begun, which the -1 stands for. The raise that
    // follows completes the seaport and so makes the boat; without it there would be none to refer
    // to below.
    ChooseOrder(-1);
    Raise();
    SeaportSailboat& boat = *seaport.Boat();
    Animator& sailor = *boat.GetNode().Find("Model/Sailor")->GetComponent<Animator>();

    Chosen().TriggerChooseTime = Now();
    service.AcceptOrder.Execute();
    Frames(1, 0.1f);
    EXPECT_TRUE(boat.GetNode().ActiveSelf());
    EXPECT_TRUE(seaport.BoatMachine()->IsCurrentState(SeaportLoadGoodBoatState::MoveToPort));
    EXPECT_EQ(boat.State(), Sail::Move);

    // 12 s out the sails come down, once; then the boat lies at the quay.
    Frames(122, 0.1f);
    // With the frame above this makes 123 frames, or 12.3 s. At 8 units a second the 100 units to
    // the quay take 12.5 s, so the sails are down while the boat is still moving. Changing the
    // route's length or the frame count moves this narrow window.
    EXPECT_EQ(sailor.GetInteger("State"), static_cast<int>(Sail::Close));
    EXPECT_TRUE(seaport.BoatMachine()->IsCurrentState(SeaportLoadGoodBoatState::MoveToPort));
    Frames(20, 0.1f);
    EXPECT_TRUE(seaport.BoatMachine()->IsCurrentState(SeaportLoadGoodBoatState::Idle));
    EXPECT_EQ(boat.State(), Sail::Idle);
    EXPECT_EQ(sailor.GetInteger("State"), static_cast<int>(Sail::Idle));

    // The wagon has loaded at the storage, driven to the crane, and the crane lifts: the wagon heads back empty.
    int lifts = 0;
    bool wasLoading = false;
    // Watches 15 s in small steps and counts the moments at which a lift begins. The clip lasts 2
    // s, about 40 of these frames, so counting the frames themselves would take one lift for many.
    for (int i = 0; i < 300; ++i) {
        Frames(1, 0.05f);
        const bool loading = seaport.CraneMachine()->IsCurrentState(SeaportLoadGoodCraneState::CraneLoading);
        if (loading && !wasLoading) ++lifts;
        wasLoading = loading;
    }
    EXPECT_GE(lifts, 2) << "the wagon keeps shuttling while the batch has time left";
    EXPECT_FALSE(seaport.WagonMachine()->IsCurrentState(SeaportLoadGoodWagonState::None));

    // Claimed, new offers drawn: the boat backs off, sets sail 7 s later, and sails out of sight.
    Data().OrderIndex = -1;
    // The order index is cleared first, so that by the time the seaport hears of the finish no
    // order is chosen and the boat has to leave.
    service.BuildPortOrderFinishCommand.Execute();
    EXPECT_TRUE(seaport.BoatMachine()->IsCurrentState(SeaportLoadGoodBoatState::MoveBack));
    Frames(72, 0.1f);
    // 7.2 s after the claim, just past the 7 s mark and short of the 7.5 s that the 60 units of
    // backing take.
    EXPECT_EQ(sailor.GetInteger("State"), static_cast<int>(Sail::Open));
    // 40 units are left from the end of the backing to the last waypoint, about 5 s, so 20 s is
    // plenty.
    Frames(200, 0.1f);
    EXPECT_TRUE(seaport.BoatMachine()->IsCurrentState(SeaportLoadGoodBoatState::None));
    EXPECT_FALSE(boat.GetNode().ActiveSelf());
}

TEST_F(SeaportTest, AShortBatchKeepsTheWagonAtTheStorageWhileTheBoatStillComesIn) {
    Seaport& seaport = MakeSeaport();
    // With 100 on the timer the wagon stays put, where the 600 of the test above keeps it going
    // back and forth.
    SeaportService::Instance().CooldownBuildTime.Set(100);
    ChooseOrder(Now());
    Raise();
    Frames(200, 0.1f);
    EXPECT_TRUE(seaport.BoatMachine()->IsCurrentState(SeaportLoadGoodBoatState::Idle));
    // Whether the wagon is still loading or has given up is left open; what counts is that it has
    // not left the storage.
    const auto wagonState = seaport.WagonMachine()->CurrentState();
    EXPECT_TRUE(wagonState == SeaportLoadGoodWagonState::None ||
                wagonState == SeaportLoadGoodWagonState::LoadAtStorage);
    EXPECT_LT(glm::distance(seaport.Wagon()->GetNode().Position(), WagonRoute.front()), 1e-4f);
}

TEST_F(SeaportTest, AfterARestartTheBoatOfAChosenOrderLiesAtTheQuayAtOnce) {
    EnsureSave();
    // The order is in the record before the seaport exists, as it would be after loading a save.
    // No raise and no frame follow, so the seaport has to put the boat at the quay while it is
    // being made.
    ChooseOrder(Now());
    Seaport& seaport = MakeSeaport();
    SeaportSailboat& boat = *seaport.Boat();
    EXPECT_TRUE(boat.GetNode().ActiveSelf());
    EXPECT_TRUE(seaport.BoatMachine()->IsCurrentState(SeaportLoadGoodBoatState::Idle));
    EXPECT_EQ(boat.State(), Sail::Idle);
    EXPECT_LT(glm::distance(boat.GetNode().Position(), BoatRoute[1]), 1e-4f);
}

TEST_F(SeaportTest, ASkipOrACancelPutsTheWagonBackAtTheStorageAndTheCraneAtRest) {
    Seaport& seaport = MakeSeaport();
    SeaportService& service = SeaportService::Instance();
    service.CooldownBuildTime.Set(600);
    ChooseOrder(Now());
    Raise();
    // Until a lift is under way.
    for (int i = 0; i < 600 && !seaport.CraneMachine()->IsCurrentState(SeaportLoadGoodCraneState::CraneLoading); ++i)
        Frames(1, 0.05f);
    // 0.8 s into the lift, between the take at 0.5 s and the drop at 1.2 s, so the load is hanging
    // from the hook. Moving those events in the test's clip means changing this wait too.
    Frames(16, 0.05f);
    ASSERT_TRUE(seaport.CraneMachine()->IsCurrentState(SeaportLoadGoodCraneState::CraneLoading));
    ASSERT_TRUE(Shown(seaport, "P/C/Crane/Load")) << "the load is on the hook, the wagon on its way back";

    // No frame runs after the skip, so the crane, its load and the wagon have to be put back
    // within the call itself.
    service.SkipSeaportOrderTime.Execute();
    EXPECT_TRUE(seaport.CraneMachine()->IsCurrentState(SeaportLoadGoodCraneState::Idle));
    EXPECT_TRUE(seaport.Crane()->IsIdle());
    EXPECT_FALSE(Shown(seaport, "P/C/Crane/Load"));
    EXPECT_LT(glm::distance(seaport.Wagon()->GetNode().Position(), WagonRoute.front()), 1e-4f);
}
