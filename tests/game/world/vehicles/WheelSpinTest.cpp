// The wheels speed up from rest while a vehicle drives, up to a cap, and a stop resets them and hides the trails.
#include "../core/WorldTestSupport.h"

#include "game/world/vehicles/vehicleWheelSpin.h"

#include <gtest/gtest.h>

// Builds a one-wheel vehicle with a hidden trail, switches it on and off with SetGoing and steps
// the scene in 0.1 s frames to check speed, rotation and trail.
TEST_F(WorldTest, WheelsSpeedUpToTheirCapAndAStopStartsThemFromRestAgain) {
    EnsureSave();
    Template("Wheels", R"(<Node name="Wheels">
  <vehicleWheelSpin wheelObjects="Wheel" trails="Trail" AxisMultiplier="1 0 0"/>
  <Node name="Wheel"/><Node name="Trail" active="false"/>
</Node>)");
    Ref<Node> node = Instantiate("Prefabs/Test/Wheels");
    auto* wheels = node->GetComponent<vehicleWheelSpin>();
    ASSERT_NE(wheels, nullptr);
    Node* trail = node->Find("Trail");

    wheels->SetGoing(true);
    EXPECT_TRUE(trail->ActiveSelf());
    Frames(10, 0.1f);
    EXPECT_NEAR(wheels->Velocity(), 45, 1e-3f) << "30 x 1.5 a second";
    // Seven seconds have now run since the start: 7 x 45 = 315, well past the 240 that limits the
    // turning.
    Frames(60, 0.1f);
    EXPECT_NEAR(wheels->Velocity(), 315, 1e-2f) << "the speed grows on";
    const glm::quat before = node->Find("Wheel")->LocalRotation();
    Frames(1, 0.1f);
    // The rotation of this one frame alone: 240 x 0.1 = 24 degrees.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * node->Find("Wheel")->LocalRotation()));
    EXPECT_NEAR(turned, 24, 0.05f) << "but the wheels turn at most 240 degrees a second";

    wheels->SetGoing(false);
    EXPECT_FALSE(trail->ActiveSelf());
    Frames(1, 0.1f);
    EXPECT_EQ(wheels->Velocity(), 0);
    wheels->SetGoing(true);
    // One frame from zero gives 45 x 0.1 = 4.5; a kept speed would show far more.
    Frames(1, 0.1f);
    EXPECT_NEAR(wheels->Velocity(), 4.5f, 1e-3f);
}
