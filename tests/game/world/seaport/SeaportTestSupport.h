#pragma once
// A small harbour for the seaport's tests: a map whose points carry the boat's and the wagon's routes, a seaport of
// three phases with builders, a crane, a boat and a wagon made of bare nodes and tiny clips, and the seaport record
// set by hand, so that what the seaport shows follows the record alone.
#include "../core/WorldTestSupport.h"

#include "game/model/UserData.h"
#include "game/services/seaport/SeaportService.h"
#include "game/world/seaport/Seaport.h"
#include "game/world/seaport/SeaportLoadGoodsVehicle.h"
#include "game/world/seaport/SeaportSailboat.h"

#include <memory>
#include <string>
#include <vector>

class SeaportTest : public WorldTest {
protected:
    // Boat route: out at sea 100 units off, the quay at the origin, 60 units of backing, then away.
    static inline const std::vector<glm::vec3> BoatRoute{{0, 0, -100}, {0, 0, 0},    {20, 0, 0},  {40, 0, 0},
                                                         {60, 0, 0},   {60, 0, -10}, {60, 0, -40}};
    // Wagon route: the storage at (10, 0, 0), the crane 6 units on.
    static inline const std::vector<glm::vec3> WagonRoute{{10, 0, 0}, {10, 0, 3}, {10, 0, 6}};

    void SetUp() override {
        WorldTest::SetUp();
        Sheet("ConfigMap", "ID\tName\tIndex\nMap_1\tOne\t1\nMap_2\tTwo\t2\n");
        Sheet("ConfigSeaportUnlock", "ID\tName\tBuildRequirement\tBuildTime\tUnlockAtMap\tDependencyMachineID\n"
                                     "1\tQuay\t10\t60\t9\t\n2\tCranes\t10\t60\t9\t\n");
        Sheet("ConfigSeaportPortStorage", "ID\tName\tProduct\tFood\tWater\tPath\tPointIndex\n"
                                          "1\tStore\t100\t100\t100\tPrefabs/Test/Seaport\t1\n");
        Sheet("ConfigDecorVehicle", "ID\tPointIndex\tPrefabPath\n"
                                    "Sailboat\t2\tPrefabs/Test/Boat\n"
                                    "WagonLoadGoodSeaport\t3\tPrefabs/Test/Wagon\n");
        Sheet("ConfigNPC", "ID\tPointIndex\tPrefabPath\tMaxQuantity\tMaxLevel\tNPCType\n"
                           "SeaportWorker\t0\tPrefabs/Test/Worker\t0\t1\t4\n");
        Template("Map", "<Node name=\"Map\"><Map/><Node name=\"Points\"><Node name=\"P0\"/><Node name=\"P1\"/>"
                        "<Node name=\"P2\">" +
                            Route(BoatRoute) + "</Node><Node name=\"P3\">" + Route(WagonRoute) +
                            "</Node></Node><Node name=\"Paths\"/><Node name=\"UIContainer\"/></Node>");
        Template("Seaport", R"(<Node name="Seaport">
  <Seaport _stateData="P/A; P/B; P/C" _crane="P/C/Crane"/>
  <Node name="Hit"><BoxCollider Size="4 2 4"/></Node>
  <Node name="P">
    <Node name="A">
      <SeaportBuildingState Phase="1" Paddle="Site" Building="Works" WorkerHolders="W0; W1"/>
      <Node name="Site"/><Node name="Works" active="false"/>
      <Node name="W0" position="1 0 0"><WalkPath/><Node name="Q0" rotation="0 90 0"/></Node>
      <Node name="W1" position="2 0 0"><WalkPath/><Node name="Q0"/></Node>
    </Node>
    <Node name="B" active="false">
      <SeaportBuildingState Phase="2" Paddle="Site" Building="Works" WorkerHolders="W0"/>
      <Node name="Site"/><Node name="Works" active="false"/>
      <Node name="W0" position="3 0 0"><WalkPath/><Node name="Q0"/></Node>
    </Node>
    <Node name="C" active="false">
      <SeaportBuildingState Phase="3" Paddle="Paving"/>
      <Node name="Paving"/>
      <Node name="Crane"><Animator Controller="Prefabs/Test/CraneClips"/><SeaportCrane _package="Load" _wire="Wire"/>
        <Node name="Load"/><Node name="Wire"/></Node>
    </Node>
  </Node>
</Node>)");
        Template("CraneClips", R"(<Controller default="Idle">
  <State name="Idle"/><State name="Take"/>
  <Transition from="Take" to="Idle" duration="0"/>
  <Clip name="Idle" length="1" loop="true"/>
  <Clip name="Take" length="2" loop="false">
    <Event time="0.5" name="CraneTake"/><Event time="1.2" name="CraneDrop"/><Event time="1.9" name="CraneDropDone"/>
  </Clip>
</Controller>)");
        Template("BoatClips", R"(<Controller default="None">
  <Parameter name="State" type="Int"/>
  <State name="None"/><State name="Idle"/><State name="Open"/><State name="Move"/><State name="Close"/>
</Controller>)");
        Template("WagonClips", R"(<Controller default="Idle">
  <Parameter name="Idle" type="Trigger"/><Parameter name="Move" type="Trigger"/>
  <State name="Idle"/><State name="Move"/>
</Controller>)");
        Template("Boat", R"(<Node name="Boat"><SeaportSailboat _animator="Model" _sailor="Model/Sailor"/>
  <Node name="Model"><Animator Controller="Prefabs/Test/BoatClips"/>
    <Node name="Sailor"><Animator Controller="Prefabs/Test/BoatClips"/></Node></Node></Node>)");
        Template("Wagon", R"(<Node name="Wagon"><SeaportLoadGoodsVehicle _package="Load" ModelHolder="Wheels"/>
  <Node name="Load"/><Node name="Wheels"><vehicleWheelSpin/><Animator Controller="Prefabs/Test/WagonClips"/></Node>
</Node>)");
        Template("Worker", R"(<Node name="Worker"/>)");
    }

