#include "game/world/vehicles/Vehicle.h"

#include "engine/scene/Physics.h"
#include "game/world/map/Map.h"

void Vehicle::CheckCollider(float deltaTime) {
    // Only a vehicle on its way reports: a parked one reporting could be the one chosen to step, and never step.
    const bool onItsWay = IsMoving() || IsAligning();
    if (!_collider || !_map || !onItsWay) {
        UpdatePosition(deltaTime);
        return;
    }
    const Node& eye = _pointToCheckCollider ? *_pointToCheckCollider : GetNode();
    auto hit = Physics::Raycast(eye.Position(), eye.Forward(), _raycastDistance, Layers::Mask(Layers::Obstacle));
    Node* holder = hit && hit->collider ? hit->collider->GetNode().Parent() : nullptr;
    auto* other = holder ? holder->GetComponent<MoveableObject>() : nullptr;
    auto* otherVehicle = dynamic_cast<Vehicle*>(other);
    if (!other || other == this || (otherVehicle && otherVehicle->IsIdle())) {
        UpdatePosition(deltaTime);
        return;
    }
    _map->VehicleCollider(this, other);
}
