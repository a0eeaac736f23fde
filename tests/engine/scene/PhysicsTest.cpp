/*
 * Casts rays at boxes, spheres and capsules and compares distance, point and normal with values
 * worked out by hand. Most rays start at the origin and run along +z towards shapes about 5 away.
 * A box is 1 wide and a sphere or capsule has radius 0.5 unless a test changes it. No test here
 * runs a frame, so raycasts must see the scene as it is at the moment of the call.
 */
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
struct PhysicsTest : ::testing::Test {
    // Puts a collider of type C on a new node and returns it for further setup. The position is
    // local, so under a parent it moves and scales with that parent.
    template <class C>
    C& Place(const char* name, glm::vec3 position, Node* parent = nullptr) {
        Node& node = scene.CreateNode(name, parent);
        node.SetLocalPosition(position);
        return node.AddComponent<C>();
    }
    Scene scene;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

const glm::vec3 Zero(0);
const glm::vec3 Ahead(0, 0, 1);
} // namespace

TEST_F(PhysicsTest, NearestHitWithinReachAndLayerMask) {
    auto& box = Place<BoxCollider>("Box", {0, 0, 5});
    auto& ball = Place<SphereCollider>("Ball", {0, 0, 10});
    ball.Radius = 1;

    // The direction is three units long, yet the distance is 5 - 0.5 = 4.5 in world units, so its
    // length must not scale the result.
    auto hit = Physics::Raycast(Zero, Ahead * 3.0f);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    ExpectNear(hit->point, {0, 0, 4.5f});
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_EQ(hit->node.Get(), &box.GetNode());
    EXPECT_EQ(hit->collider.Get(), &box);
    // The near face is at 4.5, just beyond a reach of 4.
    EXPECT_FALSE(Physics::Raycast(Zero, Ahead, 4));

    box.GetNode().SetLayer(Layers::Wall);
    hit = Physics::Raycast(Zero, Ahead, 100, Layers::Everything & ~Layers::Mask(Layers::Wall));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &ball);
    // With the wall layer masked out the ray goes on to the ball: 10 less its radius of 1.
    EXPECT_FLOAT_EQ(hit->distance, 9);
    hit = Physics::Raycast(Zero, Ahead, 100, Layers::Mask(Layers::Map, Layers::Wall));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &box);
}

TEST_F(PhysicsTest, PassesThroughInactiveDisabledAndTheColliderItStartsIn) {
    auto& box = Place<BoxCollider>("Box", {0, 0, 5});
    auto& ball = Place<SphereCollider>("Ball", {0, 0, 10});
    // True when the ray reaches the ball, that is, when the box in front is ignored.
    auto far = [&] {
        auto hit = Physics::Raycast(Zero, Ahead);
        return hit && hit->collider.Get() == &ball;
    };
    box.SetEnabled(false);
    EXPECT_TRUE(far());
    box.SetEnabled(true);
    EXPECT_FALSE(far());
    box.GetNode().SetActive(false);
    EXPECT_TRUE(far());
    box.GetNode().SetActive(true);
    EXPECT_FALSE(far());

    // Starts at the centre of the box. The box is skipped rather than hit from inside, and the
    // ball's near side is at 9.5, 4.5 further on.
    auto inside = Physics::Raycast({0, 0, 5}, Ahead);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider.Get(), &ball);
    EXPECT_FLOAT_EQ(inside->distance, 4.5f);

    scene.DestroyImmediate(&ball.GetNode());
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, Ahead));
}

TEST_F(PhysicsTest, SeesAMoveMadeThisFrame) {
    Node& cart = scene.CreateNode("Cart");
    auto& box = Place<BoxCollider>("Box", {0, 0, 5}, &cart);
    ASSERT_TRUE(Physics::Raycast(Zero, Ahead));
    cart.SetPosition({0, 0, 20});
    auto hit = Physics::Raycast(Zero, Ahead);
    ASSERT_TRUE(hit);
    // The box keeps its local offset of 5 under the cart at 20, so its near face is at 24.5.
    EXPECT_FLOAT_EQ(hit->distance, 24.5f);
    // Now the box spans x from 2.5 to 3.5, clear of a ray at x = 0.
    box.GetNode().SetLocalPosition({3, 0, 0});
    EXPECT_FALSE(Physics::Raycast(Zero, Ahead));
}

