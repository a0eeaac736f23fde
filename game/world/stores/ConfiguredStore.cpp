/*
 * Sets up a store's sub-stores from its row and keeps their capacities in step with its storage
 * manager. Init deals out the total, connects each sub-store's received products to
 * ReceiveProducts and subscribes to the manager cards. A change of the cards runs OnManagerUpdate,
 * which makes the missing characters and, if the first manager qualifies, deals the capacity
 * again. SubStores keeps the template's slots, gaps included, while _subStores holds just the ones
 * set up.
 */
#include "game/world/stores/ConfiguredStore.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/world/characters/NPCManager.h"
#include "game/world/characters/NPCManagerController.h"
#include "game/world/map/Map.h"
#include "game/world/products/Product.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(ConfiguredStore)

namespace {
// The card role of a manager who looks after a store.
constexpr int kStorageSupervisor = 2;
} // namespace

void ConfiguredStore::Init(const InitData& data) {
    if (auto* map = Arg<Map*>(data, 0)) _map = Ref<Map>(*map);
    if (auto* row = Arg<Quillon::ConfigStorageData>(data, 1)) storageData = *row;
    _id = storageData.ID;
    if (auto* owned = Arg<bool>(data, 2)) _isOwned = *owned;
    // Comes before the capacities are worked out, so that a storage manager already owned counts
    // in the first deal.
    OnManagerUpdate();

    auto capacities = GetListCapacityForEachSubStorage();
    int count = static_cast<int>(SubStores.size());
    _subStores.clear();
    for (int i = 0; i < count; ++i) {
        auto& sub = SubStores[static_cast<size_t>(i)];
        if (!sub) continue;
        // Capacities are indexed by the SubStores slot, gaps included. The last value numbers
        // sub-stores across stores: with InOrder 2 and three slots they get 6, 7 and 8, which stay
        // distinct as long as the stores have equally many slots.
        sub->Init({_map.Get(), capacities[static_cast<size_t>(i)], i, _id, i + storageData.InOrder * count});
        Ref<ConfiguredStore> self(this);
        sub->CallbackReceiveProductsCommand.Subscribe(*this, [self](const ProductList& accepted) {
            if (self) self->ReceiveProducts(accepted);
        });
        if (_map) _map->AddMainObject(sub.Get());
        _subStores.emplace_back(sub.Get());
    }
    Quillon::UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { OnManagerUpdate(); });
}

bool ConfiguredStore::IsFull() const {
    // A missing sub-store counts as full here and as empty in IsEmpty, so it never decides either
    // answer.
    return std::ranges::all_of(_subStores, [](const Ref<ISubStorage>& sub) { return !sub || sub->IsFull(); });
}

bool ConfiguredStore::IsEmpty() const {
    return std::ranges::all_of(_subStores, [](const Ref<ISubStorage>& sub) { return !sub || sub->IsEmpty(); });
}

int ConfiguredStore::TotalCapacity() const {
    if (!_storageManagerId.empty()) {
        auto manager = NPCManagerService::Instance().GetOwnedInfo(_storageManagerId);
        if (manager) {
            const auto& attributes = manager->GetCurrentAttributes();
            // The manager's value replaces the row's default instead of adding to it, and its
            // fraction is dropped: 37.9 gives 37.
            if (auto it = attributes.find(AttributeType::StorageCapacity); it != attributes.end())
                return static_cast<int>(std::trunc(it->second));
        }
    }
    return storageData.DefaultCapacity;
}

std::vector<int> ConfiguredStore::GetListCapacityForEachSubStorage() const {
    std::vector<int> capacities(SubStores.size(), 0);
    // Without this return, the modulo in the loop below would divide by zero.
    if (capacities.empty()) return capacities;
    int remaining = TotalCapacity();
    // At least 1, since a chunk of zero would never use up the remainder and the loop would not
    // end.
    int chunk = std::max(BaseIncreaseCapacity, 1);
    // Deals in rounds: 23 over three sub-stores in chunks of 5 goes 5, 5, 5, 5, 3, giving 10, 8
    // and 5. A total of zero or less leaves them all at 0.
    for (size_t i = 0; remaining > 0; i = (i + 1) % capacities.size()) {
        int given = std::min(remaining, chunk);
        capacities[i] += given;
        remaining -= given;
    }
    return capacities;
}

void ConfiguredStore::OnManagerUpdate() {
    // A map shown with no save read (a template check) has no cards to ask about.
    if (storageData.NpcManagerId.empty() || !Quillon::UserData::NPCManagerData.Value()) return;
    // Runs before the ownership check, so the characters are made even when the first manager
    // isn't owned.
    CreateManagers();
    const std::string& id = storageData.NpcManagerId.front();
    if (id.empty()) return;
    auto manager = NPCManagerService::Instance().GetOwnedInfo(id);
    if (!manager || manager->Config().SupervisorType != kStorageSupervisor) return;
    // Must be set before ApplyCapacities, because TotalCapacity finds the manager by this id.
    _storageManagerId = id;
    ApplyCapacities();
}

// Each character shows itself once its card is owned, so every slot is filled whether or not it is.
void ConfiguredStore::CreateManagers() {
    _npcManagers.resize(storageData.NpcManagerId.size());
    if (!_map) return;
    for (size_t i = 0; i < _npcManagers.size(); ++i) {
        // Slots already filled are skipped, so repeated card updates don't make a second
        // character.
        if (_npcManagers[i] || i >= _managerPoints.size()) continue;
        _npcManagers[i] = NPCManagerController::Instance().InitNpcManager(*_map, _managerPoints[i].Get(),
                                                                          storageData.NpcManagerId[i]);
    }
}

void ConfiguredStore::ApplyCapacities() {
    auto capacities = GetListCapacityForEachSubStorage();
    for (size_t i = 0; i < SubStores.size(); ++i)
        if (SubStores[i]) SubStores[i]->UpdateCapacity(capacities[i]);
}

std::vector<std::vector<Quillon::SaveProductData>> ConfiguredStore::GetDataToSave() const {
    std::vector<std::vector<Quillon::SaveProductData>> lists;
    for (const auto& sub : _subStores) {
        // Added before the null check, so that list i always belongs to entry i of _subStores.
        auto& list = lists.emplace_back();
        if (!sub) continue;
        for (const auto& product : sub->GetProducts(sub->TotalProducts()))
            if (auto* saved = dynamic_cast<const Product*>(product.Get())) list.push_back(saved->GetData());
    }
    return lists;
}

void ConfiguredStore::CheckLoadSaveData() {
    for (auto& sub : SubStores)
        if (sub) sub->CheckLoadSaveData();
}
