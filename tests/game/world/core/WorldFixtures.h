#pragma once
// Stand-ins for the world objects of other kinds, small enough to show what the map does with them: a store that
// keeps what it is told to save and notes what it reads back, and a carrier that notes its links.
#include "game/model/InGameData.h"
#include "game/world/stores/IProductionChain.h"
#include "game/world/stores/StoreBase.h"

#include <string>
#include <utility>
#include <vector>

// Init takes [map, a storage or vineyard row, ..., owned].
class FixtureStore : public StoreBase {
public:
    void Init(const InitData& data) override;
    std::vector<std::vector<Quillon::SaveProductData>> GetDataToSave() const override { return saved; }
    void CheckLoadSaveData() override;

    std::vector<std::vector<Quillon::SaveProductData>> saved;
    std::vector<std::vector<Quillon::SaveProductData>> restored;
    int loads = 0;

    BOOST_DESCRIBE_CLASS(FixtureStore, (StoreBase), (), (), ())
};

class LinkProbe : public MainObject, public IProductionChain {
public:
    void Init(const InitData&) override {}

    // "A>B,C A>" style: each begin store in link order with its destinations.
    std::string Links() const;

    INPC* Manager() override { return nullptr; }
    Ref<ISubStorage> GetBeginSubStore() override { return {}; }
    Ref<ISubStorage> GetDestinationSubStore() override { return {}; }
    void AddBeginStore(const Ref<IStorage>& storage) override;
    void RemoveBeginStore(const Ref<IStorage>& storage) override;
    bool CanGetProduct() override { return false; }
    bool CanDropProduct() override { return false; }
    ProductList GetProducts() override { return {}; }
    void TakeProducts(const ProductList&) override {}
    void DropProducts(ProductList&, int) override {}
    void TakeProductsDone() override {}
    void DropProductsDone() override {}
    bool WillChangeProduct() override { return false; }
    void ReceiveProducts(ProductList&) override {}
    void GiveProducts(const ProductList&) override {}
    void OnManagerUpdate() override {}
    std::vector<Ref<IStorage>> GetDestinationStores(const Ref<IStorage>& beginStorage) override;
    void AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) override;
    void RemoveDestinationStore(const Ref<IStorage>& beginStorage) override;
    void ContributeCoin() override {}

protected:
    void UpdateLogic(float) override {}

private:
    std::vector<Ref<IStorage>> _begins;
    std::vector<std::pair<Ref<IStorage>, std::vector<Ref<IStorage>>>> _destinations;

public:
    BOOST_DESCRIBE_CLASS(LinkProbe, (MainObject), (), (), ())
};
