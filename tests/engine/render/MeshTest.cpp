/*
 * Checks the meshes built from a MeshKey: their extents, winding, normals and triangle counts, and
 * which keys give the same mesh. For shared shapes, Placed works out on the CPU where the vertices
 * end up, and SameVertices compares them with the mesh built for that exact size. The fill test
 * looks only at what RenderQueue keeps. None of these tests asks for a GL context.
 */
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace {
// One primitive with the box it should fill. Only a closed shape encloses a volume whose sign can
// be tested.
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
    // Each triangle forms a tetrahedron with the origin, of signed volume dot(a, cross(b, c)) / 6.
    // Over a closed mesh the parts outside the solid cancel, and the sum is positive when the
    // corners run counter-clockwise seen from outside.
    for (size_t i = 0; i < idx.size(); i += 3)
        volume += glm::dot(v[idx[i]].position, glm::cross(v[idx[i + 1]].position, v[idx[i + 2]].position)) / 6.0f;
    return volume;
}
} // namespace

TEST(MeshTest, PrimitivesFillTheirSizeFaceOutwardAndAgreeWithTheirNormals) {
    // The expected boxes follow from size and pivot. Bottom starts at y = 0, so a height of 3
    // spans 0 to 3; Center splits it, so a height of 1 spans -0.5 to 0.5.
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
            // The cross product of two edges points to the side from which the corners run
            // counter-clockwise. A triangle without area gives a zero vector, which fails the
            // strict comparison as well.
            glm::vec3 face =
                glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
            ASSERT_GT(glm::dot(face, v[idx[i]].normal), 0.0f) << "triangle " << i / 3 << " winds against its normal";
        }
        // These two are open sheets and skip the volume test, so a normal shows which side is up.
        if (c.shape == MeshShape::Plane || c.shape == MeshShape::Disc) {
            EXPECT_GT(v[0].normal.y, 0.99f) << "faces up";
        }
    }
}

TEST(MeshTest, EqualParametersShareOneMeshAndTheBudgetStaysLow) {
    MeshKey key{MeshShape::BevelBox, {1, 2, 1}, 0.1f};
    // Compares the returned pointers, so it asks for the same object and not just for equal
    // vertices.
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
    // On a sphere around the origin the true normal at a point is the direction to that point. A
    // dot product of 0.98 allows about 11 degrees between the two.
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
    // The mesh spans y -1 to 1 and its centre is at 5, so the base lies at 4. A fill of 0.25
    // leaves 0.25 * 2 = 0.5 of the height and the top comes to 4.5.
    glm::vec3 bottom = m * glm::vec4(0, -1, 0, 1), top = m * glm::vec4(0, 1, 0, 1);
    EXPECT_FLOAT_EQ(bottom.y, 4.0f);
    EXPECT_FLOAT_EQ(top.y, 4.5f);
}

namespace {
// Where the renderer puts a shared shape's vertices, in the node's space.
std::vector<MeshVertex> Placed(const Mesh& mesh, const SharedShape& shared) {
    std::vector<MeshVertex> placed;
    for (const MeshVertex& v : mesh.Vertices()) {
        // The order matters: stretch.xyz sizes the base position, stretch.w moves the vertex along
        // its bevel vector, and scale then applies to the sum.
        glm::vec3 p = (v.position * glm::vec3(shared.stretch) + v.bevel * shared.stretch.w) * shared.scale;
        // Normals divide by the scale to stay at right angles to the surface: a scale of {2, 1, 1}
        // halves the normal's x before it is normalised.
        placed.push_back({p, glm::normalize(v.normal / shared.scale)});
    }
    return placed;
}

// Ignores the order of vertices: the counts must agree and each vertex of a needs one in b that is
// near it in both position and normal.
bool SameVertices(const std::vector<MeshVertex>& a, const std::vector<MeshVertex>& b) {
    if (a.size() != b.size()) return false;
    for (const MeshVertex& v : a) {
        auto match = [&](const MeshVertex& w) {
            return glm::distance(v.position, w.position) < 1e-4f && glm::distance(v.normal, w.normal) < 1e-3f;
        };
        if (std::none_of(b.begin(), b.end(), match)) return false;
    }
    return true;
}
} // namespace

