/*
 * Asks renderers for their draws and inspects the queue they fill, so nothing has to reach a
 * screen. Meshes and sprites are collected straight after their fields change, which shows that a
 * collection follows the current values. The trail needs the scene to run frames first, because it
 * gathers its points as the node moves.
 */
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
struct DrawableTest : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Node& eye = scene.CreateNode("Eye");
        camera = &eye.AddComponent<Camera>();
    }
    // Starts from an empty queue each time, so the counts in the tests belong to one drawable and
    // one collection.
    RenderQueue Collect(Drawable3D& drawable) {
        RenderQueue queue;
        drawable.CollectDraws(queue, *camera);
        return queue;
    }
    Scene scene;
    Camera* camera = nullptr;
};
} // namespace

TEST_F(DrawableTest, MeshRendererFollowsItsFieldsAsTemplatesWriteThem) {
    Node& node = scene.CreateNode("Vat");
    auto* renderer = static_cast<MeshRenderer*>(node.AddComponent("MeshRenderer"));
    ASSERT_TRUE(renderer);
    const ComponentType* type = ComponentRegistry::Instance().Find("MeshRenderer");
    FieldContext context;
    // The fields are set by name from text. The first entry spells out std::pair so that the type
    // of the list can be deduced.
    for (auto [field, text] : {std::pair{"Shape", "Cylinder"},
                               {"Size", "2 1 2"},
                               {"Color", "#FF0000"},
                               {"Material", "Copper"},
                               {"CastShadows", "false"}})
        EXPECT_TRUE(type->set(*renderer, field, text, context)) << field;
    auto draws = Collect(*renderer);
    ASSERT_EQ(draws.Meshes().size(), 1u);
    const MeshDraw& draw = draws.Meshes()[0].draw;
    // Equal keys share one mesh, so comparing pointers checks the whole key: the shape and size
    // read from text, and the last value, which follows from the material.
    EXPECT_EQ(draw.mesh, Mesh::Shared(MeshKey{MeshShape::Cylinder, {2, 1, 2}, 0.08f, 0, MeshPivot::Bottom, true}).mesh)
        << "copper is smooth";
    EXPECT_EQ(draw.material, MaterialLibrary::Get("Copper"));
    EXPECT_FALSE(draw.castShadows);

    renderer->Size.y = 3;
    // Copied, not bound by reference, because the queue is a temporary that ends with this
    // statement.
    const MeshDraw taller = Collect(*renderer).Meshes()[0].draw;
    // The stretch is applied before the matrix. The product is 3 whether a mesh of height 1 is
    // stretched threefold or one of height 3 is left alone, so the test doesn't fix which way is
    // taken.
    glm::vec4 top = taller.matrix * glm::vec4(0, taller.mesh->BoundsMax().y * taller.stretch.y, 0, 1);
    EXPECT_FLOAT_EQ(top.y, 3.0f) << "a changed size draws taller";
    auto glow = std::make_shared<Material>(Material{"Glow", glm::vec4(1), glm::vec3(1)});
    renderer->SetMaterial(glow);
    EXPECT_EQ(Collect(*renderer).Meshes()[0].draw.material, glow);
    // The result tells whether the name is known: "_Anim" ends up in Fill, while "_Wobble" is
    // refused.
    EXPECT_TRUE(renderer->SetFloat("_Anim", 0.5f));
    EXPECT_FLOAT_EQ(renderer->Fill, 0.5f);
    EXPECT_FALSE(renderer->SetFloat("_Wobble", 1));
}

TEST_F(DrawableTest, TrailRecordsWhereTheNodeWentAndFadesOut) {
    Node& truck = scene.CreateNode("Truck");
    auto& trail = truck.AddComponent<TrailRenderer>();
    trail.Time = 2;
    trail.MinDistance = 0.5f;
    // 21 steps of 0.1 lead from 0 to 2, leaving points at 0, 0.5, 1, 1.5 and 2. They take 1.05 s,
    // less than the trail's 2 s, so none has expired when they are counted.
    for (int i = 0; i <= 20; ++i) {
        truck.SetPosition({0, 0, 0.1f * static_cast<float>(i)});
        scene.RunFrame(0.05f);
    }
    EXPECT_EQ(trail.PointCount(), 5u) << "a point every half unit over two units";
    auto draws = Collect(trail);
    ASSERT_EQ(draws.Triangles().size(), 1u);
    const auto& ribbon = draws.Triangles()[0].vertices;
    ASSERT_GE(ribbon.size(), 4u);
    // The first two vertices are the two edges of the ribbon at its oldest end, so their distance
    // is its width.
    EXPECT_NEAR(glm::distance(ribbon[0].position, ribbon[1].position), trail.Width, 1e-4f);
    EXPECT_NEAR(ribbon[0].position.y, trail.Lift, 1e-4f) << "flat on the ground";
    EXPECT_LT(ribbon.front().color.a, ribbon.back().color.a) << "the oldest end is the faintest";
    // 60 frames of 0.05 s make 3 s, longer than the 2 s a point lives. One point may remain where
    // the node stands.
    for (int i = 0; i < 60; ++i)
        scene.RunFrame(0.05f);
    EXPECT_LE(trail.PointCount(), 1u) << "standing still, the track fades away";
}

TEST_F(DrawableTest, SpritesFaceTheCameraOrLieFlat) {
    Node& marker = scene.CreateNode("Marker");
    marker.SetPosition({1, 2, 3});
    auto& sprite = marker.AddComponent<SpriteRenderer>();
    sprite.Size = {2, 1};
    auto billboard = Collect(sprite);
    ASSERT_EQ(billboard.Billboards().size(), 1u);
    EXPECT_EQ(billboard.Billboards()[0].position, glm::vec3(1, 2, 3));
    // The same sprite now yields world-space triangles in place of a billboard, with every corner
    // at the node's height of 2.
    sprite.Facing = SpriteFacing::Flat;
    auto flat = Collect(sprite);
    ASSERT_EQ(flat.Triangles().size(), 1u);
    for (const auto& v : flat.Triangles()[0].vertices)
        EXPECT_FLOAT_EQ(v.position.y, 2);
    // A size of zero has to give no draw at all, not triangles without area.
    sprite.Size = {0, 0};
    EXPECT_TRUE(Collect(sprite).Triangles().empty()) << "no picture, no size: nothing to draw";
}
