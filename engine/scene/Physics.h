#pragma once
// Ray casts against the colliders of the scene. Each cast reads the nodes' world poses as they are now, so it sees
// every move made earlier in the frame. A plain pass over the live colliders: enough for a few hundred.
#include "engine/scene/Colliders.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class Physics {
public:
    // The nearest hit within maxDistance on a collider whose node's layer is in the mask. Colliders that are
    // disabled, on inactive nodes, or that hold the ray's origin are passed through.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             uint32_t layerMask = Layers::Everything);

    // The colliders that count, in no particular order.
    static const std::vector<Collider*>& Colliders() { return Live(); }

private:
    friend class Collider;
    static std::vector<Collider*>& Live();
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
};
