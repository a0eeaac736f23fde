#pragma once
// A store configured by a ConfigStorage row: its capacity dealt over its sub-stores in chunks, raised by its storage
// manager (the row's first manager) once that card is owned. Hiring or upgrading the manager applies at once; products
// already stacked are never taken off when a capacity changes. (Plain "Store" is taken by the engine's device store.)
#include "game/data/ConfigProductionChain.h"
#include "game/world/stores/StoreBase.h"

#include <string>
#include <vector>

class NPCManager;

class ConfiguredStore : public StoreBase {
public:
    // Set up
    // data: [Map*, ConfigStorageData row, owned (bool)].
    void Init(const InitData& data) override;
    const Quillon::ConfigStorageData& StorageData() const { return storageData; }

    // Contents
    // Every sub-store is full; true without sub-stores.
    bool IsFull() const;
    bool IsEmpty() const;

    // Capacity
    // Capacity of each sub-store: the total dealt from sub-store 0 on, BaseIncreaseCapacity at a time.
    std::vector<int> GetListCapacityForEachSubStorage() const;
    // The total dealt: the row's, or the owned storage manager's.
    int TotalCapacity() const;

    // Managers
    // Makes the manager characters still missing, one at each stand point, then applies the storage manager's
    // capacity, when the row names one and the player owns that card. A slot whose id or stand point is missing stays
    // empty until the next change of the cards.
    virtual void OnManagerUpdate();
    bool HasStorageManager() const { return !_storageManagerId.empty(); }
    // One slot per manager id of the row; empty where no character could be made.
    const std::vector<Ref<NPCManager>>& NpcManagers() const { return _npcManagers; }

    // Snapshot
    std::vector<std::vector<Quillon::SaveProductData>> GetDataToSave() const override;
    void CheckLoadSaveData() override;

    // Template
    std::vector<Ref<Node>> _managerPoints;
    int BaseIncreaseCapacity = 5;

protected:
    void ApplyCapacities();
    void CreateManagers();

    Quillon::ConfigStorageData storageData;
    std::string _storageManagerId;
    std::vector<Ref<NPCManager>> _npcManagers;

public:
    BOOST_DESCRIBE_CLASS(ConfiguredStore, (StoreBase), (_managerPoints, BaseIncreaseCapacity), (), ())
};
