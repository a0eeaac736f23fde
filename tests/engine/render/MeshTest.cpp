#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {
struct ShapeCase {
    MeshShape shape;
    glm::vec3 size;
    MeshPivot pivot;
    glm::vec3 min, max;
    bool closed;
};

// Twice the enclosed volume's sign tells whether the faces point outward.
float SignedVolume(const Mesh& mesh) {
    float volume = 0;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t i = 0; i < idx.size(); i += 3)
        volume += glm::dot(v[idx[i]].position, glm::cross(v[idx[i + 1]].position, v[idx[i + 2]].position)) / 6.0f;
    return volume;
}
} // namespace

TEST(MeshTest, PrimitivesFillTheirSizeFaceOutwardAndAgreeWithTheirNormals) {
    const ShapeCase cases[] = {
        {MeshShape::Box, {2, 1, 3}, MeshPivot::Bottom, {-1, 0, -1.5f}, {1, 1, 1.5f}, true},
        {MeshShape::BevelBox, {2, 1, 2}, MeshPivot::Center, {-1, -0.5f, -1}, {1, 0.5f, 1}, true},
        {MeshShape::Cylinder, {1, 2, 1}, MeshPivot::Bottom, {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, true},
        {MeshShape::Cone, {2, 1, 2}, MeshPivot::Bottom, {-1, 0, -1}, {1, 1, 1}, true},
        {MeshShape::Sphere, {1, 1, 1}, MeshPivot::Center, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {MeshShape::Capsule, {1, 3, 1}, MeshPivot::Bottom, {-0.5f, 0, -0.5f}, {0.5f, 3, 0.5f}, true},
        {MeshShape::Torus, {2, 0.5f, 2}, MeshPivot::Center, {-1, -0.25f, -1}, {1, 0.25f, 1}, true},
        {MeshShape::Wedge, {1, 1, 2}, MeshPivot::Bottom, {-0.5f, 0, -1}, {0.5f, 1, 1}, true},
        {MeshShape::Plane, {4, 0, 2}, MeshPivot::Bottom, {-2, 0, -1}, {2, 0, 1}, false},
        {MeshShape::Disc, {2, 0, 2}, MeshPivot::Bottom, {-1, 0, -1}, {1, 0, 1}, false},
    };
    for (const auto& c : cases) {
        MeshKey key{c.shape, c.size, 0.1f, 0, c.pivot};
        auto mesh = Mesh::Get(key);
        SCOPED_TRACE(static_cast<int>(c.shape));
        ASSERT_GT(mesh->TriangleCount(), 0);
        // Round shapes are polygons: their widest extent may fall short of the radius between corners.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->BoundsMin()[axis], c.min[axis], 0.08f) << "axis " << axis;
            EXPECT_NEAR(mesh->BoundsMax()[axis], c.max[axis], 0.08f) << "axis " << axis;
        }
        if (c.closed) {
            EXPECT_GT(SignedVolume(*mesh), 0.0f) << "faces point outward";
        }
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        for (size_t i = 0; i < idx.size(); i += 3) {
            glm::vec3 face =
                glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
            ASSERT_GT(glm::dot(face, v[idx[i]].normal), 0.0f) << "triangle " << i / 3 << " winds against its normal";
        }
        if (c.shape == MeshShape::Plane || c.shape == MeshShape::Disc) {
            EXPECT_GT(v[0].normal.y, 0.99f) << "faces up";
        }
    }
}

TEST(MeshTest, EqualParametersShareOneMeshAndTheBudgetStaysLow) {
    MeshKey key{MeshShape::BevelBox, {1, 2, 1}, 0.1f};
    EXPECT_EQ(Mesh::Get(key), Mesh::Get(key));
    key.size.y = 2.5f;
    EXPECT_NE(Mesh::Get(key), Mesh::Get(MeshKey{MeshShape::BevelBox, {1, 2, 1}, 0.1f}));
    // A map has thousands of parts: the common ones must stay chunky.
    EXPECT_LE(Mesh::Get(key)->TriangleCount(), 44);
    EXPECT_LE(Mesh::Get(MeshKey{MeshShape::Cylinder, {1, 1, 1}, 0.1f})->TriangleCount(), 96);
    EXPECT_LE(Mesh::Get(MeshKey{MeshShape::Sphere, {1, 1, 1}})->TriangleCount(), 100);
}

TEST(MeshTest, SmoothRoundShapesBendTheirNormals) {
    auto flat = Mesh::Get(MeshKey{MeshShape::Sphere, {1, 1, 1}, 0, 8, MeshPivot::Center, false});
    auto smooth = Mesh::Get(MeshKey{MeshShape::Sphere, {1, 1, 1}, 0, 8, MeshPivot::Center, true});
    for (const auto& v : smooth->Vertices())
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 0.02f);
    EXPECT_LT(smooth->Vertices().size(), flat->Vertices().size()) << "smooth faces share their corners";
}

TEST(MeshTest, FillScalesTheHeightFromTheBase) {
    RenderQueue queue;
    MeshDraw draw;
    draw.mesh = Mesh::Get(MeshKey{MeshShape::Cylinder, {1, 2, 1}, 0, 0, MeshPivot::Center});
    draw.matrix = glm::translate(glm::mat4(1), {0, 5, 0});
    draw.fill = 0.25f;
    queue.AddMesh(draw);
    draw.fill = 0;
    queue.AddMesh(draw);
    ASSERT_EQ(queue.Meshes().size(), 1u) << "an empty vat draws nothing";
    const glm::mat4& m = queue.Meshes()[0].draw.matrix;
    glm::vec3 bottom = m * glm::vec4(0, -1, 0, 1), top = m * glm::vec4(0, 1, 0, 1);
    EXPECT_FLOAT_EQ(bottom.y, 4.0f);
    EXPECT_FLOAT_EQ(top.y, 4.5f);
}
