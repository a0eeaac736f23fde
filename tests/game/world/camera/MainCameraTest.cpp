// The map camera: the drag moves the rig at once, the release glides on at any frame rate, walls stop and turn the
// rig, the pinch and the wheel keep to the sizes, and the focus tweens onto a target and back.
#include "CameraTestSupport.h"

#include <cmath>
#include <string>

namespace {
// A drag step of 10 pixels to the right: 2 world units at the widest zoom, the rig going the other way.
const glm::vec2 Pre{500, 250};
const glm::vec2 Right10{510, 250};
const glm::vec2 Up10{500, 240};

// The screen step that moves the rig by `world` units along (x, z) on the ground; 5 pixels a unit at size 50.
glm::vec2 StepFor(glm::vec2 world) { return Pre + glm::vec2(-world.x, world.y) * 5.0f; }
} // namespace

TEST_F(CameraTest, TheFirstFrameZoomsFullyOutAndADragMovesTheRigAtOnce) {
    MainCamera& main = MakeRig({-10, 0, -2});
    EXPECT_FLOAT_EQ(camera->Size, 50);
    EXPECT_EQ(MainCamera::Current(), &main);

    main.UpdatePositionFromScreenPoint(Right10, Pre);
    EXPECT_NEAR(main.GetNode().Position().x, -12, 1e-4);
    EXPECT_NEAR(main.GetNode().Position().z, -2, 1e-4);
    // Up the screen takes the rig away from the viewer, so the ground follows the finger.
    main.UpdatePositionFromScreenPoint(Up10, Pre);
    EXPECT_NEAR(main.GetNode().Position().z, -4, 1e-4);
}

// The glide carries on 15 times the last step, covering a share of what is left each frame, and ends within 0.1 of
// its end; at 60 frames a second and at 10 alike, in about the same time.
TEST_F(CameraTest, TheReleaseGlidesFifteenStepsOnAtAnyFrameRate) {
    for (float dt : {1.0f / 60, 0.1f}) {
        SCOPED_TRACE(dt);
        MainCamera& main = MakeRig();
        main.UpdatePositionFromScreenPoint(Right10, Pre);
        main.AutoMove();
        EXPECT_TRUE(main.IsGliding());

        Frames(1, dt);
        const float firstFrame = -2 - main.GetNode().Position().x;
        EXPECT_NEAR(firstFrame, 30 * (1 - std::exp(-2 * dt)), 1e-3) << "eases in from the fastest";

        float time = dt;
        while (main.IsGliding() && time < 10) {
            Frames(1, dt);
            time += dt;
        }
        EXPECT_FALSE(main.IsGliding());
        EXPECT_NEAR(main.GetNode().Position().x, -32, 0.1);
        EXPECT_NEAR(main.GetNode().Position().z, 0, 1e-4);
        EXPECT_NEAR(time, 2.85f, 0.12f);
        scene.DestroyImmediate(&main.GetNode());
    }
}

// A wall along z at x = -10, its face towards the rig.
class WallTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        Wall({-12, -50}, {-10, 50});
    }
};

TEST_F(WallTest, ADragIntoAWallStopsInFrontOfItAndSlidesTheRestAlongIt) {
    MainCamera& main = MakeRig({-8, 0, 0});
    // Head on: 0.05 in front, nothing to slide.
    main.UpdatePositionFromScreenPoint(StepFor({-4, 0}), Pre);
    EXPECT_NEAR(main.GetNode().Position().x, -9.95, 1e-3);
    EXPECT_NEAR(main.GetNode().Position().z, 0, 1e-3);

    // At 45 degrees, 5 units: the wall is met after 2.79 of them, the other 2.21 run along it.
    main.GetNode().SetPosition({-8, 0, 0});
    main.UpdatePositionFromScreenPoint(StepFor(glm::vec2(-1, 1) * (5 / std::sqrt(2.0f))), Pre);
    const glm::vec3 c{-9.95f, 0, 2};
    const float rest = 5 - glm::distance(c, glm::vec3(-8, 0, 0));
    EXPECT_NEAR(main.GetNode().Position().x, -9.95, 1e-3);
    EXPECT_NEAR(main.GetNode().Position().z, 2 + rest, 1e-3);
}

TEST_F(WallTest, AGlideAtAnAngleSlidesAlongTheWallAndStopsAtTheNextOne) {
    Wall({-12, 10}, {20, 12});
    for (float dt : {1.0f / 60, 0.1f}) {
        SCOPED_TRACE(dt);
        MainCamera& main = MakeRig({-5, 0, 0});
        main.UpdatePositionFromScreenPoint(StepFor({-1, 1}), Pre);
        main.AutoMove();
        for (int i = 0; i < 1000 && main.IsGliding(); ++i)
            Frames(1, dt);
        EXPECT_FALSE(main.IsGliding()) << "the corner ends the glide";
        EXPECT_NEAR(main.GetNode().Position().x, -9.95, 1e-3);
        EXPECT_NEAR(main.GetNode().Position().z, 9.95, 1e-3);
        scene.DestroyImmediate(&main.GetNode());
    }
}