    // A route holder under a point at the origin: its children are the waypoints, in map coordinates.
    static std::string Route(const std::vector<glm::vec3>& points) {
        std::string xml = "<Node name=\"Route\">";
        for (size_t i = 0; i < points.size(); ++i)
            xml += "<Node name=\"W" + std::to_string(i) + "\" position=\"" + std::to_string(points[i].x) + " 0 " +
                   std::to_string(points[i].z) + "\"/>";
        return xml + "</Node>";
    }

    // The map of the first factory, which makes no seaport of its own, with one made here.
    Seaport& MakeSeaport() {
        EnsureSave();
        PlayOn("Map_1", 0);
        Map& map = StartMap();
        auto* seaport = dynamic_cast<Seaport*>(map.Spawn("Prefabs/Test/Seaport", map.GetPoints(1), {&map}));
        EXPECT_NE(seaport, nullptr);
        return *seaport;
    }

    static Quillon::SeaportData& Data() { return *Quillon::UserData::SeaportData.Value(); }
    static void Raise() { Quillon::UserData::SeaportData.Raise(); }

    // A complete seaport whose chosen order started loading.
    static void ChooseOrder(int64_t chosenAt) {
        Quillon::SeaportData& data = Data();
        data.UnlockToPhaseId = 2;
        data.CurrentPhaseToUnlock = 2;
        data.NextCurrentPhaseToUnlock = 2;
        data.BuildSeaportComplete = true;
        auto order = std::make_shared<Quillon::PortOrder>();
        order->TriggerChooseTime = chosenAt;
        data.Orders = {order};
        data.OrderIndex = 0;
    }
    static Quillon::PortOrder& Chosen() { return *Data().Orders.at(0); }
};
