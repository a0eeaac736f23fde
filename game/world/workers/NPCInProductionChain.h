#pragma once
// The common base of the two vineyard workers, the planter and the harvester: walking characters that carry products
// by the hand-over protocol. It keeps the worker's source stores with their destinations, its one reservation and
// what it carries, and gives the plain form of each carrier operation.
//
//     map.SpawnNPC(row);   // Init: [Map*, worker id (string)]; the map then links it to the vineyards
#include "game/world/NPC.h"
#include "game/world/stores/IProductionChain.h"
#include "game/world/stores/IStorage.h"
#include "game/world/stores/ISubStorage.h"
#include "game/world/vineyard/Vineyard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Map;

class NPCInProductionChain : public NPC, public IProductionChain {
public:
    // data: [Map*, worker id]. The workers then read their record.
    void Init(const InitData& data) override;

    const std::string& ID() const { return _id; }
    double BaseIncome() const { return _baseIncome; }
    double Income() const { return _income; }
    // Seconds one action takes.
    float DurationToDo() const { return _durationToDo; }
    const ProductList& CurrentProducts() const { return _currentProducts; }
    const std::vector<Ref<IStorage>>& BeginStores() const { return _beginStores; }

    // Links
    void AddBeginStore(const Ref<IStorage>& storage) override;
    void RemoveBeginStore(const Ref<IStorage>& storage) override;
    bool ContainsBeginStorage(const Ref<IStorage>& storage) const;
    std::vector<Ref<IStorage>> GetDestinationStores(const Ref<IStorage>& beginStorage) override;
    void AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) override;
    void RemoveDestinationStore(const Ref<IStorage>& beginStorage) override;

    // The reservation
    Ref<ISubStorage> GetBeginSubStore() override { return _beginSubStore; }
    Ref<ISubStorage> GetDestinationSubStore() override { return _destinationSubStore; }

    // Hand-over: one product at a time.
    ProductList GetProducts() override;
    void TakeProducts(const ProductList& products) override;
    void DropProducts(ProductList& products, int quantity) override;
    void ReceiveProducts(ProductList& products) override;
    void GiveProducts(const ProductList&) override {}
    bool CanDropProduct() override;
    void TakeProductsDone() override;
    void DropProductsDone() override;
    bool WillChangeProduct() override { return false; }
    // Forgets the reserved stores and sub-stores.
    virtual void Complete();
    virtual void TriggerCollect() {}
    void ContributeCoin() override {}

    // Workers have no manager; nothing asks them.
    INPC* Manager() override;
    void OnManagerUpdate() override;

protected:
    // Both workers: the chosen vineyard first, then its neighbours in link order, nearest first and the earlier one
    // before the later: for position 2 of five, 2 1 3 0 4.
    void ReorderBeginStores(const std::vector<Ref<IStorage>>& linkOrder, int chosen);
    static int PositionOf(const std::vector<Ref<IStorage>>& stores, const Ref<IStorage>& store);
    // Walks to a stand point of the cell, by the plot's lanes rather than through the vines, and calls back on
    // arrival. The cell's own place stands in for a missing point.
    void WalkTo(VineyardSub& cell, size_t standIndex, std::function<void()> onArrived);

    double _baseIncome = 0;
    double _income = 0;
    int64_t _lastCollectTimeTick = 0;
    std::string _id;
    ProductList _currentProducts;
    Ref<ISubStorage> _beginSubStore;
    Ref<ISubStorage> _destinationSubStore;
    float _durationToDo = 2;
    float _currentTimeToDo = 0;
    Ref<Map> _map;
    std::vector<Ref<IStorage>> _beginStores;
    std::vector<std::pair<Ref<IStorage>, std::vector<Ref<IStorage>>>> _destinationStores;
    Ref<IStorage> _beginStore;
    Ref<IStorage> _destinationStore;
    // Where the worker last stood, so that the next walk leaves the plot the way it came.
    Ref<VineyardSub> _lastCell;

public:
    BOOST_DESCRIBE_CLASS(NPCInProductionChain, (NPC), (), (), ())
};
