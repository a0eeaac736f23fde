#pragma once
// The bonus wagon of the extra-logs offer: it waits off the map until the raw warehouse has room, drives in, unloads
// as many of its crates as fit, drives out and tells the map how many it still carries, so that the next wagon can
// bring the rest. It is never saved; the offer's progress is.
#include "engine/animation/Animator.h"
#include "game/common/GameUtilities.h"
#include "game/world/products/IProduct.h"
#include "game/world/vehicles/Vehicle.h"
#include "game/world/vehicles/vehicleWheelSpin.h"

#include <boost/describe.hpp>

#include <functional>

class RawWarehouse;

class ExtraRawGrapeWapon : public Vehicle {
public:
    enum class State { Wait = 0, Idle = 1, In = 2, Out = 3 };

    // data: [Map*, RawWarehouse*, the way in (Waypoints), the way out (Waypoints), crates (int),
    //        done (std::function<void(int)>, called with the crates still on board)].
    void Init(const InitData& data) override;
    State CurrentState() const { return _state; }
    const ProductList& CurrentProducts() const { return _currentProducts; }

    // Template
    Ref<Node> PointForProduct;
    // The model, whose wheels turn while it drives.
    Ref<vehicleWheelSpin> ModelHolder;
    int I = 2;
    int J = 2;
    ::SortType SortType = ::SortType::Normal;
    glm::vec3 CellSize{1, 1, 1};

protected:
    void UpdateLogic(float deltaTime) override;

private:
    void SetTrigger(const std::string& trigger);
    void Appear();
    void Unload();
    void DriveAlong(const Waypoints& path, std::function<void()> arrived);

    ProductList _currentProducts;
    Ref<Object> _beginStorage;
    ::RawWarehouse* _warehouse = nullptr;
    Waypoints _pathIn;
    Waypoints _pathOut;
    State _state = State::Wait;
    std::function<void(int)> _removeCallback;
    Ref<Animator> _animator;

public:
    BOOST_DESCRIBE_CLASS(ExtraRawGrapeWapon, (Vehicle), (PointForProduct, ModelHolder, I, J, SortType, CellSize), (),
                         ())
};
