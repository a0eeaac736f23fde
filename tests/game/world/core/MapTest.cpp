// The map's own life: its points and roads read from the template, the frame walk with removal at the end of the
// frame, the unblocking of vehicles, the hire-worker window, and what its destruction leaves behind.
#include "WorldTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/services/orders/OrderService.h"
#include "game/world/map/MapWorldPort.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillon;

namespace {
std::string g_ticks;

class TickProbe : public MainObject {
public:
    void Init(const InitData&) override {}

    std::string label;
    bool removeOnTick = false;
    std::function<void()> onTick;

protected:
    void UpdateLogic(float) override {
        g_ticks += label;
        if (removeOnTick) Remove();
        if (auto action = std::exchange(onTick, nullptr)) action();
    }
};
BOOST_DESCRIBE_STRUCT(TickProbe, (MainObject), ())
REGISTER_COMPONENT(TickProbe)

// An object without logic of its own, which the walk leaves out while it has nothing to do.
class StillProbe : public MainObject {
public:
    void Init(const InitData&) override {}
    bool HasLogic() const override { return false; }

protected:
    void UpdateLogic(float) override {}
};
BOOST_DESCRIBE_STRUCT(StillProbe, (MainObject), ())
REGISTER_COMPONENT(StillProbe)

class Car : public MoveableObject {
public:
    void Init(const InitData&) override {}
};
BOOST_DESCRIBE_STRUCT(Car, (MoveableObject), ())
REGISTER_COMPONENT(Car)

class MapTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_ticks.clear();
    }
    TickProbe& Probe(Map& map, std::string label) {
        auto& probe = map.GetNode().GetScene().CreateNode(label, &map.GetNode()).AddComponent<TickProbe>();
        probe.label = std::move(label);
        map.AddMainObject(&probe);
        return probe;
    }
    // A car heading far along +Z, moved only when the map pushes it.
    Car& MakeCar(Map& map, const char* name) {
        auto& car = scene->CreateNode(name).AddComponent<Car>();
        Node& far = scene->CreateNode("far");
        far.SetPosition({0, 0, 1000});
        car.Move({Ref<Node>(far)});
        map.AddVehicleHaveCollider(&car);
        return car;
    }
};

TEST_F(MapTest, ReadsItsPointsAndRoadsFromTheTemplate) {
    WriteMap({{{0, 0, 1}, {0, 0, 2}, {3, 0, 2}}, {{5, 0, 5}}}, 4);
    Map& map = StartMap();
    EXPECT_EQ(Map::Instance(), &map);
    EXPECT_EQ(map.PointCount(), 4);
    EXPECT_EQ(map.GetPoints(3)->Position(), glm::vec3(3, 0, 0));
    Waypoints road = map.GetPath(0);
    ASSERT_EQ(road.size(), 3u);
    EXPECT_EQ(road[2]->Position(), glm::vec3(3, 0, 2));
    EXPECT_EQ(map.GetPath(1).size(), 1u);
    EXPECT_TRUE(map.GetPath(2).empty());
    EXPECT_TRUE(map.GetPath(-1).empty());
    EXPECT_NE(map.UIContainer(), nullptr);
    EXPECT_TRUE(map.HasStarted());
}

