// What a player-less driver sees of the map: the objects a tap would reach, and where.
#include "engine/render/Camera.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Physics.h"
#include "game/world/characters/FeatureNpc.h"
#include "game/world/characters/NPCManager.h"
#include "game/world/machines/MachineInProductionChain.h"
#include "game/world/map/Map.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/vehicles/VehicleInProductionChain.h"
#include "game/world/workers/NPCInProductionChain.h"

namespace {

// The types are tried in a fixed order and the first cast that succeeds supplies the id. An object
// of none of these kinds goes by its node's name, which need not be unique.
std::string IdOf(const MainObject& object) {
    if (auto* machine = dynamic_cast<const MachineInProductionChain*>(&object)) return machine->ID();
    if (auto* store = dynamic_cast<const StoreBase*>(&object)) return store->ID();
    if (auto* vehicle = dynamic_cast<const VehicleInProductionChain*>(&object)) return vehicle->ID();
    if (auto* manager = dynamic_cast<const NPCManager*>(&object)) return manager->Id();
    if (auto* feature = dynamic_cast<const FeatureNpc*>(&object)) return feature->Id();
    if (auto* worker = dynamic_cast<const NPCInProductionChain*>(&object)) return worker->ID();
    return object.GetNode().Name();
}

// The middle of the node's collider, in world space.
std::optional<glm::vec3> ColliderMiddle(const Node& node) {
    // A disabled collider counts as none. Center is in the node's own space, so it goes through
    // the node's transform to follow position, rotation and scale.
    const Collider* collider = node.GetComponent<Collider>();
    if (!collider || !collider->Enabled()) return std::nullopt;
    return node.TransformPoint(collider->Center);
}

} // namespace

Node* Map::TapTarget(glm::vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // All layers but the wall bit, so a wall in front of an object does not stop the ray.
    const uint32_t mask = Layers::Everything & ~Layers::Mask(Layers::Wall);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, TapDistance, mask);
    return hit ? hit->node.Get() : nullptr;
}

std::vector<TappableObject> Map::TappableObjects() const {
    std::vector<TappableObject> found;
    const Camera* camera = Camera::Main();
    if (!camera) return found;
    for (const Ref<MainObject>& object : _mainObjects) {
        // The cheap state checks come first, and the raycast runs just for objects that pass them
        // all.
        if (!object || object->IsRemoved() || !object->Enabled() || !object->Clickable()) continue;
        // The node that takes the tap is supplied by the object and may differ from its own node.
        // The id comes from the object, the point from this target.
        const Ref<Node> target = object->ClickTarget();
        if (!target || !target->ActiveInHierarchy()) continue;
        const std::optional<glm::vec3> middle = ColliderMiddle(*target);
        if (!middle) continue;
        const glm::vec3 screen = camera->WorldToScreen(*middle);
        // A point behind the camera can still yield x and y values, so depth must be positive
        // before they are used.
        if (screen.z <= 0) continue;
        const glm::vec2 point(screen);
        // The hit must be the target node itself. Something nearer on the ray, or a collider
        // beyond TapDistance, leaves the object out.
        if (TapTarget(point) != target.Get()) continue;
        found.push_back({IdOf(*object), point});
    }
    return found;
}
