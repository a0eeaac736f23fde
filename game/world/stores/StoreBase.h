#pragma once
// The base of every store, the vineyard included: its sub-stores, its id, whether the player has it, and taps.
#include "game/model/InGameData.h"
#include "game/world/MainObject.h"
#include "game/world/stores/IStorage.h"
#include "game/world/stores/SubStore.h"

#include <string>
#include <vector>

class Map;
class MapInputEvent;

class StoreBase : public MainObject, public IStorage {
public:
    // Sub-stores
    const std::vector<Ref<ISubStorage>>& GetSubStores() const override;
    // Called with the products just accepted by any of its sub-stores.
    virtual void ReceiveProducts(const ProductList&) {}

    // Ownership
    const std::string& ID() const { return _id; }
    bool IsOwned() const { return _isOwned; }
    virtual void SetOwned() { _isOwned = true; }

    // Taps
    // Unless the tutorial holds the world still.
    virtual bool CanClick() const;
    virtual void OnClick(const MapInputEvent&) {}
    void ClickOn(const MapInputEvent& evt);

    // Snapshot: one list per sub-store.
    virtual std::vector<std::vector<Quillon::SaveProductData>> GetDataToSave() const { return {}; }
    virtual void CheckLoadSaveData() {}

    const std::shared_ptr<Lifeline>& Life() const override { return Object::Life(); }

    // Template: the sub-store objects under the store, in index order.
    std::vector<Ref<SubStore>> SubStores;

protected:
    void UpdateLogic(float) override {}
    bool HasLogic() const override { return false; }
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Ref<ISubStorage>> _subStores;
    Ref<Map> _map;
    std::string _id;
    bool _isOwned = true;

private:
    bool _listening = false;

public:
    BOOST_DESCRIBE_CLASS(StoreBase, (MainObject), (SubStores), (), ())
};
