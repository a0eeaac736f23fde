#pragma once
// A carrier on the chain: a machine, a vineyard worker or a chain vehicle. One hand-over runs:
//   CanGetProduct      reserve a begin sub-store (output in use) and, for machines and workers, a destination
//   GetProducts        what the begin sub-store would give
//   TakeProducts       begin.GiveProducts(list, this), which calls back ReceiveProducts
//   TakeProductsDone   clear output in use on the begin sub-store, then its GiveProductsDone(this)
//   CanDropProduct     the destination is not full (vehicles choose it here)
//   DropProducts       destination.ReceiveProducts(list, this, quantity), which calls back GiveProducts
//   DropProductsDone   clear input in use on the destination, then its ReceiveProductsDone(this)
// and the carrier then forgets its four references.
#include "engine/base/Object.h"
#include "game/world/IObject.h"
#include "game/world/products/IProduct.h"

#include <vector>

class ISubStorage;
class IStorage;

class IProductionChain : public virtual IObject {
public:
    // The manager character in charge, or null.
    virtual INPC* Manager() = 0;
    virtual Ref<ISubStorage> GetBeginSubStore() = 0;
    virtual Ref<ISubStorage> GetDestinationSubStore() = 0;

    // Source stores, in link order, without duplicates
    virtual void AddBeginStore(const Ref<IStorage>& storage) = 0;
    virtual void RemoveBeginStore(const Ref<IStorage>& storage) = 0;

    // Hand-over
    virtual bool CanGetProduct() = 0;
    virtual bool CanDropProduct() = 0;
    virtual ProductList GetProducts() = 0;
    virtual void TakeProducts(const ProductList& products) = 0;
    virtual void DropProducts(ProductList& products, int quantity) = 0;
    virtual void TakeProductsDone() = 0;
    virtual void DropProductsDone() = 0;
    // True when what it takes becomes the next stage: the sub-store then hands over new product objects.
    virtual bool WillChangeProduct() = 0;
    // What a begin sub-store has handed over. The carrier may empty the list it is given.
    virtual void ReceiveProducts(ProductList& products) = 0;
    // What a destination sub-store has accepted.
    virtual void GiveProducts(const ProductList& products) = 0;

    virtual void OnManagerUpdate() = 0;

    // Destinations of each source store, in link order, without duplicates
    virtual std::vector<Ref<IStorage>> GetDestinationStores(const Ref<IStorage>& beginStorage) = 0;
    virtual void AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) = 0;
    virtual void RemoveDestinationStore(const Ref<IStorage>& beginStorage) = 0;

    // Reports this carrier's income per minute to the coin balance.
    virtual void ContributeCoin() = 0;
};
