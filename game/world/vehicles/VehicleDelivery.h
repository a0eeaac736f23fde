#pragma once
// The delivery truck: called by the delivery store when an order goes out, it drives to the store, loads packages
// until it is full or the order is complete, reports its load as it leaves, and is gone at the end of its road. The
// store calls the next truck until the order is complete. A truck lives for one load and saves nothing.
#include "game/world/vehicles/VehicleInProductionChain.h"

class VehicleDelivery : public VehicleInProductionChain {
public:
    void Init(const InitData& data) override;
    std::vector<Quillon::SaveProductData> GetDataToSave() const override { return {}; }

    // The order was cancelled: the truck and its load leave the map at once.
    void ForceCancelOrder();

    bool CanGetProduct() override;
    ProductList GetProducts() override;

    // Left with a load while the order still wants more.
    Command<> ReceivedOrderCommand;
    // Done: the map drops the truck from its vehicles.
    Command<> RemoveCommand;

protected:
    void OnDestroyed() override;
    void StateWaiting(Phase phase) override;
    void StateGoLoad(Phase phase) override;
    void DoLoading() override;
    void StateGoUnload(Phase phase) override;
    void StateBackhome(Phase phase) override;

private:
    // Takes the truck and what it carries off the map.
    void Leave();

public:
    BOOST_DESCRIBE_CLASS(VehicleDelivery, (VehicleInProductionChain), (), (), ())
};
