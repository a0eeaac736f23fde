#pragma once
// Shapes that ray casts hit. A collider lies in its node's space, so it turns and scales with the node, and it is on
// the node's layer. It counts while it is enabled on an active node.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <limits>
#include <optional>

class Collider;
class Node;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0}; // unit length, facing the ray
    float distance = 0;
    Ref<Node> node;
    Ref<Collider> collider;
};

class Collider : public Component {
public:
    // The middle of the shape, in the node's space.
    glm::vec3 Center{0};

    // Where a ray in world space first meets this shape, if within maxDistance. A ray that starts inside meets nothing.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity());

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    struct LocalHit {
        float t = 0; // along the ray's direction as given
        glm::vec3 normal{0};
    };
    // The ray and the point are in the node's space, relative to Center.
    virtual float Extent() const = 0; // the radius of a ball about Center that holds the shape
    virtual bool Contains(const glm::vec3& point) const = 0;
    virtual std::optional<LocalHit> Intersect(const glm::vec3& origin, const glm::vec3& direction) const = 0;

private:
    friend class Physics;
    bool Misses(const glm::mat4& world, const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const;
    size_t _slot = static_cast<size_t>(-1);
};
BOOST_DESCRIBE_STRUCT(Collider, (Component), (Center))

class BoxCollider : public Collider {
public:
    glm::vec3 Size{1};

protected:
    float Extent() const override;
    bool Contains(const glm::vec3& point) const override;
    std::optional<LocalHit> Intersect(const glm::vec3& origin, const glm::vec3& direction) const override;
};
BOOST_DESCRIBE_STRUCT(BoxCollider, (Collider), (Size))

class SphereCollider : public Collider {
public:
    float Radius = 0.5f;

protected:
    float Extent() const override;
    bool Contains(const glm::vec3& point) const override;
    std::optional<LocalHit> Intersect(const glm::vec3& origin, const glm::vec3& direction) const override;
};
BOOST_DESCRIBE_STRUCT(SphereCollider, (Collider), (Radius))

enum class Axis { X, Y, Z };
BOOST_DESCRIBE_ENUM(Axis, X, Y, Z)

// A cylinder with rounded ends; Height includes both ends.
class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2;
    Axis Direction = Axis::Y;

protected:
    float Extent() const override;
    bool Contains(const glm::vec3& point) const override;
    std::optional<LocalHit> Intersect(const glm::vec3& origin, const glm::vec3& direction) const override;

private:
    glm::vec3 HalfSegment() const;
};
BOOST_DESCRIBE_STRUCT(CapsuleCollider, (Collider), (Radius, Height, Direction))
