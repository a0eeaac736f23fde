#pragma once
// Finished juice: the stock that customer orders are sized from and filled from. Carriers take the oldest juice
// first, and every change announces the whole content.
#include "game/world/stores/ConfiguredStore.h"

#include <functional>

class JuiceWarehouseSub : public SubStore {
public:
    // The first amount products from the bottom of the stack, in stack order.
    ProductList GetProducts(int amount) override;
    void GiveProducts(const ProductList& products, IProductionChain* receiver) override;
    void ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) override;
    // The first juice stored calls the tutorial's order step.
    void ReceiveProductsDone(IProductionChain* sender) override;

    void RegisterUpdateProductCallback(std::function<void()> callback) { _callback = std::move(callback); }

private:
    void CallBack() const;

    std::function<void()> _callback;

public:
    BOOST_DESCRIBE_CLASS(JuiceWarehouseSub, (SubStore), (), (), ())
};

class JuiceWarehouse : public ConfiguredStore {
public:
    void Init(const InitData& data) override;

    // Every product held, sub-stores in order, each from the bottom of its stack up.
    ProductList GetProducts() const;
    // Products held over the sum of the capacities, 0 to 1; 0 when there is no capacity at all.
    float CapacityPercent() const;
    void UpdateProductCallback();
    // Debug panel only: sends the barrows that fill the warehouse home, drops the order being delivered, empties
    // the warehouse and fills it with finished juice of the three stages, in that order, until the numbers or the
    // room run out.
    void AddProductByCheat(int product3, int product4, int product5);

    // The whole content after every give or receive.
    Command<ProductList> UpdateProductsCommand;

    BOOST_DESCRIBE_CLASS(JuiceWarehouse, (ConfiguredStore), (), (), ())
};