TEST_F(PhysicsTest, ShapesTurnAndScaleWithTheirNode) {
    using Setup = std::function<void(PhysicsTest&)>;
    // Height includes the round ends: 3 long with radius 0.5 puts the end centres at x = -1 and 1.
    // A ray at x = 1.4 is 0.4 off the end centre, so it hits 0.3 before it, at 4.7, with normal
    // (0.8, 0, -0.6).
    Setup pipe = [](PhysicsTest& t) {
        auto& capsule = t.Place<CapsuleCollider>("Pipe", {0, 0, 5});
        capsule.Direction = Axis::X;
        capsule.Height = 3;
    };
    // The stretch applies along the box's own x axis, which the turn lays along z. Half of 4 is 2,
    // so the face is at 3.
    Setup turnedBox = [](PhysicsTest& t) {
        auto& box = t.Place<BoxCollider>("Box", {0, 0, 5});
        box.GetNode().SetLocalEuler({0, 90, 0});
        box.GetNode().SetLocalScale({4, 1, 1});
    };
    Setup diamond = [](PhysicsTest& t) { t.Place<BoxCollider>("Box", {0, 0, 5}).GetNode().SetLocalEuler({0, 45, 0}); };
    Setup offset = [](PhysicsTest& t) { t.Place<BoxCollider>("Box", {0, 0, 5}).Center = {0, 0, 1}; };
    // The parent's scale of 2 doubles both the offset, 2.5 to 5, and the radius, 0.5 to 1, which
    // gives a distance of 4.
    Setup scaledBall = [](PhysicsTest& t) {
        Node& parent = t.scene.CreateNode("Parent");
        parent.SetLocalScale(glm::vec3(2));
        t.Place<SphereCollider>("Ball", {0, 0, 2.5f}, &parent);
    };
    Setup post = [](PhysicsTest& t) { t.Place<CapsuleCollider>("Post", {0, 0, 5}).Height = 3; };

    // Half the diagonal of a unit square is about 0.707, so the corner of the turned box faces the
    // ray at 4.293. A ray 0.2 to the side meets the slanted face 0.2 deeper.
    const float edge = 5 - std::sqrt(0.5f);
    struct Case {
        const char* name;
        Setup place;
        glm::vec3 origin;
        glm::vec3 direction;
        float distance; // negative for a miss
        glm::vec3 normal;
    };
    const Case cases[] = {
        {"box turned a quarter and stretched", turnedBox, Zero, Ahead, 3, {0, 0, -1}},
        {"box turned an eighth", diamond, {0.2f, 0, 0}, Ahead, edge + 0.2f, glm::normalize(glm::vec3(1, 0, -1))},
        {"box off its center", offset, Zero, Ahead, 5.5f, {0, 0, -1}},
        {"sphere scaled by its parent", scaledBall, Zero, Ahead, 4, {0, 0, -1}},
        {"capsule side", pipe, {0.8f, 0, 0}, Ahead, 4.5f, {0, 0, -1}},
        {"capsule end", pipe, {1.4f, 0, 0}, Ahead, 4.7f, {0.8f, 0, -0.6f}},
        {"past the capsule's end", pipe, {1.6f, 0, 0}, Ahead, -1, {}},
        {"capsule along its axis", post, {0, -5, 5}, {0, 1, 0}, 3.5f, {0, -1, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.place(*this);
        auto hit = Physics::Raycast(c.origin, c.direction);
        if (c.distance < 0) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
            ExpectNear(hit->normal, c.normal);
            ExpectNear(hit->point, c.origin + glm::normalize(c.direction) * c.distance);
        }
        // Empties the scene so that the next case meets only its own shape. The list of roots is
        // read again each time round, as it shrinks with each node destroyed.
        while (!scene.Roots().empty())
            scene.DestroyImmediate(scene.Roots().back());
    }
}
