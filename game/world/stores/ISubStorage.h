#pragma once
// One stack of products at one place in the world, and the contract by which carriers take from it and drop into
// it. Four flags keep two carriers off the same stack: a carrier sets them when it reserves and clears them in its
// own Done calls; a sub-store never clears a carrier's flag.
#include "engine/base/Object.h"
#include "game/world/IObject.h"
#include "game/world/products/IProduct.h"

#include <memory>

class IProductionChain;

class ISubStorage : public virtual IObject {
public:
    // Contents
    virtual bool IsEmpty() const = 0;
    // Count at or over the capacity: a restored stack may hold more than its capacity.
    virtual bool IsFull() const = 0;
    virtual int TotalProducts() const = 0;
    virtual int MaxProducts() const = 0;
    // A view of up to amount products, in the order a carrier would take them; nothing is removed.
    virtual ProductList GetProducts(int amount) = 0;

    // Hand-over
    // Takes these products off the stack and hands them to the receiver's ReceiveProducts.
    virtual void GiveProducts(const ProductList& products, IProductionChain* receiver) = 0;
    // Moves up to amount products off the end of the carrier's list onto the stack, and tells the sender (when
    // there is one) what was accepted. What does not fit stays in the list.
    virtual void ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) = 0;
    virtual void GiveProductsDone(IProductionChain* receiver) = 0;
    virtual void ReceiveProductsDone(IProductionChain* sender) = 0;

    // Reservation flags
    virtual void SetInputIsUsing(bool value) = 0;
    virtual bool GetInputIsUsing() const = 0;
    virtual void SetOutputIsUsing(bool value) = 0;
    virtual bool GetOutputIsUsing() const = 0;
    virtual void SetBlockInput(bool value) = 0;
    virtual bool GetBlockInput() const = 0;
    virtual void SetBlockOutput(bool value) = 0;
    virtual bool GetBlockOutput() const = 0;

    // Place
    virtual void UpdateCapacity(int maxCapacity) = 0;
    // Position within its store.
    virtual int GetIndex() const = 0;
    // Drop order across all stores: vehicles that drive on by order only go to a higher one.
    virtual int GetInOrder() const = 0;

    virtual const std::shared_ptr<Lifeline>& Life() const = 0;
};