TEST_F(MapTest, NumberedPointsAndRoadsAreFoundByTheirNumbersWhateverTheirOrder) {
    Template("Map", R"(<Node name="Map"><Map/>
        <Node name="Points"><Node name="Point_2" position="2 0 0"/><Node name="Point_0"/><Node name="Point_1" position="1 0 0"/></Node>
        <Node name="Paths"><Node name="Road_1"><Node name="B" position="0 0 9"/><Node name="A" position="0 0 8"/></Node>
                           <Node name="Road_0"><Node name="C"/></Node></Node></Node>)");
    Map& map = StartMap();
    EXPECT_EQ(map.GetPoints(1)->Position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(map.GetPoints(2)->Position(), glm::vec3(2, 0, 0));
    ASSERT_EQ(map.GetPath(1).size(), 2u);
    // Waypoints keep their child order.
    EXPECT_EQ(map.GetPath(1)[0]->Position(), glm::vec3(0, 0, 9));
    EXPECT_EQ(map.GetPath(0).size(), 1u);
}

TEST_F(MapTest, TicksEveryObjectOnceAndDestroysTheRemovedAtTheEndOfTheFrame) {
    WriteMap();
    Map& map = StartMap();
    TickProbe& a = Probe(map, "a");
    TickProbe& b = Probe(map, "b");
    Probe(map, "c");
    b.removeOnTick = true;
    // Added during the walk: advanced in the same frame.
    a.onTick = [&] { Probe(map, "d"); };
    Ref<TickProbe> removed(b);
    Frames(1, 0.1f);
    EXPECT_EQ(g_ticks, "abcd");
    g_ticks.clear();

    // b is dropped when the walk reaches it again; whoever holds it may read it until the frame ends.
    bool aliveDuringFrame = false;
    a.onTick = [&] { aliveDuringFrame = static_cast<bool>(removed); };
    Frames(1, 0.1f);
    EXPECT_EQ(g_ticks, "acd");
    EXPECT_TRUE(aliveDuringFrame);
    EXPECT_FALSE(removed);
    EXPECT_EQ(map.MainObjects().size(), 3u);
}

// A still object's delayed action runs at its place among the others, whether it was given before or after the walk
// passed it; removed or destroyed, it leaves the list as a ticking one would.
TEST_F(MapTest, StillObjectsKeepTheirPlaceInTheWalk) {
    WriteMap();
    Map& map = StartMap();
    TickProbe& a = Probe(map, "a");
    auto& still = map.GetNode().GetScene().CreateNode("s", &map.GetNode()).AddComponent<StillProbe>();
    map.AddMainObject(&still);
    TickProbe& c = Probe(map, "c");
    Frames(2, 0.1f);
    EXPECT_EQ(g_ticks, "acac");
    g_ticks.clear();

    // Given by a, ahead of it in the walk: runs in this frame, between a and c.
    a.onTick = [&] { still.WaitToDo(0.05f, [] { g_ticks += "s"; }); };
    Frames(1, 0.1f);
    EXPECT_EQ(g_ticks, "asc");
    g_ticks.clear();

    // Given by c, behind it: runs in the next frame, still between a and c.
    c.onTick = [&] { still.WaitToDo(0.05f, [] { g_ticks += "s"; }); };
    Frames(2, 0.1f);
    EXPECT_EQ(g_ticks, "acasc");
    g_ticks.clear();

    Ref<StillProbe> removed(still);
    c.onTick = [&] { still.Remove(); };
    Frames(1, 0.1f);
    EXPECT_TRUE(removed);
    EXPECT_EQ(map.MainObjects().size(), 3u);
    Frames(1, 0.1f);
    EXPECT_FALSE(removed);
    EXPECT_EQ(map.MainObjects().size(), 2u);

    auto& gone = map.GetNode().GetScene().CreateNode("g", &map.GetNode()).AddComponent<StillProbe>();
    map.AddMainObject(&gone);
    map.GetNode().GetScene().DestroyImmediate(&gone.GetNode());
    Frames(1, 0.1f);
    EXPECT_EQ(map.MainObjects().size(), 2u);
}

TEST_F(MapTest, LetsOneMemberOfEachRingOfBlockedVehiclesMoveOn) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> reports; // blocked, blocker, by car number
        int listed;                               // cars whose blocking the map resolves
        std::string moved;
    };
    const Case cases[] = {
        {"a pair moves its later-reported member", {{0, 1}, {1, 0}}, 3, "1"},
        {"all listed blocked: the first listed moves", {{1, 2}, {2, 0}, {0, 1}}, 3, "0"},
        {"a source's first report stands", {{0, 1}, {0, 2}, {1, 0}}, 3, "1"},
        {"a ring of three moves one member", {{0, 1}, {1, 2}, {2, 0}}, 4, "1"},
        {"a queue is no deadlock", {{0, 1}, {1, 2}}, 3, ""},
    };
    for (const Case& c : cases) {
        WriteMap();
        Map& map = StartMap();
        std::vector<Car*> cars;
        for (int i = 0; i < c.listed; ++i)
            cars.push_back(&MakeCar(map, "car"));
        for (auto [blocked, blocker] : c.reports)
            map.VehicleCollider(cars[static_cast<size_t>(blocked)], cars[static_cast<size_t>(blocker)]);
        Frames(1, 0.1f);
        std::string moved;
        for (int i = 0; i < c.listed; ++i)
            if (cars[static_cast<size_t>(i)]->GetPosition().z > 0) moved += std::to_string(i);
        EXPECT_EQ(moved, c.moved) << c.name;
        // Reports last one frame.
        Frames(1, 0.1f);
        for (int i = 0; i < c.listed; ++i)
            EXPECT_LT(cars[static_cast<size_t>(i)]->GetPosition().z, 0.6f) << c.name;
        scene->DestroyImmediate(&map.GetNode());
    }
}

