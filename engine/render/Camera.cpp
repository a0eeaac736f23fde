/*
 * Turns a camera's fields and its node's pose into matrices, and maps points between the world and
 * the pixels of what the camera draws into. Enabled cameras enter SceneList<Camera>, from which
 * Main and AllEnabled pick those of the current scene. ScreenToGround goes through
 * ScreenPointToRay, which builds on ScreenToWorld, the inverse of WorldToScreen; both mappings
 * count distance as positive ahead of the camera. The matrices are worked out anew on each call,
 * so there is no cached state to refresh after a field changes.
 */
#include "engine/render/Camera.h"

#include "engine/base/Screen.h"
#include "engine/render/SceneList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Camera)

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (int layer : layers)
        if (layer >= 0 && layer < 32) mask.bits |= 1u << layer;
    return mask;
}

bool ParseField(std::string_view text, LayerMask& out, FieldContext& context) {
    text = TrimField(text);
    if (text == "Everything") {
        out.bits = 0xFFFFFFFFu;
        return true;
    }
    // Cleared first, as the loop only adds bits: "0;3;5" gives 1 + 8 + 32 = 41. When an item
    // fails, out keeps the bits gathered so far, so use it only after true.
    out.bits = 0;
    if (text == "Nothing") return true;
    for (auto item : SplitFieldList(text)) {
        int layer = -1;
        if (!ParseField(item, layer, context) || layer < 0 || layer >= 32) return false;
        out.bits |= 1u << layer;
    }
    return true;
}

std::optional<float> Ray::IntersectPlane(const glm::vec3& point, const glm::vec3& normal) const {
    float facing = glm::dot(direction, normal);
    // A ray almost parallel to the plane would divide by about zero. From y = 10 straight down to
    // y = 0, t is -10 / -1 = 10; straight up it is -10, a plane behind the ray.
    if (std::abs(facing) < 1e-7f) return std::nullopt;
    float t = glm::dot(point - origin, normal) / facing;
    if (t < 0) return std::nullopt;
    return t;
}

void Camera::OnEnabled() { SceneList<Camera>::Add(this); }
void Camera::OnDisabled() { SceneList<Camera>::Remove(this); }

std::vector<Camera*> Camera::AllEnabled() {
    std::vector<Camera*> cameras;
    if (!Scene::HasCurrent()) return cameras;
    Scene* scene = &Scene::Current();
    for (Camera* camera : SceneList<Camera>::Items())
        if (camera->IsActiveAndEnabled() && &camera->GetScene() == scene) cameras.push_back(camera);
    // Stable, so that cameras of equal depth keep their order in the list.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
    return cameras;
}

// The first tagged camera, else the lowest on screen of the rest, the first of equals; found in one pass without a
// list, as every marker asks it each frame.
Camera* Camera::Main() {
    if (!Scene::HasCurrent()) return nullptr;
    const Scene* scene = &Scene::Current();
    Camera* lowest = nullptr;
    for (Camera* camera : SceneList<Camera>::Items()) {
        if (!camera->IsActiveAndEnabled() || &camera->GetScene() != scene) continue;
        // The tag wins whatever the depth, even for a camera that draws into a texture.
        if (camera->GetNode().CompareTag("MainCamera")) return camera;
        if (!camera->Target && (!lowest || camera->Depth < lowest->Depth)) lowest = camera;
    }
    return lowest;
}

glm::ivec2 Camera::PixelSize() const {
    if (Target) return {Target->Width(), Target->Height()};
    return {Screen::Width(), Screen::Height()};
}

float Camera::Aspect() const {
    glm::ivec2 size = PixelSize();
    return static_cast<float>(size.x) / static_cast<float>(std::max(1, size.y));
}

glm::mat4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    glm::mat4 rotation = glm::mat4_cast(glm::conjugate(node.Rotation()));
    // Nodes look along +z but OpenGL's view along -z, so z is mirrored last: a point 5 units ahead
    // gets view z = -5.
    glm::mat4 flip = glm::scale(glm::mat4(1), {1, 1, -1});
    return flip * rotation * glm::translate(glm::mat4(1), -node.Position());
}

glm::mat4 Camera::ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Keeps 0 < near < far, so that the depth range is not empty: Near = 0 and Far = 0 become
    // 0.0001 and 0.0011.
    float nearPlane = std::max(Near, 1e-4f);
    float farPlane = std::max(Far, nearPlane + 1e-3f);
    if (Projection == CameraProjection::Orthographic)
        return glm::ortho(-Size * aspect, Size * aspect, -Size, Size, nearPlane, farPlane);
    return glm::perspective(glm::radians(std::clamp(FieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreen(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = ProjectionMatrix() * view;
    // Under perspective, w is zero in the camera's own plane; such a point gets the screen's
    // centre. Behind the camera the returned z is negative, so check it before using x and y.
    glm::vec2 ndc = std::abs(clip.w) > 1e-9f ? glm::vec2(clip) / clip.w : glm::vec2(0);
    glm::vec2 size = PixelSize();
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, -view.z};
}

glm::vec3 Camera::ScreenToWorld(const glm::vec3& screen) const {
    glm::vec2 size = PixelSize();
    glm::vec2 ndc{screen.x / size.x * 2 - 1, 1 - screen.y / size.y * 2};
    // Half the height seen at that distance: a 40 degree view at z = 10 gives tan(20°) * 10 = 3.64
    // units. An orthographic view has the same height at any distance.
    float halfHeight =
        Projection == CameraProjection::Orthographic ? Size : std::tan(glm::radians(FieldOfView) * 0.5f) * screen.z;
    glm::vec4 view{ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, -screen.z, 1};
    return glm::vec3(glm::inverse(ViewMatrix()) * view);
}

Ray Camera::ScreenPointToRay(const glm::vec2& pixel) const {
    Ray ray;
    if (Projection == CameraProjection::Orthographic) {
        // Orthographic rays run parallel, so the pixel moves the origin over the near plane and
        // not the direction.
        ray.origin = ScreenToWorld({pixel, Near});
        ray.direction = GetNode().Forward();
    } else {
        ray.origin = GetNode().Position();
        ray.direction = glm::normalize(ScreenToWorld({pixel, 1}) - ray.origin);
    }
    return ray;
}

std::optional<glm::vec3> Camera::ScreenToGround(const glm::vec2& pixel, float height) const {
    Ray ray = ScreenPointToRay(pixel);
    auto distance = ray.IntersectPlane({0, height, 0}, {0, 1, 0});
    if (!distance) return std::nullopt;
    return ray.At(*distance);
}

void Camera::FrustumPlanes(glm::vec4 planes[6]) const { FrustumPlanes(ViewProjection(), planes); }

void Camera::FrustumPlanes(const glm::mat4& m, glm::vec4 planes[6]) {
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // Inside the view -w <= x <= w, and likewise for y and z, so sums and differences of rows give
    // the planes: left, right, bottom, top, near, far.
    planes[0] = row(3) + row(0);
    planes[1] = row(3) - row(0);
    planes[2] = row(3) + row(1);
    planes[3] = row(3) - row(1);
    planes[4] = row(3) + row(2);
    planes[5] = row(3) - row(2);
    for (int i = 0; i < 6; ++i)
        planes[i] /= glm::length(glm::vec3(planes[i]));
}
