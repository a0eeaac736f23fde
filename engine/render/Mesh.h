#pragma once
// Triangle meshes: the chunky, flat-shaded primitives that models are built from, generated on first use and cached
// by their parameters, and meshes made in code (roads, ground). Geometry lives in memory; the renderer uploads it.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

// Sizes are full extents in local units. Round shapes take their diameters from X and Z and their height from Y;
// a Torus's Y is the thickness of its ring. A Wedge is a ramp: full height at the back (-Z), none at the front.
// Plane and Disc lie flat, facing up.
enum class MeshShape { Box, BevelBox, Cylinder, Cone, Sphere, Capsule, Torus, Wedge, Plane, Disc };
BOOST_DESCRIBE_ENUM(MeshShape, Box, BevelBox, Cylinder, Cone, Sphere, Capsule, Torus, Wedge, Plane, Disc)

// Where the node's origin sits: under the middle of the base (a machine stands on its node), or at the centre
// (a wheel turns about it).
enum class MeshPivot { Bottom, Center };
BOOST_DESCRIBE_ENUM(MeshPivot, Bottom, Center)

struct MeshKey {
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1};
    float bevel = 0;  // the chamfer of BevelBox edges and Cylinder rims
    int segments = 0; // around round shapes; 0 takes the shape's own
    MeshPivot pivot = MeshPivot::Bottom;
    bool smooth = false;
    bool coarse = false; // fewer rings on round shapes
    bool operator==(const MeshKey&) const = default;
};

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    // How far the vertex moves per unit of bevel; zero but in a shared shape's mesh (see Mesh::Shared).
    glm::vec3 bevel{0};
};

class Mesh;

// A primitive as one mesh that serves it at every size, so that parts of different sizes are drawn together: the
// renderer scales the node's matrix by `scale`, then places each vertex at position × stretch.xyz + bevel × stretch.w.
struct SharedShape {
    std::shared_ptr<Mesh> mesh;
    // The same with fewer triangles, placed the same way, for when it covers a few pixels; null when it would save
    // nothing.
    std::shared_ptr<Mesh> coarse;
    // How much of the shape the coarse mesh leaves out, in the node's units: its bevel, or how far the fewer sides
    // cut into the curve.
    float detail = 0;
    glm::vec3 scale{1};
    glm::vec4 stretch{1, 1, 1, 0};
};

class Mesh {
public:
    // The cached primitive for these parameters.
    static std::shared_ptr<Mesh> Get(const MeshKey& key);
    static std::shared_ptr<Mesh> Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    // The same primitive as Get, as a mesh shared by every size of it where the shape allows (every shape but
    // capsules, oval rings and oval bevelled cylinders); otherwise Get's own mesh, unscaled.
    static SharedShape Shared(const MeshKey& key);
    // A cheaper version of the primitive for when it covers a few pixels: round shapes with fewer sides, boxes
    // without their bevels; the key itself when there is nothing to save.
    static MeshKey Coarse(const MeshKey& key);
    static size_t CachedCount();
    ~Mesh();

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const glm::vec3& BoundsMin() const { return _min; }
    const glm::vec3& BoundsMax() const { return _max; }
    glm::vec3 BoundsCenter() const { return (_min + _max) * 0.5f; }
    float BoundsRadius() const { return glm::length(_max - _min) * 0.5f; }

    // For the renderer: the vertex array, made in the current context on first use.
    uint32_t DeviceArray();
    uint32_t DeviceIndexCount() const { return static_cast<uint32_t>(_indices.size()); }

private:
    Mesh() = default;
    void ComputeBounds();

    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    glm::vec3 _min{0};
    glm::vec3 _max{0};
    uint32_t _vao = 0;
    uint32_t _vbo = 0;
    uint32_t _ibo = 0;
    int _generation = 0;
};
