#pragma once
// A view of the world: its projection, what it sees (a bit per layer) and where it draws (the screen, or a texture
// that the interface shows). The math needs no graphics device, so the game can pick and aim with no window.
// Screen points are pixels from the top left of what the camera draws into.
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class CameraProjection { Perspective, Orthographic };
BOOST_DESCRIBE_ENUM(CameraProjection, Perspective, Orthographic)

enum class CameraClear { SolidColor, DepthOnly, Nothing };
BOOST_DESCRIBE_ENUM(CameraClear, SolidColor, DepthOnly, Nothing)

// A bit per layer. Written "Everything", "Nothing" or a list of layer numbers ("0;3;5").
struct LayerMask {
    uint32_t bits = 0xFFFFFFFFu;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask Of(std::initializer_list<int> layers);
    bool operator==(const LayerMask&) const = default;
};
bool ParseField(std::string_view text, LayerMask& out, FieldContext&);

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; // unit length
    glm::vec3 At(float distance) const { return origin + direction * distance; }
    // The distance to the plane through `point` with `normal`, when the ray meets it ahead.
    std::optional<float> IntersectPlane(const glm::vec3& point, const glm::vec3& normal) const;
};

class Camera : public Component {
public:
    CameraProjection Projection = CameraProjection::Perspective;
    float FieldOfView = 40; // vertical, degrees
    float Size = 10;        // orthographic half height, world units
    float Near = 0.3f;
    float Far = 1000;
    LayerMask CullingMask;
    // Lower draws first; the main camera is usually the lowest.
    int Depth = 0;
    CameraClear ClearFlags = CameraClear::SolidColor;
    glm::vec4 ClearColor{0.55f, 0.78f, 0.90f, 1};
    // Draw into this texture instead of the screen (see Texture::RenderTarget).
    std::shared_ptr<Texture> Target;

    // The first enabled camera tagged "MainCamera", else the lowest-depth one that draws to the screen. Null if none.
    static Camera* Main();
    // Enabled cameras of the current scene, by depth.
    static std::vector<Camera*> AllEnabled();

    // What the camera draws into, in pixels: its target, or the screen.
    glm::ivec2 PixelSize() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // x, y in pixels; z is the distance in front of the camera along its forward axis.
    glm::vec3 WorldToScreen(const glm::vec3& world) const;
    // The point at distance z (along the forward axis) under the pixel x, y.
    glm::vec3 ScreenToWorld(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& pixel) const;
    // The point of the ground plane y = height under the pixel, if the ray meets it.
    std::optional<glm::vec3> ScreenToGround(const glm::vec2& pixel, float height = 0) const;

    // The six planes of the view (inward normals, xyz·p + w >= 0 inside), for culling.
    void FrustumPlanes(glm::vec4 planes[6]) const;
    static void FrustumPlanes(const glm::mat4& viewProjection, glm::vec4 planes[6]);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
BOOST_DESCRIBE_STRUCT(Camera, (Component),
                      (Projection, FieldOfView, Size, Near, Far, CullingMask, Depth, ClearFlags, ClearColor))