TEST_F(MapTest, CountsTheHireWorkerWindowDownInRealTime) {
    WriteMap();
    StartMap();
    UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime = 0.15f;
    int raised = -1;
    auto watch = UserData::TutorialData.Subscribe([&](const auto&) { ++raised; });
    Frames(1, 0.1f);
    EXPECT_NEAR(UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime, 0.05f, 1e-5f);
    Frames(3, 0.1f);
    EXPECT_NEAR(UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime, -0.05f, 1e-5f);
    EXPECT_EQ(raised, 2);
}

int g_mapEvents = 0;
void CountMapEvent(const MapEvent&) { ++g_mapEvents; }

TEST_F(MapTest, DestructionTakesItsObjectsButLeavesTheBusToOthers) {
    WriteMap();
    Map& map = StartMap();
    Ref<TickProbe> probe(Probe(map, "a"));
    g_mapEvents = 0;
    Map::Events().AddEventHandler(EventHandler<MapEvent>(&CountMapEvent));
    scene->DestroyImmediate(&map.GetNode());
    Frames(1, 0.1f);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Map::Instance(), nullptr);
    Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::BuyVehicle, "Truck"));
    EXPECT_EQ(g_mapEvents, 1);
    Map::Events().RemoveEventHandler(EventHandler<MapEvent>(&CountMapEvent));
}
// What the map manager sees: a map made that waits for its first frame to build, and torn down at once.
TEST_F(MapTest, ThePortMakesTheMapAndTearsItDownAtOnce) {
    EnsureSave();
    WriteMap();
    MapWorldPort::Install();
    ConfigMapData row;
    row.ID = "m1";
    row.Path = MapPath;
    WorldPort::Get().CreateMap(row);
    Map* map = Map::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->HasStarted());
    Frames(1, 0.1f);
    EXPECT_TRUE(map->HasStarted());

    Ref<TickProbe> probe(Probe(*map, "a"));
    Ref<Map> gone(map);
    WorldPort::Get().DestroyMap();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Map::Instance(), nullptr);
    WorldPort::Install(nullptr);
}
TEST_F(MapTest, TheMapLetsItsTemplatesGoOnceItStands) {
    EnsureSave();
    WriteMap();
    Template("Old", "<Node name=\"Old\">\n  <Map/>\n  <Include path=\"Prefabs/Test/Old/Barn\"/>\n</Node>\n");
    Template("Old/Barn", "<Node name=\"Barn\"/>\n");
    MapWorldPort::Install();
    ConfigMapData row;
    row.ID = "m1";
    row.Path = "Prefabs/Test/Old";
    for (int again = 0; again < 2; ++again) {
        WorldPort::Get().CreateMap(row);
        ASSERT_NE(Map::Instance(), nullptr);
        EXPECT_TRUE(Map::Instance()->GetNode().Find("Barn")) << "made again from the files";
        EXPECT_FALSE(AssetCache::IsCached<::Template>(row.Path));
        EXPECT_FALSE(AssetCache::IsCached<::Template>(row.Path + "/Barn"));
        WorldPort::Get().DestroyMap();
    }
    ::Template::Load(MapPath);
    WorldPort::Get().CreateMap(row);
    EXPECT_TRUE(AssetCache::IsCached<::Template>(MapPath)) << "other templates stay";
    WorldPort::Install(nullptr);
}

TEST_F(MapTest, AnOrderThatWasBeingDeliveredStartsAgainWhenTheMapStarts) {
    for (bool processing : {false, true}) {
        EnsureSave();
        auto delivering = Order::Make(OrderBy::Random, ProductType::Product_4, 3);
        delivering->IsProcessing = true;
        auto waiting = Order::Make(OrderBy::Random, ProductType::Product_3, 2);
        UserData::OrderData.Value()->OrdersInDelivery.clear();
        if (processing) UserData::OrderData.Value()->OrdersInDelivery = {delivering, waiting};
        std::vector<OrderService::OrderPtr> fired;
        auto watch = OrderService::Instance().OrderCommand.Subscribe(
            [&](const OrderService::OrderPtr& order) { fired.push_back(order); });
        WriteMap();
        Map& map = StartMap();
        EXPECT_EQ(fired,
                  processing ? std::vector<OrderService::OrderPtr>{delivering} : std::vector<OrderService::OrderPtr>{});
        scene->DestroyImmediate(&map.GetNode());
    }
}
} // namespace
