#pragma once
// How anything in the world hands the renderer what to draw. Each frame, for each camera, the renderer asks every
// enabled Drawable3D whose node is on one of the camera's layers to add its draws to a RenderQueue; culling, batching
// and the shadow pass happen afterwards, so a drawable only says what it is and where.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class Camera;
class Component;

// One mesh drawn once. Instances of the same mesh and material are drawn together in one call.
struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    // Drawn instead while `detail`, what it leaves out in world units, is too small to see; placed by the same matrix
    // and stretch.
    std::shared_ptr<Mesh> coarse;
    float detail = 0;
    std::shared_ptr<Material> material; // null: the default material
    glm::mat4 matrix{1};
    // Each vertex stands at its position × xyz + its bevel × w before the matrix (see SharedShape).
    glm::vec4 stretch{1, 1, 1, 0};
    glm::vec4 color{1};
    // Scales the mesh's height from its base, 0..1: a vat's juice rises with it.
    float fill = 1;
    bool castShadows = true;
    bool receiveShadows = true;
    // Drawn only while a unit of the world spans at least minZoom pixels of the view and fewer than maxZoom (0: no
    // bound). The shadow follows the view, so a stand-in and its detail never both cast.
    float minZoom = 0;
    float maxZoom = 0;
};

// A quad that always faces the camera: sprites, particles.
struct BillboardDraw {
    glm::vec3 position{0};
    glm::vec2 size{1};
    float rotation = 0; // radians, counter-clockwise on screen
    glm::vec4 color{1};
    std::shared_ptr<Texture> texture; // null: plain colour
    glm::vec4 uv{0, 0, 1, 1};         // u0, v0, u1, v1 with v0 at the top
    bool additive = false;
    // Higher draws later among transparent things at the same distance.
    int sortOrder = 0;
};

struct WorldVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// Transparent triangles in world space: trails, decals, flat sprites.
struct TrianglesDraw {
    std::vector<WorldVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;
    bool additive = false;
    int sortOrder = 0;
};

class RenderQueue {
public:
    void AddMesh(MeshDraw draw);
    void AddBillboard(const BillboardDraw& draw);
    void AddTriangles(TrianglesDraw draw);
    void Clear();

    // For the renderer.
    struct MeshItem {
        MeshDraw draw;
        glm::vec3 center; // bounding sphere in the world
        float radius;
    };
    const std::vector<MeshItem>& Meshes() const { return _meshes; }
    const std::vector<BillboardDraw>& Billboards() const { return _billboards; }
    const std::vector<TrianglesDraw>& Triangles() const { return _triangles; }

private:
    std::vector<MeshItem> _meshes;
    std::vector<BillboardDraw> _billboards;
    std::vector<TrianglesDraw> _triangles;
};

// Implemented by a component that draws in the world. Constructing one registers it with the renderer and destroying
// it unregisters it; it is asked only while its component is active and enabled.
class Drawable3D {
public:
    Drawable3D();
    Drawable3D(const Drawable3D&) = delete;
    Drawable3D& operator=(const Drawable3D&) = delete;
    virtual ~Drawable3D();

    virtual void CollectDraws(RenderQueue& queue, const Camera& camera) = 0;

    // Every registered drawable, in no particular order, for the renderer.
    static const std::vector<Drawable3D*>& All();
    // The component this drawable is, or null when it is not one.
    const Component* AsComponent() const;

private:
    uint32_t _index = 0;
    mutable bool _resolved = false;
    mutable const Component* _component = nullptr;
};
