// The chain as the map wires it from the chain table: destinations parsed from "begin:dest1.dest2", only owned stores
// linked, every copy of a vehicle linked, and the carriers of a machine's input store moved on to its output store
// once the machine is owned.
#include "WorldFixtures.h"
#include "WorldTestSupport.h"

#include "game/model/UserData.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
class ChainLinkTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Template("Store", R"(<Node name="Store"><FixtureStore/></Node>)");
        Template("Carrier", R"(<Node name="Carrier"><LinkProbe/></Node>)");
        Sheet("ConfigMap", "ID\tIndex\nm1\t1\n");
        // IN and OUT come with the machine M; IN2 stands from the start.
        Sheet("ConfigStorage", "ID\tPointIndex\tPrefabPath\tDefaultActive\n"
                               "A\t0\tPrefabs/Test/Store\ttrue\n"
                               "D1\t1\tPrefabs/Test/Store\ttrue\n"
                               "D2\t2\tPrefabs/Test/Store\ttrue\n"
                               "IN\t3\tPrefabs/Test/Store\tfalse\n"
                               "OUT\t4\tPrefabs/Test/Store\tfalse\n"
                               "IN2\t5\tPrefabs/Test/Store\ttrue\n");
        Sheet("ConfigMachine", "ID\tPointIndex\tPrefabPath\tUnlockAtMap\n"
                               "M\t6\tPrefabs/Test/Carrier\t1\n"
                               "M2\t7\tPrefabs/Test/Carrier\t1\n");
        Sheet("ConfigUpgradeMachines", "ID_NPC\nM\nM2\n");
        Sheet("ConfigEvolveMachines", "ID_NPC\nM\nM2\n");
        Sheet("ConfigProductionChainDependency", "ID\tObjectInProductionType\tObjectID\tActiveStorageID\n"
                                                 "1\t4\tM\tIN;OUT\n");
        Sheet("ConfigVehicle", "ID\tPointIndex\tPrefabPath\n"
                               "W\t0;1;2\tPrefabs/Test/Carrier\n"
                               "U\t3\tPrefabs/Test/Carrier\n"
                               "V\t4\tPrefabs/Test/Carrier\n"
                               "X\t5\tPrefabs/Test/Carrier\n");
        // W carries A to IN and IN on to D1 and D2; M turns IN into OUT. U and V write the same destinations two
        // ways. M2 has no output for IN2, the only store X picks up at.
        // V1 is owned and planted with K2; V2 is not, and whatever its own default it stands as the first kind.
        Template("Vines", R"(<Node name="Vines"><FixtureStore/></Node>)");
        Sheet("ConfigKindOfVineyard", "ID\tVineyardPrefabPath\nK1\tPrefabs/Test/Store\nK2\tPrefabs/Test/Vines\n");
        Sheet("ConfigVineyard", "ID\tPointIndex\tDefaultKindVineYard\nV1\t6\tK2\nV2\t7\tK2\n");
        Sheet("ConfigNPC", "ID\tPointIndex\tPrefabPath\tNPCType\nPicker\t7\tPrefabs/Test/Carrier\t0\n");
        Sheet("ConfigProductionChain",
              "ID\tObjectInProductionType\tObjectID\tReferenceObjectInProductionType\tReferenceToObjectID\t"
              "DestinationReferenceToObjectID\n"
              "1\t3\tW\t1\tA;IN\tA:IN;IN:D1.D2\n"
              "2\t4\tM\t1\tIN\tIN:OUT\n"
              "3\t3\tU\t1\tA\tA:D1.D2\n"
              "4\t3\tV\t1\tA\tA::D1..D2\n"
              "5\t3\tX\t1\tIN2\tIN2:D1\n"
              "6\t4\tM2\t1\tIN2\t\n"
              "7\t2\tPicker\t0\tV1;V2\tV1:A;V2:A\n");
        EnsureSave();
        PlayOn("m1", 0);
        auto vehicles = UserData::VehicleData.Value();
        for (const char* id : {"W", "U", "V", "X"})
            vehicles->Owner.insert_or_assign(id, std::string(id) == "W" ? 2 : 1);
        Own("M2");
        UserData::VineyardData.Value()->Owner.push_back("V1");
        UserData::VineyardData.Value()->KindOfVineyards.insert_or_assign("V1", "K2");
        UserData::NPCOfVineyardData.Value()->Owner.insert_or_assign("Picker", 1);
        WriteMap({}, 8);
    }

    void Own(const std::string& machine) {
        UserData::MachineData.Value()->Owner.push_back(machine);
        UserData::MachineData.Value()->Init();
    }
    std::vector<std::string> LinksOf(Map& map, const std::string& id) {
        std::vector<std::string> links;
        for (const auto& vehicle : map.Vehicles<LinkProbe>())
            if (vehicle->GetNode().Name().find("Carrier") == 0 && IdOf(map, *vehicle) == id)
                links.push_back(vehicle->Links());
        return links;
    }
    // The vehicle rows' homes tell the copies apart: W at points 0 to 2, U 3, V 4, X 5.
    static std::string IdOf(Map& map, LinkProbe& vehicle) {
        const glm::vec3 at = vehicle.GetPosition();
        for (int i = 0; i < map.PointCount(); ++i)
            if (map.GetPoints(i)->Position() == at) return i < 3 ? "W" : i == 3 ? "U" : i == 4 ? "V" : "X";
        return "";
    }
};

