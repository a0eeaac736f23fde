// The look-ahead: a vehicle on its way holds still behind another moving object, a parked one never reports, and
// the map lets one member of every ring of blocked vehicles step on.
#include "../core/WorldTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/vehicles/Vehicle.h"

#include <gtest/gtest.h>

namespace {
// A vehicle that drives with the look-ahead and nothing else.
class VehicleTestCar : public Vehicle {
public:
    void Init(const InitData& data) override {
        if (auto* map = Arg<Map*>(data, 0)) _map = Ref<Map>(*map);
    }

    // Makes no step of its own; only the map's pushes move it.
    bool hold = false;

protected:
    void UpdateLogic(float deltaTime) override {
        if (!hold) CheckCollider(deltaTime);
    }

public:
    BOOST_DESCRIBE_CLASS(VehicleTestCar, (Vehicle), (), (), ())
};
REGISTER_COMPONENT(VehicleTestCar)

class BlockingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Template("Car", R"(<Node name="Car">
  <VehicleTestCar _collider="Body" _pointToCheckCollider="Nose" _raycastDistance="2"/>
  <Node name="Body" layer="Obstacle"><BoxCollider Size="1 1 2" Center="0 0.5 0"/></Node>
  <Node name="Nose" position="0 0.5 0.9"/>
</Node>)");
        WriteMap({{{0, 0, 20}}, {{0, 0, -20}}, {{0, 0, 60}}});
    }

    VehicleTestCar& Car(Map& map, glm::vec3 at, float yaw) {
        Ref<Node> node = Instantiate(MapPath.substr(0, MapPath.size() - 3) + "Car", &map.GetNode());
        node->SetPosition(at);
        node->SetLocalEuler({0, yaw, 0});
        auto* car = node->GetComponent<VehicleTestCar>();
        car->Init({&map});
        map.AddMainObject(car);
        return *car;
    }
};
} // namespace

// Listed first, the driving car would be the one the map pushes on if the parked one reported too.
TEST_F(BlockingTest, ACarWaitsBehindAParkedOneUntilItDrivesOff) {
    Map& map = StartMap();
    VehicleTestCar& driving = Car(map, {0, 0, 0}, 0);
    VehicleTestCar& parked = Car(map, {0, 0, 3}, 0);
    map.AddVehicleHaveCollider(&driving);
    map.AddVehicleHaveCollider(&parked);
    driving.Move(map.GetPath(0));
    Frames(20, 0.05f);
    EXPECT_NEAR(driving.GetPosition().z, 0, 1e-4f);
    EXPECT_NEAR(parked.GetPosition().z, 3, 1e-4f);

    parked.Move(map.GetPath(2));
    Frames(160, 0.05f);
    EXPECT_NEAR(driving.GetPosition().z, 20, 0.3f);
}

TEST_F(BlockingTest, TwoCarsHeadOnPassEachOther) {
    Map& map = StartMap();
    VehicleTestCar& north = Car(map, {0, 0, 0}, 0);
    VehicleTestCar& south = Car(map, {0, 0, 4}, 180);
    map.AddVehicleHaveCollider(&north);
    map.AddVehicleHaveCollider(&south);
    north.Move(map.GetPath(0));
    south.Move(map.GetPath(1));
    Frames(200, 0.05f);
    EXPECT_NEAR(north.GetPosition().z, 20, 0.3f);
    EXPECT_NEAR(south.GetPosition().z, -20, 0.3f);
}

TEST_F(BlockingTest, EveryRingStepsAlsoWhenEveryListedCarIsBlocked) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> reports; // blocked, blocker, by car number
        std::string moved;
    };
    const Case cases[] = {
        {"two pairs, all blocked", {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {4, 0}}, "03"},
        {"a ring of three and a pair", {{1, 2}, {2, 3}, {3, 1}, {0, 4}, {4, 0}}, "02"},
        {"the first listed stuck behind a ring", {{0, 1}, {1, 2}, {2, 1}, {3, 4}, {4, 3}}, "024"},
    };
    for (const Case& c : cases) {
        Map& map = StartMap();
        std::vector<VehicleTestCar*> cars;
        for (int i = 0; i < 5; ++i) {
            cars.push_back(&Car(map, {static_cast<float>(i) * 10, 0, 0}, 0));
            cars.back()->Move({map.GetPoints(i)});
            cars.back()->hold = true;
            map.AddVehicleHaveCollider(cars.back());
        }
        for (auto [blocked, blocker] : c.reports)
            map.VehicleCollider(cars[static_cast<size_t>(blocked)], cars[static_cast<size_t>(blocker)]);
        const auto before = [&] {
            std::vector<glm::vec3> at;
            for (auto* car : cars)
                at.push_back(car->GetPosition());
            return at;
        }();
        Frames(1, 0.1f);
        std::string moved;
        for (int i = 0; i < 5; ++i)
            if (glm::distance(cars[static_cast<size_t>(i)]->GetPosition(), before[static_cast<size_t>(i)]) > 0)
                moved += std::to_string(i);
        EXPECT_EQ(moved, c.moved) << c.name;
        scene->DestroyImmediate(&map.GetNode());
    }
}
