/*
 * Finds where a world-space ray first enters a box, sphere or capsule. Collider::Raycast runs the
 * steps common to the shapes: a cheap ball test in Misses, a move of the ray into the node's space
 * relative to Center, the shape's own Contains and Intersect, and the way back to world space. A
 * shape therefore supplies just its extent, containment and entry test, and needs no knowledge of
 * its node's pose. Enabling a collider adds it to Physics and disabling removes it.
 */
#include "engine/scene/Colliders.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Physics.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)

namespace {
// The entry of a ray into a sphere, for an origin outside it.
std::optional<float> EnterSphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& center,
                                 float radius) {
    glm::vec3 offset = origin - center;
    // Takes the smaller root of a*t*t + 2*b*t + c = 0, so the direction may have any length but
    // zero. From (-2, 0, 0) along (2, 0, 0) to radius 0.5 at the origin: a = 4, b = -4, c = 3.75,
    // disc = 1 and t = 0.75, the point (-0.5, 0, 0).
    float a = glm::dot(direction, direction);
    float b = glm::dot(offset, direction);
    float c = glm::dot(offset, offset) - radius * radius;
    float disc = b * b - a * c;
    if (disc < 0) return std::nullopt;
    float t = (-b - std::sqrt(disc)) / a;
    if (t < 0) return std::nullopt;
    return t;
}

// The segment runs from -half to half. For point (3, 0.25, 0) and half (0, 0.5, 0), s = 0.125 /
// 0.25 = 0.5 and the result is (0, 0.25, 0). A segment of no length gives its middle, which avoids
// dividing by zero.
glm::vec3 ClosestOnSegment(const glm::vec3& point, const glm::vec3& half) {
    float lengthSq = glm::dot(half, half);
    if (lengthSq <= 0) return glm::vec3(0);
    float s = std::clamp(glm::dot(point, half) / lengthSq, -1.0f, 1.0f);
    return half * s;
}
} // namespace

// A quick test against a ball that holds the shape, which spares most colliders the inverse of their pose.
bool Collider::Misses(const glm::mat4& world, const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const {
    float scale = std::max(
        {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
    // The slack keeps rounding from rejecting a ray that just grazes the shape.
    float bound = Extent() * scale * 1.001f + 1e-4f;
    glm::vec3 toCenter = glm::vec3(world * glm::vec4(Center, 1)) - origin;
    // This is a distance only because dir has unit length; Raycast normalises it first.
    float along = glm::dot(toCenter, dir);
    if (along + bound < 0 || along - bound > maxDistance) return true;
    // By Pythagoras, the left side is the squared distance from the centre to the ray's line.
    return glm::dot(toCenter, toCenter) - along * along > bound * bound;
}

void Collider::OnEnabled() { Physics::Add(*this); }
void Collider::OnDisabled() { Physics::Remove(*this); }

std::optional<RaycastHit> Collider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    float length = glm::length(direction);
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(length > 0)) return std::nullopt;
    glm::vec3 dir = direction / length;
    const glm::mat4& world = GetNode().WorldMatrix();
    if (Misses(world, origin, dir, maxDistance)) return std::nullopt;
    // A node scaled to nothing has no shape to hit.
    if (std::abs(glm::determinant(glm::mat3(world))) < 1e-12f) return std::nullopt;
    glm::mat4 inverse = glm::affineInverse(world);
    glm::vec3 localOrigin = glm::vec3(inverse * glm::vec4(origin, 1)) - Center;
    glm::vec3 localDir = glm::mat3(inverse) * dir;
    // The surface counts as inside, so a ray that starts exactly on it meets nothing either.
    if (Contains(localOrigin)) return std::nullopt;
    // The local direction is the world's unit step carried over, so t is the distance in the world.
    auto local = Intersect(localOrigin, localDir);
    // Misses judged the distance by the ball alone, so the true entry is checked against the limit
    // here.
    if (!local || local->t > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = local->t;
    hit.point = origin + dir * local->t;
    // Normals go through the inverse transpose, which keeps them perpendicular to the surface
    // under uneven scale. The normalising also lets Intersect return normals of any length.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(inverse)) * local->normal);
    hit.node = Ref<Node>(GetNode());
    hit.collider = Ref<Collider>(this);
    return hit;
}

float BoxCollider::Extent() const { return glm::length(Size) * 0.5f; }

bool BoxCollider::Contains(const glm::vec3& point) const {
    glm::vec3 half = glm::abs(Size) * 0.5f;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y && std::abs(point.z) <= half.z;
}

std::optional<Collider::LocalHit> BoxCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction) const {
    glm::vec3 half = glm::abs(Size) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    // Each axis cuts the ray to the span between two faces; the ray is in the box from the last
    // entry to the first exit. For a unit box, origin (-2, 0, 0) and direction (1, 0, 0), x gives
    // 1.5 to 2.5, and y and z set no limit.
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        // A ray parallel to these faces lies between them for its whole length or not at all, and
        // dividing by d would be useless.
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > half[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-half[axis] - o) / d, t2 = (half[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
        }
        leave = std::min(leave, t2);
    }
    if (enterAxis < 0 || enter > leave || enter < 0) return std::nullopt;
    LocalHit hit;
    hit.t = enter;
    // The face entered looks against the ray: moving towards +x, it is the -x face.
    hit.normal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    return hit;
}

float SphereCollider::Extent() const { return std::abs(Radius); }

bool SphereCollider::Contains(const glm::vec3& point) const { return glm::dot(point, point) <= Radius * Radius; }

std::optional<Collider::LocalHit> SphereCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction) const {
    auto t = EnterSphere(origin, direction, glm::vec3(0), Radius);
    if (!t) return std::nullopt;
    return LocalHit{*t, origin + direction * *t};
}

