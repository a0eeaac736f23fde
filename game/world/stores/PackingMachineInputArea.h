#pragma once
// The packing machine's input: what is dropped here is marked packaged, and what the machine takes leaves as crates
// of maxProductInPackage. The machine never takes while a carrier is still dropping. Its content is never saved.
#include "game/world/stores/ConfiguredStore.h"

class Package;

class PackingMachineInputAreaSub : public SubStore {
public:
    // Packs the products into crates and hands the crates over.
    void GiveProducts(const ProductList& products, IProductionChain* receiver) override;
    // The plain receive, then block output until the carrier is done.
    void ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) override;
    void GiveProductsDone(IProductionChain*) override {}
    void ReceiveProductsDone(IProductionChain* sender) override;

    // Products to a crate.
    int maxProductInPackage = 4;

private:
    // The crate of the first product's kind, not yet filled.
    Ref<Package> MakeCrate(const ProductList& content, const glm::vec3& at) const;

public:
    BOOST_DESCRIBE_CLASS(PackingMachineInputAreaSub, (SubStore), (maxProductInPackage), (), ())
};

class PackingMachineInputArea : public ConfiguredStore {
public:
    void ReceiveProducts(const ProductList& products) override;
    std::vector<std::vector<Quillon::SaveProductData>> GetDataToSave() const override { return {}; }

    BOOST_DESCRIBE_CLASS(PackingMachineInputArea, (ConfiguredStore), (), (), ())
};
