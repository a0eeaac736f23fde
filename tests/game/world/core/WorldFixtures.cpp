/*
 * Implements a store and a carrier that record what is done to them. The store takes its id and
 * ownership from its init arguments, and on loading it copies its own entry from the in-game
 * snapshot. The carrier keeps begin stores and their destinations in two independent lists, which
 * Links joins into one text for comparison.
 */
#include "WorldFixtures.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"

#include <algorithm>

REGISTER_COMPONENT(FixtureStore)
REGISTER_COMPONENT(LinkProbe)

using namespace Quillon;

void FixtureStore::Init(const InitData& data) {
    if (const auto* row = Arg<ConfigStorageData>(data, 1)) _id = row->ID;
    if (const auto* vineyard = Arg<ConfigVineyardData>(data, 1)) _id = vineyard->ID;
    // Owned is the last argument whatever the count; the empty check comes first because size() -
    // 1 would wrap around.
    if (const auto* owned = data.empty() ? nullptr : Arg<bool>(data, data.size() - 1)) _isOwned = *owned;
}

void FixtureStore::CheckLoadSaveData() {
    ++loads;
    const auto snapshot = UserData::InGameData.Value();
    // Without an entry for this id, restored stays as it was, but the load is still counted.
    if (snapshot && snapshot->Storages.contains(_id)) restored = snapshot->Storages.at(_id);
}

namespace {
std::string IdOf(const Ref<IStorage>& storage) {
    auto* store = dynamic_cast<StoreBase*>(storage.Get());
    // A null reference or a storage that is not a StoreBase shows as "?".
    return store ? store->ID() : "?";
}
} // namespace

std::string LinkProbe::Links() const {
    std::string text;
    // Walks the begin stores only, so destinations recorded for a store that is not among them do
    // not show.
    for (const Ref<IStorage>& begin : _begins) {
        if (!text.empty()) text += ' ';
        text += IdOf(begin) + ">";
        auto entry = std::find_if(_destinations.begin(), _destinations.end(),
                                  [&begin](const auto& d) { return d.first == begin; });
        // A begin store without destinations still appears, as "A>".
        if (entry == _destinations.end()) continue;
        for (size_t i = 0; i < entry->second.size(); ++i)
            text += (i ? "," : "") + IdOf(entry->second[i]);
    }
    return text;
}

void LinkProbe::AddBeginStore(const Ref<IStorage>& storage) {
    if (std::find(_begins.begin(), _begins.end(), storage) == _begins.end()) _begins.push_back(storage);
}

// Its destinations stay recorded and show again if the store is added back.
void LinkProbe::RemoveBeginStore(const Ref<IStorage>& storage) { std::erase(_begins, storage); }

std::vector<Ref<IStorage>> LinkProbe::GetDestinationStores(const Ref<IStorage>& beginStorage) {
    for (const auto& [begin, stores] : _destinations)
        if (begin == beginStorage) return stores;
    return {};
}

// Needs no matching begin store; the first destination creates the entry, and repeats are ignored.
void LinkProbe::AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) {
    auto entry = std::find_if(_destinations.begin(), _destinations.end(),
                              [&beginStorage](const auto& d) { return d.first == beginStorage; });
    if (entry == _destinations.end()) {
        _destinations.emplace_back(beginStorage, std::vector<Ref<IStorage>>{storage});
        return;
    }
    if (std::find(entry->second.begin(), entry->second.end(), storage) == entry->second.end())
        entry->second.push_back(storage);
}

// Drops all destinations of this begin store at once but leaves it among the begin stores.
void LinkProbe::RemoveDestinationStore(const Ref<IStorage>& beginStorage) {
    std::erase_if(_destinations, [&beginStorage](const auto& d) { return d.first == beginStorage; });
}
