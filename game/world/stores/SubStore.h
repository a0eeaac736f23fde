#pragma once
// One stack of products laid out on a grid at one place in the world: the plain sub-store of every store. Its
// subclasses change only the five hand-over operations and the restore.
#include "engine/base/Signal.h"
#include "game/common/GameUtilities.h"
#include "game/world/MainObject.h"
#include "game/world/stores/ISubStorage.h"

#include <glm/vec3.hpp>

#include <string>

class Map;

class SubStore : public MainObject, public ISubStorage {
public:
    // Set up
    // data: [Map*, capacity (int), index (int), owning store id (string), in-order (int)].
    void Init(const InitData& data) override;
    const std::string& ParentID() const { return _parentID; }

    // Contents
    bool IsEmpty() const override { return _currentProducts.empty(); }
    bool IsFull() const override { return TotalProducts() >= _maxAmount; }
    int TotalProducts() const override { return static_cast<int>(_currentProducts.size()); }
    int MaxProducts() const override { return _maxAmount; }
    // The top of the stack, last element first.
    ProductList GetProducts(int amount) override;
    // The stack, bottom first.
    const ProductList& CurrentProducts() const { return _currentProducts; }

    // Hand-over
    void GiveProducts(const ProductList& products, IProductionChain* receiver) override;
    void ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) override;
    void GiveProductsDone(IProductionChain*) override {}
    void ReceiveProductsDone(IProductionChain*) override {}
    // Takes every product off the map and empties the stack; the flags stay as they are.
    void ForceClearProducts();

    // Reservation flags
    void SetInputIsUsing(bool value) override { _inputIsUsing = value; }
    bool GetInputIsUsing() const override { return _inputIsUsing; }
    void SetOutputIsUsing(bool value) override { _outputIsUsing = value; }
    bool GetOutputIsUsing() const override { return _outputIsUsing; }
    void SetBlockInput(bool value) override { _blockInput = value; }
    bool GetBlockInput() const override { return _blockInput; }
    void SetBlockOutput(bool value) override { _blockOutput = value; }
    bool GetBlockOutput() const override { return _blockOutput; }

    // Place
    void UpdateCapacity(int maxCapacity) override { _maxAmount = maxCapacity; }
    int GetIndex() const override { return _index; }
    int GetInOrder() const override { return _inOrder; }

    // Layout
    // Lays out a list with this sub-store's grid (a vehicle unloading lays out its own load).
    void SortProducts(const ProductList& products) const;
    void SortCurrentProducts() { SortProducts(_currentProducts); }
    // The world position where the next product would land.
    glm::vec3 GetPrepairSortPos() const;

    // Restores the stack from the snapshot of products in flight.
    virtual void CheckLoadSaveData();

    // Fired after every receive with the products accepted; the owning store relays it.
    Command<ProductList> CallbackReceiveProductsCommand;

    const std::shared_ptr<Lifeline>& Life() const override { return Object::Life(); }

    // Template: the grid of one layer, its kind and its cell.
    int I = 3;
    int J = 1;
    ::SortType SortType = ::SortType::Normal;
    glm::vec3 CellSize{1, 1, 1};

protected:
    void UpdateLogic(float) override {}
    bool HasLogic() const override { return false; }
    // Parents an accepted product to the stack and appends it.
    void Stack(const Ref<IProduct>& product);
    // Takes a product off the stack; false when it is not there.
    bool Unstack(const Ref<IProduct>& product);
    // The product the receiver gets for one of the stack's: itself, or its next stage when the receiver transforms.
    Ref<IProduct> HandOver(const Ref<IProduct>& product, IProductionChain& receiver);

    ProductList _currentProducts;
    bool _inputIsUsing = false;
    bool _outputIsUsing = false;
    bool _blockInput = false;
    bool _blockOutput = false;
    int _maxAmount = 9;
    Ref<Map> _map;
    int _index = 0;
    int _inOrder = 0;
    std::string _parentID;

public:
    BOOST_DESCRIBE_CLASS(SubStore, (MainObject), (I, J, SortType, CellSize), (), ())
};
