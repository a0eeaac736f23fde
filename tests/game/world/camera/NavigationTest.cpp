// The camera sent to world objects by id: a machine and a vineyard of the map, registered objects (the last under an
// id wins), the sleeping vehicle to wake first, and the missions' go-to buttons turned into screens.
#include "../core/WorldFixtures.h"
#include "../core/WorldTestSupport.h"
#include "CameraTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/model/UserData.h"
#include "game/services/ScreenPort.h"
#include "game/world/map/Map.h"
#include "game/world/map/MapWorldPort.h"
#include "game/world/navigation/NavigationEventHandler.h"
#include "game/world/navigation/NavigationManager.h"
#include "game/world/navigation/NavigationObject.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon;

namespace {
// A map whose points stand at (i, 0, 0): machine M at point 6, vineyard V1 at point 3, and the camera rig at the
// origin.
class NavigationTest : public WorldTest {
protected:
    // Everything the map reads is written here, but the map itself is left to each test to start.
    // A test can therefore still add sheets first, as the driver tests do with ConfigVehicle
    // before they call StartMap.
    void SetUp() override {
        WorldTest::SetUp();
        Template("Machine", R"(<Node name="Machine"><LinkProbe/></Node>)");
        Template("Vines", R"(<Node name="Vines"><FixtureStore/></Node>)");
        Sheet("ConfigMap", "ID\tIndex\nm1\t1\n");
        Sheet("ConfigMachine", "ID\tPointIndex\tPrefabPath\tUnlockAtMap\nM\t6\tPrefabs/Test/Machine\t1\n");
        Sheet("ConfigUpgradeMachines", "ID_NPC\nM\n");
        Sheet("ConfigEvolveMachines", "ID_NPC\nM\n");
        Sheet("ConfigKindOfVineyard", "ID\tVineyardPrefabPath\nK1\tPrefabs/Test/Vines\n");
        Sheet("ConfigVineyard", "ID\tPointIndex\tDefaultKindVineYard\nV1\t3\tK1\n");
        EnsureSave();
        PlayOn("m1", 0);
        // Being owned decides what the player can open: the mission test expects a screen for "M",
        // which is in this list, and none for "M2", which is not. The id goes in before Init runs,
        // so Init already finds it there.
        UserData::MachineData.Value()->Owner.push_back("M");
        UserData::MachineData.Value()->Init();
        UserData::VineyardData.Value()->Owner.push_back("V1");
        // The sheets of this file place things at points up to index 7, so the map has to keep at
        // least that many.
        WriteMap({}, 8);
        AnimationSystems::Install(*scene);
        // The rig starts at the origin, and no machine, vineyard or vehicle of these tests has its
        // point there. A rig still at zero thus means that nothing moved it.
        rig = &MakeCameraRig(*scene);
    }

    // This is the position of the rig's own node, compared exactly in the tests. A glide that
    // stops just short of its target fails.
    glm::vec3 Rig() const { return rig->GetNode().Position(); }
    // The size belongs to the Camera found through the rig's node, so moving the rig and zooming
    // can be checked apart from each other.
    float Size() const { return rig->GetNode().GetComponentInChildren<Camera>()->Size; }

    MainCamera* rig = nullptr;
};
} // namespace

// Each way of reaching an object is tried in one running scene, so every step starts from the
// position and size the step before left behind. Reordering the steps changes what they prove.
TEST_F(NavigationTest, FocusGoesToAMachineAndToAVineyardOfTheMap) {
    StartMap();
    NavigationManager::Instance().Focus("M", true, true);
    // Six frames of 0.1 make 0.6 seconds, within which the glide and the zoom from 50 to 30 must
    // both be finished.
    Frames(6, 0.1f);
    EXPECT_EQ(Rig(), glm::vec3(6, 0, 0));
    EXPECT_FLOAT_EQ(Size(), 30);

    // The camera enters this step at size 30, so reading 50 afterwards shows that the size really
    // was put back and not merely left alone.
    NavigationManager::Instance().Focus("V1", false, false);
    Frames(6, 0.1f);
    EXPECT_EQ(Rig(), glm::vec3(3, 0, 0));
    EXPECT_FLOAT_EQ(Size(), 50) << "back to the size saved before the first focus";

    // The services reach the same through their port.
    MapWorldPort::Install();
    // The same id and flags as in the first focus, so the port has to end on the same point, 6.
    WorldPort::Get().Focus("M", true, true);
    Frames(6, 0.1f);
    EXPECT_EQ(Rig(), glm::vec3(6, 0, 0));
    // The reset is given 0.4 seconds and only the size is checked after it; where the rig ends up
    // is left open.
    WorldPort::Get().ForceResetCamera();
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(Size(), 50);

    // No frame runs between this call and the check, so ForceFocus has to place the rig within the
    // call itself, unlike Focus, which is given frames to arrive.
    NavigationManager::Instance().ForceFocus("V1");
    EXPECT_EQ(Rig(), glm::vec3(3, 0, 0)) << "at once";
}

