#pragma once
// An order barrow: it carries the goods of one order, line by line, from its begin stores to its destinations, and
// idles once every line is brought. "WheelBarrow_5" serves the customer order the delivery store is gathering,
// "WheelBarrow_Seaport" a seaport shipment. Its lines and its cargo are not saved: the map hands the order in
// delivery back at the next start.
#include "game/model/OrderData.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include <vector>

class VehicleReceiveOrder : public SleepVehicleInProductionChain {
public:
    // Replaces the lines still to bring with copies of these.
    void ReceiveOrder(const std::vector<Quillon::ProductOrderData>& order);
    const std::vector<Quillon::ProductOrderData>& Order() const { return _order; }
    // The order was cancelled: lines and cargo dropped, reservations released, and home.
    void ForceCancelOrder();

    bool CanGetProduct() override;
    ProductList GetProducts() override;
    void DropProducts(ProductList& products, int quantity) override;
    std::vector<Quillon::SaveProductData> GetDataToSave() const override { return {}; }

private:
    std::vector<Quillon::ProductOrderData> _order;

public:
    BOOST_DESCRIBE_CLASS(VehicleReceiveOrder, (SleepVehicleInProductionChain), (), (), ())
};
