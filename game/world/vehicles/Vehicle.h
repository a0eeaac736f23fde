#pragma once
// The base of every wheeled carrier on the map. Before each movement step a vehicle that is on its way looks ahead
// along its nose; when another moving object stands there it holds still for the frame and tells the map, which
// lets one of the vehicles that block each other pass. A parked vehicle never reports, so it never holds up that
// choice.
//
//     void UpdateLogic(float dt) override { CheckCollider(dt); ... }   // in place of the plain step
#include "engine/scene/Colliders.h"
#include "game/world/MoveableObject.h"
#include "game/world/vehicles/IVehicle.h"

#include <boost/describe.hpp>

class Map;

class Vehicle : public MoveableObject, public IVehicle {
public:
    void Init(const InitData&) override {}

    using MoveableObject::Move;
    using MoveableObject::Stop;
    // The drive step of the vehicles that plan their own routes; nothing here.
    void Move() override {}
    INPC* Manager() override { return nullptr; }

    // Vehicles take taps unless the template says otherwise.
    bool Clickable() const override { return _isClickable; }
    void SetClickable(bool clickable) override { _isClickable = clickable; }

    // One movement step with the look-ahead. Without a collider or a map it is the plain step.
    void CheckCollider(float deltaTime);
    // Whether another vehicle's look-ahead may drive through this one: it stands parked at home.
    virtual bool IsIdle() const { return false; }

    // Template
    // Origin and direction (its forward axis) of the look-ahead ray; the vehicle itself when not set.
    Ref<Node> _pointToCheckCollider;
    // The vehicle's own collider, on the "Obstacle" layer; without it the vehicle looks nowhere.
    Ref<Collider> _collider;
    float _raycastDistance = 10;

protected:
    Ref<Map> _map;

private:
    bool _isClickable = true;

public:
    BOOST_DESCRIBE_CLASS(Vehicle, (MoveableObject), (_pointToCheckCollider, _collider, _raycastDistance), (), ())
};