// Both the gliding and the immediate call get an id that nothing answers to. The frames afterwards
// matter: a glide begun by mistake would show only once time passes.
TEST_F(NavigationTest, AnIdNoObjectHasLeavesTheCameraAlone) {
    StartMap();
    NavigationManager::Instance().Focus("Nothing", true, true);
    NavigationManager::Instance().ForceFocus("Seaport");
    Frames(6, 0.1f);
    EXPECT_EQ(Rig(), glm::vec3(0));
    EXPECT_FLOAT_EQ(Size(), 50);
    EXPECT_EQ(NavigationManager::Instance().GetNavigationGameObject("Nothing"), nullptr);
}

TEST_F(NavigationTest, ABuiltMachineBringsTheCameraOntoIt) {
    StartMap();
    // The upgrade has to be sent before the build. After a build the rig would already stand at 6,
    // and a wrong reaction to the upgrade could not be told from it.
    Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::UpgradeMachine, "M"));
    EXPECT_EQ(Rig(), glm::vec3(0)) << "other machine events leave the camera";
    Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::BuildMachine, "M"));
    EXPECT_EQ(Rig(), glm::vec3(6, 0, 0)) << "at once, whichever screen built it";
    // Staying at 50 sets this jump apart from Focus("M", true, true), which brings the size down
    // to 30.
    EXPECT_FLOAT_EQ(Size(), 50);
}

TEST_F(NavigationTest, TheLastObjectRegisteredUnderAnIdIsTheOneFocused) {
    StartMap();
    // Both objects stand at negative x and at z 2, away from the row of map points, so the rig
    // cannot match by landing on one of those.
    Node& first = scene->CreateNode("RawGrapeWapon0");
    first.SetPosition({-4, 0, 2});
    first.AddComponent<NavigationObject>().Init("RawGrapeWapon");
    Node& second = scene->CreateNode("RawGrapeWapon1");
    second.SetPosition({-8, 0, 2});
    second.AddComponent<NavigationObject>().Init("RawGrapeWapon");
    EXPECT_EQ(NavigationManager::Instance().GetNavigationGameObject("RawGrapeWapon"), &second);

    NavigationManager::Instance().Focus("RawGrapeWapon", false, true);
    Frames(6, 0.1f);
    EXPECT_EQ(Rig(), glm::vec3(-8, 0, 2));

    // An entry whose object is gone reads as missing.
    scene->DestroyImmediate(&second);
    // The first object still stands in the scene under the same id, yet the lookup does not fall
    // back to it: the second registration replaced the entry, and destroying its object leaves the
    // id without one.
    EXPECT_EQ(NavigationManager::Instance().GetNavigationGameObject("RawGrapeWapon"), nullptr);
}

// No map is started here. FocusSleepingVehicle chooses from the ids and nodes it is handed, which
// lets the order of choice be tested without real vehicles.
TEST_F(NavigationTest, TheSleeperThatKeepsOrdersGoingIsWokenFirst) {
    Node& wagon = scene->CreateNode("Wagon");
    wagon.SetPosition({-5, 0, 0});
    Node& barrow = scene->CreateNode("Barrow");
    barrow.SetPosition({5, 0, 0});
    Node& other = scene->CreateNode("Other");
    other.SetPosition({0, 0, 9});
    Frames(1, 0);

    struct Case {
        std::vector<std::pair<std::string, Node*>> sleeping;
        glm::vec3 rig;
    };
    // The cases give the order WheelBarrow_5, then RawGrapeWapon, then WheelBarrow_1. In both
    // pairs the expected sleeper is listed second, so simply taking the first entry would fail:
    // with the wagon at -5 listed before the barrow at 5, the rig must end at 5. An empty list
    // must leave it at the origin.
    const std::vector<Case> cases{
        {{{"RawGrapeWapon", &wagon}, {"WheelBarrow_5", &barrow}}, {5, 0, 0}},
        {{{"WheelBarrow_1", &other}, {"RawGrapeWapon", &wagon}}, {-5, 0, 0}},
        {{{"WheelBarrow_1", &other}}, {0, 0, 9}},
        {{}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sleeping.size());
        // Without this the rig would still stand where the previous case sent it, and the empty
        // list at the end could not show that the camera stays put.
        rig->GetNode().SetPosition({0, 0, 0});
        NavigationManager::Instance().FocusSleepingVehicle(c.sleeping);
        Frames(6, 0.1f);
        EXPECT_EQ(Rig(), c.rig);
        EXPECT_FLOAT_EQ(Size(), 50) << "the size is kept";
    }
}