TEST(MeshTest, SharedShapesPutEveryVertexWhereTheirOwnMeshHasIt) {
    struct Case {
        MeshKey key, other; // another size of the same shape
        // Whether both keys should come back with the same mesh object.
        bool shares;
    };
    const Case cases[] = {
        {{MeshShape::BevelBox, {2, 0.6f, 1.3f}, 0.15f}, {MeshShape::BevelBox, {0.2f, 3, 0.4f}, 0.04f}, true},
        {{MeshShape::BevelBox, {1, 1, 1}, 0.9f, 0, MeshPivot::Center},
         {MeshShape::BevelBox, {3, 2, 1}, 0.1f, 0, MeshPivot::Center},
         true}, // a bevel past the limit is clamped the same way
        {{MeshShape::Cylinder, {0.8f, 2, 0.8f}, 0.1f, 10}, {MeshShape::Cylinder, {3, 0.5f, 3}, 0.05f, 10}, true},
        {{MeshShape::Torus, {1.4f, 0.1f, 1.4f}, 0, 12}, {MeshShape::Torus, {3, 0.6f, 3}, 0, 12}, true},
        {{MeshShape::Sphere, {0.9f, 0.6f, 0.8f}, 0, 6, MeshPivot::Center},
         {MeshShape::Sphere, {2, 2, 2}, 0, 6, MeshPivot::Center},
         true},
        {{MeshShape::Box, {4, 0.2f, 1}}, {MeshShape::Box, {1, 1, 1}}, true},
        {{MeshShape::Wedge, {1, 2, 3}}, {MeshShape::Wedge, {2, 1, 1}}, true},
        {{MeshShape::Disc, {5, 0, 5}}, {MeshShape::Disc, {1, 0, 2}}, true},
        {{MeshShape::Capsule, {1, 3, 1}}, {MeshShape::Capsule, {1, 2, 1}}, false},
        {{MeshShape::Cylinder, {1, 1, 2}, 0.1f}, {MeshShape::Cylinder, {1, 1, 3}, 0.1f}, false}, // oval and bevelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key.shape));
        // Shared gives a mesh with the numbers that place it, and Get gives the mesh made for this
        // key alone. Placing the first must reproduce the second.
        SharedShape shared = Mesh::Shared(c.key);
        auto own = Mesh::Get(c.key);
        ASSERT_TRUE(shared.mesh);
        EXPECT_EQ(shared.mesh->Indices(), own->Indices());
        EXPECT_TRUE(SameVertices(Placed(*shared.mesh, shared), own->Vertices()));
        EXPECT_EQ(shared.mesh == Mesh::Shared(c.other).mesh, c.shares);
        if (!shared.coarse) continue;
        // The coarse mesh is placed by the same numbers, within the shape's size and cheaper.
        EXPECT_LT(shared.coarse->TriangleCount(), own->TriangleCount());
        EXPECT_GT(shared.detail, 0.0f);
        glm::vec3 h = c.key.size * 0.5f, lo = -h, hi = h;
        // Without this the box is centred on the origin. For a height of 2 and a Bottom pivot, y
        // runs from 0 to 2 instead of -1 to 1.
        if (c.key.pivot == MeshPivot::Bottom) lo.y = 0, hi.y = c.key.size.y;
        for (const MeshVertex& v : Placed(*shared.coarse, shared)) {
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(v.position, lo - 1e-4f)));
            EXPECT_TRUE(glm::all(glm::lessThanEqual(v.position, hi + 1e-4f)));
        }
    }
}

TEST(MeshTest, FlatShapesHaveNothingCoarserToOffer) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::Plane, MeshShape::Wedge}) {
        MeshKey key{shape, {1, 1, 1}};
        // A key that comes back unchanged means there is no coarser version, and Shared then
        // leaves its coarse mesh empty.
        EXPECT_EQ(Mesh::Coarse(key), key);
        EXPECT_FALSE(Mesh::Shared(key).coarse);
    }
}
