/*
 * Keeps the live colliders in an unordered list and casts rays by testing them in turn. Each
 * collider stores its own slot, so removal needs no search.
 */
#include "engine/scene/Physics.h"

#include "engine/scene/Node.h"

#include <cmath>

std::vector<Collider*>& Physics::Live() {
    static std::vector<Collider*> live;
    return live;
}

void Physics::Add(Collider& collider) {
    if (collider._slot != static_cast<size_t>(-1)) return;
    collider._slot = Live().size();
    Live().push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    auto& live = Live();
    size_t slot = collider._slot;
    if (slot >= live.size() || live[slot] != &collider) return;
    // The last collider fills the gap: removing slot 1 of 4 moves slot 3 there. The removed one's
    // slot is reset last, as it may itself be the last.
    live[slot] = live.back();
    live[slot]->_slot = slot;
    live.pop_back();
    collider._slot = static_cast<size_t>(-1);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Live()) {
        int layer = collider->GetNode().Layer();
        if (layer < 0 || layer >= Layers::Count || !(layerMask & (1u << layer))) continue;
        // Each hit shortens the reach for the colliders still to come.
        float reach = nearest ? nearest->distance : maxDistance;
        if (auto hit = collider->Raycast(origin, direction, reach)) nearest = hit;
    }
    return nearest;
}