namespace {
// Writes down each screen it is asked to open.
class ScreenLog : public ScreenPort {
public:
    // The log belongs to the test and is held here by reference, so the string has to outlive the
    // installed port. The test takes the port out again before its string goes.
    explicit ScreenLog(std::string& log) : _log(log) {}
    void ShowMachineInfo(const std::string& id) override { _log += "machine " + id + ";"; }
    void ShowBuildPortOrder() override { _log += "portorders;"; }
    void ShowFactoryInfo() override { _log += "factory;"; }
    void ShowOrderInfo() override { _log += "orders;"; }
    // The tab is written as its number, followed by a space and the id. A call without an id
    // therefore leaves the space behind, as in "structure 1 ;".
    void ShowStructure(Screen_StructureTab tab, const std::string& id) override {
        _log += "structure " + std::to_string(static_cast<int>(tab)) + " " + id + ";";
    }
    void ShowShop() override { _log += "shop;"; }
    void ShowBuildSeaport() override { _log += "seaport;"; }
    void ShowVineYardInfo(Screen_VineYardInfoTab tab) override {
        _log += "vineyard " + std::to_string(static_cast<int>(tab)) + ";";
    }

private:
    std::string& _log;
};
} // namespace

namespace {
// A sleeper that only dozes off and wakes when told.
class Dozer : public SleepVehicleInProductionChain {
public:
    // With Init and UpdateLogic both empty, the vehicle stays at its home point and changes state
    // only through SleepCommand, so the tests can rely on its position to tell it apart.
    void Init(const InitData&) override {}

protected:
    void UpdateLogic(float) override {}
};
// The templates name this type as a tag, <Dozer/>, so it has to be registered under that name
// before a map can create it.
BOOST_DESCRIBE_STRUCT(Dozer, (SleepVehicleInProductionChain), ())
REGISTER_COMPONENT(Dozer)
} // namespace

TEST_F(NavigationTest, WakingADriverLooksAtTheSleeperTheOrdersWaitFor) {
    Template("Dozer", R"(<Node name="Dozer"><Dozer/></Node>)");
    Sheet("ConfigVehicle", "ID\tPointIndex\tPrefabPath\n"
                           "RawGrapeWapon\t2\tPrefabs/Test/Dozer\n"
                           "WheelBarrow_5\t5\tPrefabs/Test/Dozer\n"
                           "WheelBarrow_1\t7\tPrefabs/Test/Dozer\n");
    // The number is how many copies the player owns. One each here gives three different vehicles;
    // the next test owns three of a single id.
    for (const char* id : {"RawGrapeWapon", "WheelBarrow_5", "WheelBarrow_1"})
        UserData::VehicleData.Value()->Owner.insert_or_assign(id, 1);
    Map& map = StartMap();
    MapWorldPort::Install();
    // Each stands at its home point, at 2, 5 and 7 along x.
    auto at = [&map](float x) -> Dozer* {
        // Comparing floats exactly works because the home points stand at whole numbers and a
        // Dozer does not move. With no match the result is null, which the assertion below catches
        // before any use.
        for (const auto& vehicle : map.Vehicles<Dozer>())
            if (vehicle->GetNode().Position().x == x) return vehicle.Get();
        return nullptr;
    };
    Dozer* wagon = at(2);
    Dozer* barrow = at(5);
    Dozer* other = at(7);
    ASSERT_TRUE(wagon && barrow && other);
    // The rig goes back to the origin before each press of the wake button, so each expected
    // position comes from that press alone.
    auto wakeUpButtonLooksAt = [&](glm::vec3 expected) {
        rig->GetNode().SetPosition({0, 0, 0});
        WorldPort::Get().ZoomCameraFocus();
        Frames(6, 0.1f);
        EXPECT_EQ(Rig(), expected);
    };

    wakeUpButtonLooksAt({0, 0, 0});
    // They doze off in the reverse of their importance, so neither the first nor a fixed place in
    // time explains the result. Waking the chosen one hands the camera on: 5 for the barrow, then
    // 2 for the wagon, then 7 for the last.
    other->SleepCommand.Execute(true);
    wagon->SleepCommand.Execute(true);
    barrow->SleepCommand.Execute(true);
    wakeUpButtonLooksAt({5, 0, 0});
    barrow->SleepCommand.Execute(false);
    wakeUpButtonLooksAt({2, 0, 0});
    wagon->SleepCommand.Execute(false);
    wakeUpButtonLooksAt({7, 0, 0});
}