glm::vec3 CapsuleCollider::HalfSegment() const {
    glm::vec3 half(0);
    // The ends take one radius each, so height 2 and radius 0.5 leave 0.5 to either side of the
    // middle. At a height of two radii or less the segment is zero and the shape is a sphere.
    half[static_cast<int>(Direction)] = std::max(0.0f, Height * 0.5f - Radius);
    return half;
}

float CapsuleCollider::Extent() const { return std::max(std::abs(Radius), Height * 0.5f); }

bool CapsuleCollider::Contains(const glm::vec3& point) const {
    glm::vec3 away = point - ClosestOnSegment(point, HalfSegment());
    return glm::dot(away, away) <= Radius * Radius;
}

std::optional<Collider::LocalHit> CapsuleCollider::Intersect(const glm::vec3& origin,
                                                             const glm::vec3& direction) const {
    // From outside, the first entry into the capsule is the first into its side or either end's sphere.
    glm::vec3 half = HalfSegment();
    std::optional<float> best = EnterSphere(origin, direction, half, Radius);
    if (auto t = EnterSphere(origin, direction, -half, Radius); t && (!best || *t < *best)) best = t;
    float lengthSq = glm::dot(half, half);
    if (lengthSq > 0) {
        glm::vec3 axis = half / std::sqrt(lengthSq);
        // With the part along the axis removed from origin and direction, the endless cylinder
        // becomes a circle, and EnterSphere can find its side.
        glm::vec3 o = origin - axis * glm::dot(origin, axis);
        glm::vec3 d = direction - axis * glm::dot(direction, axis);
        // A ray parallel to the axis has no entry through the side, and its t comes from a
        // division by about zero, so it is dropped.
        if (auto t = EnterSphere(o, d, glm::vec3(0), Radius); t && glm::dot(d, d) > 1e-12f) {
            float along = glm::dot(origin + direction * *t, axis);
            // Entries beyond the segment's ends belong to the spheres, not to the side.
            if (std::abs(along) <= std::sqrt(lengthSq) && (!best || *t < *best)) best = t;
        }
    }
    if (!best) return std::nullopt;
    glm::vec3 point = origin + direction * *best;
    return LocalHit{*best, point - ClosestOnSegment(point, half)};
}
