#pragma once
// Draws one coloured primitive on its node: the parts that models are built from in templates.
//
//     <MeshRenderer Shape="BevelBox" Size="2 1 2" Bevel="0.15" Color="#B9814B"/>
//
// The mesh follows the fields whenever they change; meshes of equal parameters are shared, and what it draws is the
// shape's one mesh for every size, so that parts of one shape are drawn together whatever their sizes.
#include "engine/animation/TweenTargets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

class MeshRenderer : public Component, public Drawable3D, public Tintable {
public:
    MeshShape Shape = MeshShape::BevelBox;
    glm::vec3 Size{1};
    float Bevel = 0.08f;
    int Segments = 0;
    MeshPivot Pivot = MeshPivot::Bottom;
    glm::vec4 Color{1};
    // A material of the library by name; empty for the default.
    std::string Material;
    bool CastShadows = true;
    bool ReceiveShadows = true;
    // Scales the height from the base, 0..1.
    float Fill = 1;
    // Drawn only while a unit of the world spans at least MinZoom pixels on screen and fewer than MaxZoom (0: no
    // bound): fine detail gives way to a simpler stand-in when the camera is far out.
    float MinZoom = 0;
    float MaxZoom = 0;

    // Shader values by name: "_Fill" (or "_Anim") is Fill. False for a name this renderer does not know.
    bool SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Replaces the material named by the field; null goes back to it.
    void SetMaterial(std::shared_ptr<::Material> material);
    std::shared_ptr<::Material> CurrentMaterial() const;

    // Replaces the primitive with a mesh made in code.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    std::shared_ptr<Mesh> CurrentMesh() const;

    void CollectDraws(RenderQueue& queue, const Camera& camera) override;

    glm::vec4 TintColor() const override { return Color; }
    void SetTintColor(const glm::vec4& color) override { Color = color; }

private:
    // What renderers of equal parameters draw, made once for all of them.
    struct SharedDraw {
        MeshKey key;
        SharedShape shape;
    };
    // Set in code on a few renderers only, so kept apart: a map has tens of thousands of renderers.
    struct Replaced {
        std::shared_ptr<::Material> material;
        std::shared_ptr<Mesh> mesh;
    };

    MeshKey Key() const;
    static std::shared_ptr<const SharedDraw> SharedDrawFor(const MeshKey& key);

    std::unique_ptr<Replaced> _replaced;
    mutable std::shared_ptr<::Material> _named;
    // The name _named was looked up by, kept once for all renderers; null before the first look-up.
    mutable const std::string* _namedFor = nullptr;
    std::shared_ptr<const SharedDraw> _shared;
};
BOOST_DESCRIBE_STRUCT(MeshRenderer, (Component),
                      (Shape, Size, Bevel, Segments, Pivot, Color, Material, CastShadows, ReceiveShadows, Fill, MinZoom,
                       MaxZoom))