// Copies asleep side by side show the wake button of the first copy only; the camera must come to that one, whichever
// dozed off first, or the button may stay under the screen's edge.
TEST_F(NavigationTest, WakingLooksAtTheCopyWhoseButtonIsShown) {
    Template("Dozer", R"(<Node name="Dozer"><Dozer/></Node>)");
    // One row with three points, 2;5;7, gives each of the three owned copies its own home.
    Sheet("ConfigVehicle", "ID\tPointIndex\tPrefabPath\nRawGrapeWapon\t2;5;7\tPrefabs/Test/Dozer\n");
    UserData::VehicleData.Value()->Owner.insert_or_assign("RawGrapeWapon", 3);
    Map& map = StartMap();
    MapWorldPort::Install();
    const auto copies = map.Vehicles<Dozer>();
    ASSERT_EQ(copies.size(), 3u);
    // The steps below pick copies by index and expect them at 5 and 7, so the list has to begin
    // with the copy at point 2.
    ASSERT_EQ(copies[0]->GetNode().Position().x, 2);

    // The third copy falls asleep before the second while the first stays awake. Going by time
    // would lead to 7; going by the order of the copies leads to 5.
    copies[2]->SleepCommand.Execute(true);
    copies[1]->SleepCommand.Execute(true);
    rig->GetNode().SetPosition({0, 0, 0});
    WorldPort::Get().ZoomCameraFocus();
    Frames(6, 0.1f);
    EXPECT_EQ(Rig(), glm::vec3(5, 0, 0)) << "the second copy's button stands for the third";
}

TEST_F(NavigationTest, MissionButtonsOpenTheScreenThePlayerCanActOn) {
    std::string log;
    ScreenPort::Install(std::make_shared<ScreenLog>(log));
    scene->CreateNode("NavigationEventHandler").AddComponent<NavigationEventHandler>();
    Frames(1, 0);
    auto& bus = UI::EventManager::Instance();
    bus.Update();

    struct Case {
        std::string name;
        UI::EventParams params;
        std::string opens;
    };
    // An empty expectation means that no screen may open. Names are matched as words: "Forest"
    // opens tab 1, while the text "1" opens nothing. An id may be left out for a structure tab but
    // not for the machine popup.
    const std::vector<Case> cases{
        {"ShowPopup_MachineInfo", {"M"}, "machine M;"},
        {"ShowPopup_MachineInfo", {"M2"}, ""}, // not the player's
        {"ShowPopup_MachineInfo", {}, ""},
        {"ShowScreen_BuildPortOrder", {}, ""}, // no seaport yet
        {"ShowScreen_FactoryInfo", {}, "factory;"},
        {"ShowPopup_OrderInfo", {}, "orders;"},
        {"ShowScreen_Structure", {"Machine", "M"}, "structure 0 M;"},
        {"ShowScreen_Structure", {"Vehicle"}, "structure 1 ;"},
        {"ShowScreen_Structure", {"Trucks"}, ""},
        {"ShowScreen_Shop", {}, "shop;"},
        {"ShowPopup_BuildSeaport", {}, "seaport;"},
        {"ShowScreen_VineYardInfo", {"Forest"}, "vineyard 1;"},
        {"ShowScreen_VineYardInfo", {"1"}, ""},
        {"ShowScreen_Everything", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The log is read straight after the post, with no Update between, so the handler has to
        // react within PostEvent.
        bus.PostEvent(nullptr, UI::UIEventType::MissionNavigation, c.name, c.params);
        EXPECT_EQ(log, c.opens);
    }

    // A button click of the same name is some other screen's business.
    log.clear();
    bus.PostEvent(nullptr, UI::UIEventType::ButtonClicked, "ShowScreen_Shop");
    EXPECT_EQ(log, "");

    // This has to come after the cases, one of which expects the same event to open nothing while
    // the seaport is unbuilt.
    UserData::SeaportData.Value()->BuildSeaportComplete = true;
    bus.PostEvent(nullptr, UI::UIEventType::MissionNavigation, "ShowScreen_BuildPortOrder");
    EXPECT_EQ(log, "portorders;");
    // The installed port writes into this test's local string, so it must be gone before the
    // function returns.
    ScreenPort::Install(nullptr);
}
