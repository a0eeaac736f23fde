// The game's own vehicle templates, as the vehicle table names them: each loads cleanly, carries the class its row
// needs and the parts that class looks for, and only the two grape wagons stand in each other's way.
#include "../core/GameTemplatesSupport.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/world/MainGameDefine.h"
#include "game/world/vehicles/ExtraRawGrapeWapon.h"
#include "game/world/vehicles/VehicleDelivery.h"
#include "game/world/vehicles/VehicleReceiveOrder.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
class VehicleTemplatesTest : public GameTemplatesTest {
protected:
    // FindState gives a negative number for a missing state. The assertions here end only this
    // helper, so the calling test goes on to its other checks.
    static void ExpectStates(const Node& below, std::initializer_list<const char*> states) {
        auto* animator = below.GetComponentInChildren<Animator>(true);
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Asset(), nullptr);
        for (const char* state : states)
            EXPECT_GE(animator->Asset()->FindState(state), 0) << state;
    }

    // The ray starts inside the vehicle's own box, which it passes through, and reaches out beyond it.
    static void ExpectLookAhead(const Node& root, const Vehicle& vehicle) {
        // Both parts are read below, so a missing one ends the helper here.
        ASSERT_TRUE(vehicle._collider && vehicle._pointToCheckCollider);
        const Node& box = vehicle._collider->GetNode();
        EXPECT_EQ(box.Parent(), &root) << "a direct child of the root";
        EXPECT_EQ(box.Layer(), Layers::Obstacle);
        auto* collider = dynamic_cast<BoxCollider*>(vehicle._collider.Get());
        ASSERT_NE(collider, nullptr);
        // Taken into the box's own space, where the box reaches Size.z / 2 to either side of its
        // centre, wherever the vehicle stands.
        const glm::vec3 nose = box.InverseTransformPoint(vehicle._pointToCheckCollider->Position());
        EXPECT_LT(std::abs(nose.z), collider->Size.z / 2);
        // The distance left to the front face is the half length minus the nose. With a half
        // length of 2 and a nose at 1.5, for example, the ray has to be longer than 0.5.
        EXPECT_GT(vehicle._raycastDistance, collider->Size.z / 2 - nose.z);
        // A z above 0.99 allows a tilt of about 8 degrees.
        EXPECT_GT(vehicle._pointToCheckCollider->Forward().z, 0.99f) << "looking along the nose";
    }
};
} // namespace

// Walks the real vehicle table and picks the checks for each row by its ID. The row count is
// fixed, so a new vehicle fails here until its needs are considered.
TEST_F(VehicleTemplatesTest, EveryVehicleRowMakesTheClassItNeedsWithItsParts) {
    const auto& rows = ConfigVehicle::Instance().dataArray();
    ASSERT_EQ(rows.size(), 9u);
    for (const ConfigVehicleData& row : rows) {
        SCOPED_TRACE(row.ID);
        // Speed and capacity come from the upgrade table, so each vehicle needs a row there too.
        EXPECT_TRUE(ConfigVehicleUpgrade::Instance().Index().contains(row.ID));
        Ref<Node> node = Load(row.PrefabPath);
        ASSERT_TRUE(node);
        const bool bonusWagon = row.ID == MainGameDefine::EXTRA_RAW_GRAPE_WAPON;
        const bool grapeWagon = row.ID == MainGameDefine::RAW_GRAPE_WAPON;
        // The bonus wagon has a class of its own with a ModelHolder for sound and animation. It
        // leaves the loop early, since the production chain checks below don't apply to it.
        if (bonusWagon) {
            auto* wagon = node->GetComponent<ExtraRawGrapeWapon>();
            ASSERT_NE(wagon, nullptr);
            EXPECT_TRUE(wagon->PointForProduct);
            ASSERT_TRUE(wagon->ModelHolder);
            EXPECT_FALSE(wagon->ModelHolder->movingSFX.empty());
            ExpectStates(wagon->ModelHolder->GetNode(), {"Idle", "Move"});
            ExpectLookAhead(*node, *wagon);
            continue;
        }
        auto* vehicle = node->GetComponent<VehicleInProductionChain>();
        ASSERT_NE(vehicle, nullptr);
        EXPECT_TRUE(vehicle->PointForProduct);
        ASSERT_TRUE(vehicle->_vehicleWheel);
        EXPECT_FALSE(vehicle->_vehicleWheel->movingSFX.empty());
        EXPECT_GT(vehicle->_waitTimeWhenReachDestination, 0);
        EXPECT_NE(node->GetComponentInChildren<Collider>(true), nullptr) << "something to tap";
        ExpectStates(*node, {"Idle", "Move"});
        if (grapeWagon) {
            ExpectLookAhead(*node, *vehicle);
        } else {
            EXPECT_FALSE(vehicle->_collider) << "only the grape wagons block each other";
        }

        const bool orderVehicle = row.ID == MainGameDefine::VEHICLE_RECEIVE_ORDER ||
                                  row.ID == MainGameDefine::VEHICLE_RECEIVE_ORDER_FOR_SEAPORT;
        // Comparing for equality works both ways: the row that needs the class must have it, and
        // no other row may carry it.
        EXPECT_EQ(dynamic_cast<VehicleReceiveOrder*>(vehicle) != nullptr, orderVehicle);
        EXPECT_EQ(dynamic_cast<VehicleDelivery*>(vehicle) != nullptr, row.ID == MainGameDefine::DELIVERY_TRUCK_ID);
        if (orderVehicle || row.ID == MainGameDefine::DELIVERY_TRUCK_ID) {
            EXPECT_EQ(row.PointIndex.size(), 1u) << "each copy would fetch the whole order";
        }

        // Grape wagons and order barrows fall asleep. For the others the awake time must be 0, and
        // the sleep parts are not looked for.
        auto* sleeper = dynamic_cast<SleepVehicleInProductionChain*>(vehicle);
        EXPECT_EQ(sleeper != nullptr, grapeWagon || orderVehicle);
        if (!sleeper) {
            EXPECT_EQ(row.AwakeTime, 0);
            continue;
        }
        EXPECT_GT(row.AwakeTime, 5) << "well above a frame";
        EXPECT_TRUE(sleeper->_renderer && sleeper->_sleepVFX && sleeper->_sleepSFX);
        EXPECT_TRUE(MaterialLibrary::Get(sleeper->_awakeMat) && MaterialLibrary::Get(sleeper->_sleepMat));
        // With the same material for both, a sleeping vehicle would look like one that is awake.
        EXPECT_NE(sleeper->_awakeMat, sleeper->_sleepMat);
        // Needed on top of Idle and Move, which were checked above for every production chain
        // vehicle.
        ExpectStates(*node, {"Sleep"});
    }
}
