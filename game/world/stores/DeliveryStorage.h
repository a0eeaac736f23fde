#pragma once
// The packages gathered for the customer order being delivered. Idle until an order arrives; then every package
// dropped here counts toward its line until the order is completed or cancelled. Its content is never saved.
#include "engine/base/OrderedMap.h"
#include "game/model/OrderData.h"
#include "game/world/stores/ConfiguredStore.h"

#include <vector>

class DeliveryStorageSub : public SubStore {
public:
    BOOST_DESCRIBE_CLASS(DeliveryStorageSub, (SubStore), (), (), ())
};

class DeliveryStorage : public ConfiguredStore {
public:
    // The order
    // One line per product type, in the order given, each wanted count with nothing delivered; then announces it
    // and calls the truck.
    void ReceiveOrder(const OrderedMap<ProductType, int>& order);
    const std::vector<Quillon::ProductOrderData>& Order() const { return _order; }
    bool IsReceivingOrder() const { return _isReceivingOrder; }
    // Every line delivered; true for an empty order.
    bool FullOrder() const;
    // Every line delivered and the store empty: the truck carries the last packages.
    bool IsCompletingOrder() const;
    void CompleteOrder();
    // Ends the order and takes every package off the map.
    void CancelOrder();

    // Counts each package toward its line and plays its effect.
    void ReceiveProducts(const ProductList& products) override;
    std::vector<std::vector<Quillon::SaveProductData>> GetDataToSave() const override { return {}; }
    // Lays out every sub-store again.
    void SortProducts();

    Command<std::vector<Quillon::ProductOrderData>> ReceiveOrderReactiveCommand;
    Command<> CancelOrderReactiveCommand;
    Command<> CallDeliveryTruckCommand;
    // The packages the delivery vehicle unloads.
    Command<ProductList> UpdateOrderData;

protected:
    void OnDestroyed() override;

private:
    std::vector<Quillon::ProductOrderData> _order;
    bool _isReceivingOrder = false;

public:
    BOOST_DESCRIBE_CLASS(DeliveryStorage, (ConfiguredStore), (), (), ())
};
