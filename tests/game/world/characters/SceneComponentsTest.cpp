// The truck gate's doors and the markers that keep a piece of interface over a world object.
#include "game/model/EconTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/components/FPSDisplay.h"
#include "game/world/components/OpenCloseDoor.h"
#include "game/world/components/UIFollowTarget.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {
class SceneComponentsTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        scene.reset();
        EconTest::TearDown();
    }
    void RunFor(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step)
            scene->RunFrame(step);
    }
    // An orthographic camera looking straight down from above the origin.
    Camera& TopCamera(float size) {
        Node& rig = scene->CreateNode("Rig");
        Node& node = scene->CreateNode("Camera", &rig);
        node.SetTag("MainCamera");
        node.SetPosition({0, 50, 0});
        node.SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
        auto& camera = node.AddComponent<Camera>();
        camera.Projection = CameraProjection::Orthographic;
        camera.Size = size;
        return camera;
    }
    std::unique_ptr<Scene> scene;
};

float DoorZ(Node& door) { return door.LocalPosition().z; }
} // namespace

TEST_F(SceneComponentsTest, ADoorOpensFromItsClosedPlaceHoweverOftenItIsToldAndClosesBackThere) {
    Node& gate = scene->CreateNode("Doors");
    Node& right = scene->CreateNode("DoorRight", &gate);
    right.SetLocalPosition({0, 0, -1.8f});
    auto& rightDoor = right.AddComponent<OpenCloseDoor>();
    Node& left = scene->CreateNode("DoorLeft", &gate);
    left.SetLocalPosition({0, 0, 1.8f});
    auto& leftDoor = left.AddComponent<OpenCloseDoor>();
    leftDoor.isRightDoor = false;

    rightDoor.OpenDoor();
    leftDoor.OpenDoor();
    RunFor(1.9f);
    EXPECT_FLOAT_EQ(DoorZ(right), -1.8f) << "it waits 2 s before sliding";
    RunFor(1.5f);
    EXPECT_NEAR(DoorZ(right), -8.3f, 1e-4f);
    EXPECT_NEAR(DoorZ(left), 8.3f, 1e-4f);

    // A second order while the door is open, and a third while it is still sliding, leave it just as open.
    rightDoor.OpenDoor();
    RunFor(3.5f);
    EXPECT_NEAR(DoorZ(right), -8.3f, 1e-4f);
    rightDoor.CloseDoor();
    RunFor(2.5f);
    rightDoor.OpenDoor();
    RunFor(3.5f);
    EXPECT_NEAR(DoorZ(right), -8.3f, 1e-4f);

    rightDoor.CloseDoor();
    RunFor(3.5f);
    EXPECT_NEAR(DoorZ(right), -1.8f, 1e-4f);

    // Closed again before the open slide has begun: it stays shut.
    leftDoor.CloseDoor();
    RunFor(3.5f);
    leftDoor.OpenDoor();
    RunFor(1);
    leftDoor.CloseDoor();
    RunFor(3.5f);
    EXPECT_NEAR(DoorZ(left), 1.8f, 1e-4f);
}

TEST_F(SceneComponentsTest, AMarkerSitsOnItsTargetsScreenPointAndGrowsAsTheCameraZoomsIn) {
    Camera& camera = TopCamera(20);
    Node& target = scene->CreateNode("Machine");
    target.SetPosition({4, 0, -3});
    Node& markerNode = scene->CreateNode("Marker");
    Node& container = scene->CreateNode("Container", &markerNode);
    auto& marker = markerNode.AddComponent<UIFollowTarget>();
    marker.Container = container;
    marker.maxSize = 20;
    marker.SetTarget(&target);

    scene->RunFrame(0.1f);
    const glm::vec3 onTarget = camera.WorldToScreen({4, 0, -3});
    EXPECT_LT(glm::distance(markerNode.Position(), onTarget), 1e-3f);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 1);

    // The offset turns with the target and grows with its height: (0, 2, 0) on a target tipped onto its side and
    // scaled 1.5 is 3 units along the target's up.
    target.SetRotation(glm::quat(glm::radians(glm::vec3(0, 0, 90))));
    target.SetLocalScale({1, 1.5f, 1});
    marker._offset = {0, 2, 0};
    scene->RunFrame(0.1f);
    const glm::vec3 up = target.Rotation() * glm::vec3(0, 3, 0);
    EXPECT_LT(glm::length(up - glm::vec3(-3, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(markerNode.Position(), camera.WorldToScreen(target.Position() + up)), 1e-3f);

    camera.Size = 10;
    scene->RunFrame(0.1f);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 2);
    EXPECT_FLOAT_EQ(container.LocalScale().z, 2);

    // Without its target it stays put, and still follows the zoom.
    const glm::vec3 before = markerNode.Position();
    scene->DestroyImmediate(&target);
    camera.Size = 5;
    scene->RunFrame(0.1f);
    EXPECT_EQ(markerNode.Position(), before);
    EXPECT_FLOAT_EQ(container.LocalScale().y, 4);
}

TEST_F(SceneComponentsTest, AMarkerTakesItsFullSizeZoomFromTheMapCamera) {
    Camera& camera = TopCamera(10);
    auto& rig = camera.GetNode().Parent()->AddComponent<MainCamera>();
    rig.MaxSize = 40;
    Node& markerNode = scene->CreateNode("Marker");
    Node& container = scene->CreateNode("Container", &markerNode);
    auto& marker = markerNode.AddComponent<UIFollowTarget>();
    marker.Container = container;

    scene->RunFrame(0.1f);
    EXPECT_FLOAT_EQ(marker.maxSize, 40);
    camera.Size = 20;
    scene->RunFrame(0.1f);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 2);
}

// Off until a tester switches it on; then it smooths the frame time and colours the readout by its bands.
TEST_F(SceneComponentsTest, TheFrameRateReadoutStartsHiddenAndColoursItsBands) {
    Node& node = scene->CreateNode("Fps");
    auto& fps = node.AddComponent<FPSDisplay>();
    EXPECT_FALSE(node.ActiveSelf());
    node.SetActive(true);
    RunFor(5, 1.0f / 50);
    EXPECT_NEAR(fps.Fps(), 50, 0.5f);
    EXPECT_EQ(fps.Label(), "FPS: 50");

    struct Band {
        float fps;
        glm::vec4 color;
    };
    for (const Band& band : {Band{30, {0, 1, 0, 0.75f}}, Band{29.9f, {1, 0.92156863f, 0.015686275f, 1}},
                             Band{15.1f, {1, 0.92156863f, 0.015686275f, 1}}, Band{15, {1, 0, 0, 1}}})
        EXPECT_EQ(FPSDisplay::ColorFor(band.fps), band.color) << band.fps;
}
