// The shipped camera rig over the shipped valley: it starts inside the walls, every point the camera is sent to can be
// reached from the start without crossing one, and however far the player pans the rig stays within them.
#include "game/ui/RealAssetsFixture.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Physics.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"

#include <string>

namespace {
class CameraContentTest : public RealAssetsFixture {
protected:
    void SetUp() override {
        RealAssetsFixture::SetUp();
        Screen::SetSize(1280, 800);
        Ref<Node> main = Instantiate("Scenes/Main");
        ASSERT_TRUE(main);
        rig = main->Find("CameraRig");
        ASSERT_TRUE(rig);
        // Only the camera is wanted here, not the game the screens would start.
        if (Node* screens = main->Find("ViewManager")) screens->SetActive(false);
        valley = Instantiate("Prefabs/Maps/Base/Valley");
        ASSERT_TRUE(valley);
        // Nor the world the map would build: its walls are enough.
        if (auto* map = valley->GetComponent<Map>()) map->SetEnabled(false);
    }

    bool WallBetween(glm::vec3 from, glm::vec3 to) const {
        from.y = to.y = rig->Position().y;
        const float length = glm::distance(from, to);
        return length > 0 && Physics::Raycast(from, glm::normalize(to - from), length, Layers::Mask(Layers::Wall));
    }

    Node* rig = nullptr;
    Ref<Node> valley;
};
} // namespace

TEST_F(CameraContentTest, TheRigStartsInsideTheWallsAndReachesEveryPointTheCameraIsSentTo) {
    auto* main = rig->GetComponent<MainCamera>();
    ASSERT_NE(main, nullptr);
    Camera* camera = rig->GetComponentInChildren<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Projection, CameraProjection::Orthographic);
    EXPECT_EQ(MainCamera::Current(), main);
    // The camera looks at the rig's own point, so that a focused object sits in the middle of the view.
    auto looked = camera->ScreenToGround(glm::vec2(camera->PixelSize()) / 2.0f, rig->Position().y);
    ASSERT_TRUE(looked);
    EXPECT_LT(glm::distance(*looked, rig->Position()), 0.01f);

    Node* points = valley->Find("Points");
    ASSERT_TRUE(points);
    for (size_t i = 0; i < points->ChildCount(); ++i) {
        const std::string name = points->Child(i)->Name();
        // The delivery truck and the bonus wagon come in from beyond the walls, and nobody focuses on them there.
        if (name == "Point_56" || name == "Point_57") continue;
        const glm::vec3 at = points->Child(i)->Position();
        EXPECT_FALSE(WallBetween(rig->Position(), at)) << name << " lies beyond the walls";
    }
}

TEST_F(CameraContentTest, PanningFarInEveryDirectionKeepsTheRigWithinTheWalls) {
    scene.RunFrame(0);
    auto* main = rig->GetComponent<MainCamera>();
    ASSERT_NE(main, nullptr);
    const glm::vec3 start = rig->Position();
    const glm::vec2 middle{640, 400};
    for (glm::vec2 step : {glm::vec2(40, 0), glm::vec2(-40, 0), glm::vec2(0, 40), glm::vec2(0, -40), glm::vec2(30, 30),
                           glm::vec2(-30, 30), glm::vec2(30, -30), glm::vec2(-30, -30)}) {
        SCOPED_TRACE(testing::Message() << step.x << "," << step.y);
        main->BackCameraToInitPoint();
        for (int i = 0; i < 200; ++i)
            main->UpdatePositionFromScreenPoint(middle + step, middle);
        main->AutoMove();
        RunFor(4, 0.1f);
        const glm::vec3 end = rig->Position();
        EXPECT_GT(glm::distance(end, start), 30) << "the pan went somewhere";
        EXPECT_FALSE(WallBetween(start, end)) << "the rig got past a wall";
    }
}
