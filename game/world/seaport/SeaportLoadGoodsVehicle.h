#pragma once
// The harbour's goods wagon: it shuttles between the seaport storage and the crane while a port order loads. Move
// drives it to the crane with its load shown; Back brings it home empty. A trip asked for while one is under way is
// ignored, callback and all.
//
// Its path is the children of the first child of the map point it was made at: point 0 at the storage, the last
// at the crane.
//
//     Init data: [std::string row id, Node* map point]
#include "engine/animation/Animator.h"
#include "game/world/MoveableObject.h"
#include "game/world/vehicles/vehicleWheelSpin.h"

#include <boost/describe.hpp>

#include <functional>
#include <string>

class SeaportLoadGoodsVehicle : public MoveableObject {
public:
    enum class State { None = 0, Appear = 1, Move = 2, Stop = 3 };

    void Init(const InitData& data) override;

    // Trips
    void Move(std::function<void()> moveDone);
    void Back(std::function<void()> moveDone);
    // Waiting at either end: the wheels and the engine stop. Nothing when it already waits.
    void Stop();
    // At the storage at once, standing, with any trip and its callback dropped.
    void WagonReset();
    using MoveableObject::Move;
    using MoveableObject::Stop;

    void OnClick(const MapInputEvent& evt) override;
    void SetTargetMove(Node* moveTarget) { _moveTarget = moveTarget; }

    State CurrentState() const { return _state; }
    const Waypoints& Path() const { return _path; }

    // Kept for the wagon's identity; only Id is set, from the row.
    std::string Id;
    float Speed = 5;
    int Capacity = 0;
    bool IsAutomate = false;

    // Template
    // The load shown on the way to the crane.
    Ref<Node> _package;
    Ref<vehicleWheelSpin> ModelHolder;

protected:
    void UpdateLogic(float deltaTime) override { UpdatePosition(deltaTime); }

private:
    void StartTrip(const Waypoints& path, std::function<void()> moveDone);
    void Trigger(const std::string& name);

    Ref<Node> _pathRoot;
    Waypoints _path;
    std::function<void()> _onClick;
    State _state = State::None;
    Ref<Animator> _animator;
    Ref<Node> _moveTarget;

public:
    BOOST_DESCRIBE_CLASS(SeaportLoadGoodsVehicle, (MoveableObject), (_package, ModelHolder), (), ())
};
