#pragma once
// A character or vehicle that comes on stage along a fixed route, waits at its end, and leaves again: the VIP investor
// and his car, the special-delivery truck, the decor vehicles. A tap calls the action it was made with.
//
// Its route is the children of the first child of the node it was made at: point 0 is where it waits, the last point
// is off-stage. It starts waiting at point 0.
//
//     Init data: [std::string id, Node* route holder, std::function<void()> on tap]
#include "engine/animation/Animator.h"
#include "game/services/offers/SpecialDeliveryVehicleState.h"
#include "game/world/MoveableObject.h"
#include "game/world/vehicles/vehicleWheelSpin.h"

#include <boost/describe.hpp>

#include <functional>
#include <string>

class FeatureNpc : public MoveableObject {
public:
    enum class State { None = 0, Appear = 1, Gone = 2 };

    FeatureNpc();

    void Init(const InitData& data) override;

    // Coming and going
    // Shows it. With useMove it drives in from off-stage along the start route and calls onComplete at the end;
    // without, it stands at its waiting point at once.
    void Appear(bool useMove, std::function<void()> onComplete);
    // Drives off along the end route and stays there, shown. Nothing when it is gone already.
    void Gone(std::function<void()> onComplete);
    // Off-stage and hidden at once, with no callback.
    void ForceGone();

    const std::string& Id() const { return _id; }
    State CurrentState() const { return _state; }
    const Waypoints& Path() const { return _path; }
    // The points of each route, in travel order.
    Waypoints GetMovePointStart() const;
    Waypoints GetMovePointEnd() const;

    void OnClick(const MapInputEvent& evt) override;
    // Turns the wheels, for a vehicle that has a wheel spinner.
    void SetWheelActive(bool active);

    // Template
    // Walk every point of the route, not only the ends.
    bool UseFullPath = false;

protected:
    void UpdateLogic(float deltaTime) override { UpdatePosition(deltaTime); }

private:
    void PlaceAt(const Ref<Node>& point);
    void Trigger(const char* name);

    std::string _id;
    Ref<Node> _pathRoot;
    Waypoints _path;
    std::function<void()> _onClick;
    State _state = State::None;
    Ref<Animator> _animator;
    Ref<vehicleWheelSpin> _whelspin;

public:
    BOOST_DESCRIBE_CLASS(FeatureNpc, (MoveableObject), (UseFullPath), (), ())
};
