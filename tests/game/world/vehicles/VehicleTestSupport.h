/*
 * Writes a complete set of config tables, templates and roads for one small map, then offers
 * helpers to act on it. SetUp stops short of starting the map: a test first calls Own, then
 * StartMap, and only then looks up stores and vehicles with Sub and Vehicle. Fill puts products
 * in, and RunUntil lets frames pass until the carriers have done their work. The tables refer to
 * each other by ID and by position in the road and point lists, so a change to one usually needs a
 * matching change in another.
 */
#pragma once
// A small valley for the vehicle tests: one kind of grape with tiny product templates, stores of plain, raw, juice
// and delivery sub-stores at the map's points, and a road to and from each sub-store so that a carrier's trip can be
// followed waypoint by waypoint. The tests own their vehicles in the save and start the map.
//
//   point 0 collect area (roads 0 in, 1 out)   point 1 raw warehouse, two bays (roads 2, 3 and 4, 5)
//   point 2 juice warehouse (roads 6, 7)        point 3 packing input (roads 8, 9)   point 4 delivery store
//   homes: wagon 8, barrow 9, grape wagons 10-11, order barrow 12, truck 13, bonus wagon 14 (roads 10 in, 11 out)
#include "../core/WorldTestSupport.h"

#include "game/model/UserData.h"
#include "game/world/products/Product.h"
#include "game/world/stores/ConfiguredStore.h"
#include "game/world/vehicles/VehicleInProductionChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class VehicleWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Sheet("ConfigMap", "ID\tIndex\nm1\t1\n");
        Sheet("ConfigKindOfVineyard",
              "ID\tProduct1PrefabPath\tProduct2PrefabPath\tProduct3PrefabPath\tProductPackedPrefabPath\tTreeId\n"
              "Kind_Test\tPrefabs/Test/P1\tPrefabs/Test/P2\tPrefabs/Test/P3\tPrefabs/Test/Crate\tTree_Test\n");
        // Reached through the TreeId of Kind_Test above; 2.5 is the log value the crate tests
        // expect.
        Sheet("ConfigTree", "ID_TREE\tLogValue\nTree_Test\t2.5\n");
        for (const char* stage : {"P1", "P2", "P3"})
            Template(stage, std::string("<Node name=\"") + stage + "\"><Product/></Node>");
        // Package finds its Points by node name, so the child must keep this name.
        Template("Crate", R"(<Node name="Crate"><Package Points="Points"/><Node name="Points"/></Node>)");
        Template("Store1", Store("ConfiguredStore", "SubStore", 1));
        Template("Store2", Store("ConfiguredStore", "SubStore", 2));
        Template("Raw", Store("RawWarehouse", "RawWarehouseSub", 2));
        Template("Juice", Store("JuiceWarehouse", "JuiceWarehouseSub", 1));
        Template("Delivery", Store("DeliveryStorage", "DeliveryStorageSub", 1));
        // PointIndex places each store on a map point. The capacity is for the whole store: a raw
        // warehouse of 20 gives each of its two bays 10.
        Sheet("ConfigStorage", "ID\tDefaultCapacity\tPointIndex\tInOrder\tPrefabPath\tDefaultActive\n"
                               "GrapeCollectArea\t10\t0\t0\tPrefabs/Test/Store1\ttrue\n"
                               "RawWarehouse\t" +
                                   rawCapacity +
                                   "\t1\t1\tPrefabs/Test/Raw\ttrue\n"
                                   "JuiceWarehouse\t20\t2\t2\tPrefabs/Test/Juice\ttrue\n"
                                   "PackingInput\t10\t3\t3\tPrefabs/Test/Store1\ttrue\n"
                                   "DeliveryStorage\t10\t4\t4\tPrefabs/Test/Delivery\ttrue\n");
        // The path numbers are positions in the roads list at the end of SetUp. Each raw bay has a
        // row of its own, since each has its own pair of roads.
        Sheet("ConfigPath", "ID\tStorage\tSubStorage\tInputPathIndex\tOutputPathIndex\n"
                            "1\tGrapeCollectArea\t0\t0;1\t0;1\n"
                            "2\tRawWarehouse\t0\t2;3\t2;3\n"
                            "3\tRawWarehouse\t1\t4;5\t4;5\n"
                            "4\tJuiceWarehouse\t0\t6;7\t6;7\n"
                            "5\tPackingInput\t0\t8;9\t8;9\n");
        // One home point for each copy of a vehicle: RawGrapeWapon may be owned twice and so has
        // points 10 and 11.
        Sheet("ConfigVehicle", "ID\tMinProductCanGet\tPointIndex\tPrefabPath\tMaxQuantity\tAwakeTime\n"
                               "Wagon\t1\t8\tPrefabs/Test/Wagon\t1\t0\n"
                               "Barrow\t1\t9\tPrefabs/Test/Wagon\t1\t0\n"
                               "RawGrapeWapon\t1\t10;11\tPrefabs/Test/Sleeper\t2\t" +
                                   awakeTime +
                                   "\n"
                                   "WheelBarrow_5\t1\t12\tPrefabs/Test/OrderBarrow\t1\t30\n"
                                   "DeliveryTruck\t1\t13\tPrefabs/Test/Truck\t1\t0\n"
                                   "ExtraRawGrapeWapon\t1\t14\tPrefabs/Test/Extra\t1\t0\n");
        // Upgradable, so that speed and capacity are the row's: fast, to keep the trips short.
        Sheet("ConfigVehicleUpgrade", "ID\tVehicleType\tSpeedBase\tCapacityBase\n"
                                      "Wagon\t1\t20\t" +
                                          wagonCapacity +
                                          "\n"
                                          "Barrow\t1\t20\t3\n"
                                          "RawGrapeWapon\t1\t20\t3\n"
                                          "WheelBarrow_5\t1\t20\t4\n"
                                          "DeliveryTruck\t1\t20\t2\n"
                                          "ExtraRawGrapeWapon\t1\t20\t16\n");
        // The bonus wagon belongs to no production chain row, so its roads in and out, 10 and 11,
        // are given here.
        Sheet("ConfigVehiclePath",
              "ID\tVehicle\tIndex\tInputPathIndex\tOutputPathIndex\t"
              "OutputPathFromDestinationStoreIndex\tInputPathToBeginStoreIndex\tPathToSkipBeginStore\n"
              "1\tExtraRawGrapeWapon\t0\t10\t11\t-1\t-1\t-1\n");
        // The last column names where a load is fetched and where it goes, divided by a colon.
        // DeliveryTruck has nothing after the colon, because it takes its load off the map.
        Sheet("ConfigProductionChain", "ID\tObjectInProductionType\tObjectID\tReferenceObjectInProductionType\t"
                                       "ReferenceToObjectID\tDestinationReferenceToObjectID\n"
                                       "1\t3\tWagon\t1\tGrapeCollectArea\tGrapeCollectArea:RawWarehouse\n"
                                       "2\t3\tBarrow\t1\tJuiceWarehouse\tJuiceWarehouse:RawWarehouse\n"
                                       "3\t3\tRawGrapeWapon\t1\tGrapeCollectArea\tGrapeCollectArea:RawWarehouse\n"
                                       "4\t3\tWheelBarrow_5\t1\tJuiceWarehouse\tJuiceWarehouse:PackingInput\n"
                                       "5\t3\tDeliveryTruck\t1\tDeliveryStorage\tDeliveryStorage:\n");
        // The stop of 0.2 seconds lasts about four frames at the default step of RunUntil: long
        // enough to be seen, short enough to keep tests quick.
        Template("Wagon",
                 R"(<Node name="Wagon"><VehicleInProductionChain _waitTimeWhenReachDestination="0.2"/></Node>)");
        // The sleeping kind also needs a renderer and two different materials to switch between,
        // and a collider that can be tapped.
        Template("Sleeper", R"(<Node name="Sleeper">
  <SleepVehicleInProductionChain _waitTimeWhenReachDestination="0.2" _renderer="Body" _awakeMat="White" _sleepMat="Paving"/>
  <Node name="Body"><MeshRenderer/></Node>
  <Node name="Click"><BoxCollider/></Node>
</Node>)");
        Template("OrderBarrow",
                 R"(<Node name="OrderBarrow"><VehicleReceiveOrder _waitTimeWhenReachDestination="0.2"/></Node>)");
        Template("Truck", R"(<Node name="Truck"><VehicleDelivery _waitTimeWhenReachDestination="0.2"/></Node>)");
        Template("Extra", R"(<Node name="Extra"><ExtraRawGrapeWapon/></Node>)");

        // The position in this list is the road number used by the path tables, so roads may be
        // added at the end but not put in between. The roads of raw bay 1 lie 4 further along x
        // than those of bay 0, matching the spacing that Store gives its sub-stores.
        std::vector<std::vector<glm::vec3>> roads = {
            {{0, 0, 6}, {0, 0, 10}},    {{0, 0, 14}},               // collect area
            {{10, 0, 6}, {10, 0, 10}},  {{10, 0, 14}},              // raw bay 0
            {{14, 0, 6}, {14, 0, 10}},  {{14, 0, 14}},              // raw bay 1
            {{20, 0, 6}, {20, 0, 10}},  {{20, 0, 14}},              // juice
            {{26, 0, 6}, {26, 0, 10}},  {{26, 0, 14}},              // packing input
            {{40, 0, 20}, {12, 0, 20}}, {{12, 0, 30}, {40, 0, 30}}, // bonus wagon in, out
        };
        // Fifteen points, 0 to 14, cover the highest PointIndex used above, the bonus wagon's.
        WriteMap(roads, 15);
        EnsureSave();
        PlayOn("m1", 0);
    }

    // Builds the markup of a store and its sub-stores, which the store finds by node name. A count
    // of 2 gives SubStores="Sub0;Sub1" and two child nodes at x 0 and x 4.
    static std::string Store(const std::string& store, const std::string& sub, int count) {
        std::string refs, nodes;
        for (int i = 0; i < count; ++i) {
            refs += (i ? ";" : "") + std::string("Sub") + std::to_string(i);
            nodes += "<Node name=\"Sub" + std::to_string(i) + "\" position=\"" + std::to_string(i * 4) + " 0 10\"><" +
                     sub + " I=\"2\" J=\"2\"/></Node>";
        }
        return "<Node name=\"" + store + "\"><" + store + " SubStores=\"" + refs + "\"/>" + nodes + "</Node>";
    }

    // Replaces an earlier count for the same vehicle instead of adding to it. Call it before
    // StartMap.
    void Own(const std::string& vehicle, int count = 1) {
        Quillon::UserData::VehicleData.Value()->Owner.insert_or_assign(vehicle, count);
    }

    static const Quillon::ConfigKindOfVineyardData& Kind() {
        return Quillon::ConfigKindOfVineyard::Instance().Index().at("Kind_Test");
    }
    // Products of the stage handed to the sub-store as a carrier would drop them.
    void Fill(Map& map, const Ref<ISubStorage>& sub, int count, ProductType type = ProductType::Product_1) {
        ProductList products;
        for (int i = 0; i < count; ++i)
            products.emplace_back(Product::Create(&map, Kind(), type, glm::vec3(0)).Get());
        // The null stands where a carrier would be, since no vehicle brings these products.
        sub->ReceiveProducts(products, nullptr, count);
    }
    // An unknown store is reported as a failure and gives an empty Ref, which the caller must not
    // use. An index beyond the store's sub-stores throws.
    static Ref<ISubStorage> Sub(Map& map, const std::string& store, int index = 0) {
        StoreBase* found = map.FindStore(store, false);
        EXPECT_NE(found, nullptr) << store;
        return found ? found->GetSubStores().at(static_cast<size_t>(index)) : Ref<ISubStorage>{};
    }
    // Gives null when no living vehicle of class V has this ID and index. The pointer doesn't keep
    // the vehicle alive, so hold a Ref to watch one that may leave.
    template <class V = VehicleInProductionChain>
    static V* Vehicle(Map& map, const std::string& id, int index = 0) {
        for (const Ref<V>& vehicle : map.Vehicles<V>())
            if (vehicle && vehicle->ID() == id && vehicle->Index() == index) return vehicle.Get();
        return nullptr;
    }
    // Runs frames until the condition holds; false when it never did within the time.
    template <class F>
    bool RunUntil(F&& done, float seconds, float dt = 0.05f) {
        // The condition is tested before every frame, so one that already holds costs no time, and
        // once more after the last frame. Ten seconds at 0.05 are about 200 frames.
        for (float t = 0; t < seconds; t += dt) {
            if (done()) return true;
            Frames(1, dt);
        }
        return done();
    }

    // Text, because SetUp joins these values into the tables. A derived fixture changes them in
    // its constructor; in a test body it would be too late.
    std::string rawCapacity = "20";
    std::string wagonCapacity = "4";
    // Applies to RawGrapeWapon only; the order barrow's row has its own fixed time.
    std::string awakeTime = "30";
};
