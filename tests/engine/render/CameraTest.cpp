/*
 * Checks the camera's arithmetic without a graphics device: points go from screen to world and
 * back, the frustum is probed with single points, and the main camera is picked among several. The
 * screen size is set by hand and each camera is aimed at the world's origin, which therefore lands
 * in the middle of the screen. The last test reads layer masks from text.
 */
#include "engine/render/Camera.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
struct CameraTest : ::testing::Test {
    // The pixels in the tests assume this size: the centre is (640, 400).
    void SetUp() override { Screen::SetSize(1280, 800); }
    Camera& MakeCamera(const char* name, glm::vec3 at, int depth = 0) {
        Node& node = scene.CreateNode(name);
        node.SetPosition(at);
        // Comes after the position, since the direction to the origin depends on where the node
        // stands.
        node.LookAt({0, 0, 0});
        auto& camera = node.AddComponent<Camera>();
        camera.Depth = depth;
        return camera;
    }
    Scene scene;
};
} // namespace

TEST_F(CameraTest, ScreenAndWorldRoundTripWithNoDevice) {
    for (auto projection : {CameraProjection::Perspective, CameraProjection::Orthographic}) {
        Camera& camera = MakeCamera("Eye", {-6, 20, -18});
        camera.Projection = projection;
        camera.Size = 12;
        // The centre, then points near the bottom left and the top right, where an error in scale
        // or a flipped axis would show.
        for (glm::vec2 pixel : {glm::vec2(640, 400), glm::vec2(10, 790), glm::vec2(1200, 30)}) {
            SCOPED_TRACE(static_cast<int>(projection));
            auto ground = camera.ScreenToGround(pixel);
            ASSERT_TRUE(ground);
            EXPECT_NEAR(ground->y, 0, 1e-3f);
            glm::vec3 back = camera.WorldToScreen(*ground);
            EXPECT_NEAR(back.x, pixel.x, 0.05f);
            EXPECT_NEAR(back.y, pixel.y, 0.05f);
            EXPECT_GT(back.z, 0) << "in front of the camera";
            // The z from WorldToScreen is passed back as the depth, so this has to find the same
            // point and not just one on the same ray.
            glm::vec3 again = camera.ScreenToWorld(back);
            EXPECT_NEAR(glm::distance(again, *ground), 0, 1e-3f);
        }
        Destroy(&camera.GetNode());
        scene.RunFrame(0.016f);
    }
}

TEST_F(CameraTest, ScreenPointsRunFromTheTopLeft) {
    Camera& camera = MakeCamera("Eye", {0, 0, -10});
    // Seen from z = -10 towards the origin, +x lies to the right of 640, and +y lies above 400,
    // which means a smaller number as rows count downwards.
    glm::vec3 right = camera.WorldToScreen({1, 0, 0}), up = camera.WorldToScreen({0, 1, 0});
    EXPECT_GT(right.x, 640);
    EXPECT_LT(up.y, 400);
    glm::vec4 planes[6];
    camera.FrustumPlanes(planes);
    // The normals point inwards, so a negative distance to a single plane puts the point outside.
    auto inside = [&](glm::vec3 p) {
        for (auto& plane : planes)
            if (glm::dot(glm::vec3(plane), p) + plane.w < 0) return false;
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 0}));
    EXPECT_FALSE(inside({0, 0, -20})) << "behind the camera";
    EXPECT_FALSE(inside({100, 0, 0}));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheLowestOnScreen) {
    Camera& low = MakeCamera("Low", {0, 5, -5}, -5);
    Camera& screen = MakeCamera("Screen", {0, 5, -5}, 0);
    // With depth -5 this camera would win over the one at 0, so only its target keeps it from
    // being the main one.
    low.Target = Texture::RenderTarget(16, 16);
    EXPECT_EQ(Camera::Main(), &screen) << "a camera drawing into a texture is not the main one";
    // Has the greatest depth of the three, so that winning can come only from the tag.
    Camera& tagged = MakeCamera("Tagged", {0, 5, -5}, 9);
    tagged.GetNode().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &screen);
    auto all = Camera::AllEnabled();
    // The camera drawing into a texture still counts here; only the disabled one is left out.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &low) << "by depth";
}

TEST(LayerMaskTest, ReadsNamesAndLists) {
    struct Case {
        const char* text;
        bool ok;
        // A list sets one bit per number: 0, 3 and 5 give 1 + 8 + 32 = 0b101001. 31 is the last
        // bit of the mask, so 32 is refused, as is an unknown name.
        uint32_t bits;
    } cases[] = {
        {"Everything", true, 0xFFFFFFFFu}, {"Nothing", true, 0}, {"0;3;5", true, 0b101001},
        {"31", true, 0x80000000u},         {"32", false, 0},     {"three", false, 0},
    };
    for (const auto& c : cases) {
        LayerMask mask;
        FieldContext context;
        EXPECT_EQ(ParseField(c.text, mask, context), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(mask.bits, c.bits) << c.text;
        }
    }
}
