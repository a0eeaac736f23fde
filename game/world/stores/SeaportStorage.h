#pragma once
// Goods for the seaport: whatever is dropped here is consumed at once into the seaport's stock, so it never fills.
#include "game/world/stores/ConfiguredStore.h"

class SeaportStorageSub : public SubStore {
public:
    // Takes up to amount products off the end of the list, whatever the capacity, and takes them off the map.
    void ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) override;
    void ReceiveProductsDone(IProductionChain*) override {}

    BOOST_DESCRIBE_CLASS(SeaportStorageSub, (SubStore), (), (), ())
};

class SeaportStorage : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(SeaportStorage, (ConfiguredStore), (), (), ())
};