TEST_F(ChainLinkTest, LinksOwnedStoresOnlyAndReadsBothFormsOfTheDestinationList) {
    Map& map = StartMap();
    // IN is not owned yet: W takes from A with nowhere to drop.
    EXPECT_EQ(LinksOf(map, "W"), (std::vector<std::string>{"A>", "A>"}));
    EXPECT_EQ(LinksOf(map, "U"), (std::vector<std::string>{"A>D1,D2"}));
    EXPECT_EQ(LinksOf(map, "V"), (std::vector<std::string>{"A>D1,D2"}));
    // M stands on the map unbuilt, with its stores not the player's.
    ASSERT_EQ(map.Machines<LinkProbe>().size(), 2u);
    ASSERT_NE(map.FindStore("IN", false), nullptr);
    EXPECT_EQ(map.FindStore("IN", true), nullptr);
}

TEST_F(ChainLinkTest, WorkersPickUpAtOwnedVineyardsEachStandingAsItsKind) {
    Map& map = StartMap();
    ASSERT_EQ(map.Vineyards().size(), 2u);
    EXPECT_EQ(map.Vineyards()[0]->GetNode().Name(), "Vines(Clone)V1");
    EXPECT_EQ(map.Vineyards()[1]->GetNode().Name(), "Store(Clone)V2");
    ASSERT_EQ(map.Npcs<LinkProbe>().size(), 1u);
    EXPECT_EQ(map.Npcs<LinkProbe>()[0]->Links(), "V1>A");
    EXPECT_EQ(map.Npcs<LinkProbe>()[0]->GetNode().Name(), "Carrier(Clone)0");

    // Buying V2 links it at once.
    Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::BuyVineyard, "V2"));
    EXPECT_EQ(map.Npcs<LinkProbe>()[0]->Links(), "V1>A V2>A");
}

TEST_F(ChainLinkTest, OwningTheMachineMovesEveryCopyOfItsCarriersOnToItsOutputOnce) {
    Map& map = StartMap();
    Own("M");
    map.BuyMachine(ConfigMachine::Instance().Index().at("M"));
    EXPECT_EQ(LinksOf(map, "W"), (std::vector<std::string>{"A>IN OUT>D1,D2", "A>IN OUT>D1,D2"}));
    EXPECT_EQ(map.ChainRows()[0].ReferenceToObjectID, (std::vector<std::string>{"A", "OUT"}));
    EXPECT_EQ(map.ChainRows()[0].DestinationReferenceToObjectID, (std::vector<std::string>{"A:IN", "OUT:D1.D2"}));
    LinkProbe* machine = nullptr;
    for (const auto& m : map.Machines<LinkProbe>())
        if (m->GetPosition() == map.GetPoints(6)->Position()) machine = m.Get();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->Links(), "IN>OUT");

    // Relinking changes nothing, and buying one more copy links it straight to OUT.
    map.LinkToProductionChain();
    EXPECT_EQ(LinksOf(map, "W"), (std::vector<std::string>{"A>IN OUT>D1,D2", "A>IN OUT>D1,D2"}));
    UserData::VehicleData.Value()->Owner.insert_or_assign("W", 3);
    Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::BuyVehicle, "W"));
    EXPECT_EQ(LinksOf(map, "W"), (std::vector<std::string>(3, "A>IN OUT>D1,D2")));
}

TEST_F(ChainLinkTest, AMachineWithoutAnOutputForTheStoreLeavesItsCarriersWithNothing) {
    Map& map = StartMap();
    EXPECT_EQ(LinksOf(map, "X"), (std::vector<std::string>{""}));
    EXPECT_EQ(map.ChainRows()[4].ReferenceToObjectID, (std::vector<std::string>{""}));
}
} // namespace