// A short wall whose end the reflected probe passes: there is nothing to slide on, and the move is cancelled where it
// began, never sent to the origin; the glide that meets it ends there too.
TEST_F(CameraTest, AMoveThatFindsNothingToSlideOnStaysWhereItWas) {
    Wall({-12, -1}, {-10, 1});
    MainCamera& main = MakeRig({-8, 0, -0.5f});
    main.UpdatePositionFromScreenPoint(StepFor(glm::vec2(-2, 1) * (5 / std::sqrt(5.0f))), Pre);
    EXPECT_NEAR(main.GetNode().Position().x, -8, 1e-4);
    EXPECT_NEAR(main.GetNode().Position().z, -0.5, 1e-4);

    // The first frame of the glide already reaches the wall.
    main.AutoMove();
    Frames(1, 0.1f);
    EXPECT_FALSE(main.IsGliding());
    EXPECT_NEAR(main.GetNode().Position().x, -8, 1e-4);
    EXPECT_NEAR(main.GetNode().Position().z, -0.5, 1e-4);
}

TEST_F(CameraTest, PinchAndWheelKeepToTheSizes) {
    MainCamera& main = MakeRig();
    // Spreading the fingers 400 pixels on a 1080-pixel screen: 35 x 400 / 1080 closer.
    main.CheckZoom(400);
    EXPECT_NEAR(camera->Size, 50 - 12.96, 0.01);
    main.CheckZoom(5000);
    EXPECT_FLOAT_EQ(camera->Size, 15);
    main.CheckZoom(-5000);
    EXPECT_FLOAT_EQ(camera->Size, 50);

    // A notch down zooms in by 2, a notch up out; one step a frame with a wheel in it.
    struct Case {
        float startSize, wheel, size;
    };
    for (Case c : {Case{30, -1, 28}, Case{30, 1, 32}, Case{49, 1, 50}, Case{16, -3, 15}, Case{30, 0, 30}}) {
        SCOPED_TRACE(c.startSize + c.wheel);
        camera->Size = c.startSize;
        Input::Queue({InputEvent::Kind::Wheel, 0, {0, 0}, c.wheel, ""});
        InputFrame(0.1f);
        EXPECT_FLOAT_EQ(camera->Size, c.size);
    }
}

TEST_F(CameraTest, FocusTweensOntoTheTargetAndUnFocusGoesBackToTheSizeBefore) {
    MainCamera& main = MakeRig({0, 0, 0});
    Node& machine = scene.CreateNode("Machine");
    machine.SetPosition({20, 0, 10});
    camera->Size = 40;

    main.Focus(machine, true, true);
    EXPECT_TRUE(main.IsFocusing());
    Frames(6, 0.1f);
    EXPECT_FALSE(main.IsFocusing());
    EXPECT_NEAR(glm::distance(main.GetNode().Position(), glm::vec3(20, 0, 10)), 0, 1e-4);
    EXPECT_FLOAT_EQ(camera->Size, 30);

    main.UnFocus();
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(camera->Size, 40);
    EXPECT_FLOAT_EQ(main.GetNode().Position().y, 0);

    // Without zoom, saving the size: only the rig moves.
    machine.SetPosition({-5, 0, 5});
    main.Focus(machine, false, true);
    Frames(6, 0.1f);
    EXPECT_FLOAT_EQ(camera->Size, 40);
    EXPECT_NEAR(glm::distance(main.GetNode().Position(), glm::vec3(-5, 0, 5)), 0, 1e-4);
}

TEST_F(CameraTest, ADragOrAPinchTakesOverFromAFocus) {
    MainCamera& main = MakeRig();
    Node& machine = scene.CreateNode("Machine");
    machine.SetPosition({20, 0, 0});
    main.Focus(machine, true, true);
    Frames(2, 0.1f);
    main.UpdatePositionFromScreenPoint(Right10, Pre);
    const glm::vec3 dragged = main.GetNode().Position();
    const float size = camera->Size;
    Frames(6, 0.1f);
    EXPECT_EQ(main.GetNode().Position(), dragged);
    EXPECT_FLOAT_EQ(camera->Size, size);

    main.Focus(machine, true, true);
    Frames(2, 0.1f);
    main.CheckZoom(0);
    const glm::vec3 pinched = main.GetNode().Position();
    Frames(6, 0.1f);
    EXPECT_EQ(main.GetNode().Position(), pinched);
}

TEST_F(CameraTest, ForceFocusJumpsAndTheResetGoesBackToTheStart) {
    MainCamera& main = MakeRig({-10, 0, -2});
    main.offsetFocus = {0, 0, -3};
    Node& vineyard = scene.CreateNode("Vineyard");
    vineyard.SetPosition({-78, 0, 9});
    main.CheckZoom(300);
    const float size = camera->Size;

    main.ForceFocus(vineyard);
    EXPECT_NEAR(glm::distance(main.GetNode().Position(), glm::vec3(-78, 0, 6)), 0, 1e-4);
    EXPECT_FLOAT_EQ(camera->Size, size);

    main.ForceResetCamera();
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(camera->Size, 50);

    main.UpdatePositionFromScreenPoint(Right10, Pre);
    main.AutoMove();
    main.BackCameraToInitPoint();
    EXPECT_FALSE(main.IsGliding());
    Frames(3, 0.1f);
    EXPECT_EQ(main.GetNode().Position(), glm::vec3(-10, 0, -2));
}

TEST_F(CameraTest, RenderingSwitchesTheWorldOffAndBackToTheMaskFoundAtCreation) {
    MainCamera::Rendering(false);
    Node& rig = scene.CreateNode("CameraRig");
    Node& eye = scene.CreateNode("Camera", &rig);
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<Camera>();
    camera->CullingMask = LayerMask::Of({0, 9, 10});
    rig.AddComponent<MainCamera>();

    MainCamera::Rendering(false);
    EXPECT_EQ(camera->CullingMask.bits, 0u);
    camera->CullingMask = LayerMask::Of({3});
    MainCamera::Rendering(true);
    EXPECT_EQ(camera->CullingMask, LayerMask::Of({0, 9, 10}));
}
