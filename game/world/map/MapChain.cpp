// The production chain, wired from the chain table over the owned stores. Each row names a kind of carrier, the
// stores it takes from, and per begin store the stores it drops into ("begin:dest1.dest2").
#include "game/services/production/MachineService.h"
#include "game/world/machines/PackingMachine.h"
#include "game/world/map/Map.h"
#include "game/world/stores/DeliveryStorage.h"
#include "game/world/stores/IProductionChain.h"
#include "game/world/stores/StoreBase.h"

#include <algorithm>
#include <string_view>

using namespace Quillon;

namespace {
// The parts between the separators, empty parts dropped.
std::vector<std::string> Split(std::string_view text, char separator) {
    // Text of size n is scanned until begin reaches n + 1, so the last part needs no closing
    // separator. "A:B.C" at ':' gives "A" and "B.C", and "A:" gives just "A", so callers check the
    // number of parts before reading the second. Empty text gives an empty list.
    std::vector<std::string> parts;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) end = text.size();
        if (end > begin) parts.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

// Puts back what Split took apart: "B" and "C.D" with ':' become "B:C.D". No parts give an empty
// string.
std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) text += separator;
        text += parts[i];
    }
    return text;
}
} // namespace

void Map::LinkToProductionChain() {
    // The table is copied once and then kept, because CheckReplaceReferenceStorageObject rewrites
    // rows in the copy. Loading it again on a later pass would bring back the old input stores.
    if (!_chainCacheBuilt) {
        configProductionChainListCache = ConfigProductionChain::Instance().dataArray();
        _chainCacheBuilt = true;
    }
    const std::vector<Ref<StoreBase>> vineyards = _vineyards;
    // By index: a row rewritten by an earlier step of this pass is read in its new form.
    for (size_t i = 0; i < configProductionChainListCache.size(); ++i) {
        // A copy, not a reference: the replace step below assigns into the cache while this row is
        // still being read.
        const ConfigProductionChainData row = configProductionChainListCache[i];
        const std::vector<Ref<StoreBase>> candidates =
            row.ReferenceObjectInProductionType == ObjectInProductionType::Vineyard ? vineyards : _stores;
        // Carriers are linked before the replace step, so a vehicle row handled earlier in the
        // pass may already hold a machine's input store. The replace step therefore corrects the
        // live carriers as well as the cached row.
        for (IProductionChain* carrier : Carriers(row))
            CheckAddBeginStorage(*carrier, row, candidates);
        CheckReplaceReferenceStorageObject(row);
    }
}

// Every copy of a vehicle or worker; of machines only the first with the id.
std::vector<IProductionChain*> Map::Carriers(const ConfigProductionChainData& row) const {
    std::vector<IProductionChain*> carriers;
    auto collect = [&](const std::vector<Entry>& entries, bool firstOnly) {
        for (const Entry& entry : entries) {
            if (entry.id != row.ObjectID) continue;
            // The chain is a raw pointer with no validity check of its own, so the object
            // reference is tested first.
            if (entry.object && entry.chain) carriers.push_back(entry.chain);
            // Stops at the first entry with the id even when its object is gone; a later entry
            // with the same id is not tried.
            if (firstOnly) return;
        }
    };
    switch (row.ObjectInProductionType) {
    case ObjectInProductionType::Vehicle:
        collect(_vehicles, false);
        break;
    case ObjectInProductionType::NPC:
        collect(_npcs, false);
        break;
    case ObjectInProductionType::Machine:
        collect(_machines, true);
        break;
    default:
        break;
    }
    return carriers;
}

void Map::CheckAddBeginStorage(IProductionChain& chain, const ConfigProductionChainData& row,
                               const std::vector<Ref<StoreBase>>& candidates) {
    // Ids without an owned store among the candidates are passed over without error. They are
    // looked up afresh on each pass, which is why a purchase has to be followed by another link.
    for (const std::string& id : row.ReferenceToObjectID) {
        auto store = std::find_if(candidates.begin(), candidates.end(),
                                  [&id](const Ref<StoreBase>& s) { return s && s->ID() == id && s->IsOwned(); });
        if (store != candidates.end()) CheckAddBeginStorage(chain, row, **store);
    }
}

void Map::CheckAddBeginStorage(IProductionChain& chain, const ConfigProductionChainData& row,
                               StoreBase& referenceStore) {
    const Ref<IStorage> begin(&referenceStore);
    chain.AddBeginStore(begin);
    // Only entries headed by this store's id apply. For store A, "A:B.C" adds B and C as
    // destinations reached from A, while "D:E" is skipped. An entry with nothing after the colon
    // splits into one part and is skipped too, as are destinations that are not owned.
    for (const std::string& entry : row.DestinationReferenceToObjectID) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() < 2 || parts[0] != referenceStore.ID()) continue;
        for (const std::string& destination : Split(parts[1], '.'))
            if (StoreBase* store = FindStore(destination, true)) chain.AddDestinationStore(begin, Ref<IStorage>(store));
    }
}

// Both conditions count: the service can report a machine as owned while the map has no live
// object for it, and a spawned machine may still be for sale.
bool Map::HasOwnedMachine(const std::string& id) const {
    const bool spawned =
        std::any_of(_machines.begin(), _machines.end(), [&id](const Entry& m) { return m.id == id && m.object; });
    return spawned && MachineService::Instance().IsOwned(id);
}

// Once a machine is owned, the carriers that picked up at its input store pick up at its output store instead, and
// keep the destinations they had from the input store. The cache row is rewritten, so this happens once per map.
void Map::CheckReplaceReferenceStorageObject(const ConfigProductionChainData& row) {
    // Until the machine is owned its row changes nothing here, and the carriers keep picking up at
    // its input store.
    if (row.ObjectInProductionType != ObjectInProductionType::Machine || !HasOwnedMachine(row.ObjectID)) return;

    // Matching vehicle rows are collected as copies with their positions, so rewriting the cache
    // below cannot disturb the search or the values being read. Rows of workers and other machines
    // are left as they are.
    std::vector<std::pair<ConfigProductionChainData, size_t>> carrierRows;
    for (size_t position = 0; position < configProductionChainListCache.size(); ++position) {
        const ConfigProductionChainData& candidate = configProductionChainListCache[position];
        if (candidate.ObjectInProductionType != ObjectInProductionType::Vehicle) continue;
        for (const std::string& input : row.ReferenceToObjectID)
            if (std::find(candidate.ReferenceToObjectID.begin(), candidate.ReferenceToObjectID.end(), input) !=
                candidate.ReferenceToObjectID.end())
                carrierRows.emplace_back(candidate, position);
    }

    for (const auto& [carrier, position] : carrierRows) {
        for (const std::string& input : row.ReferenceToObjectID) {
            for (size_t k = 0; k < carrier.ReferenceToObjectID.size(); ++k) {
                if (carrier.ReferenceToObjectID[k] != input) continue;
                std::string output;
                // The machine's own entry for this input names its output: with "A:B" and input A,
                // the output is B.
                for (const std::string& entry : row.DestinationReferenceToObjectID) {
                    const std::vector<std::string> parts = Split(entry, ':');
                    if (!parts.empty() && parts[0] == input) output = parts.size() > 1 ? parts[1] : "";
                }
                // With input A and output B, a carrier row taking from A with "A:C.D" becomes one
                // taking from B with "B:C.D". Entries headed by other stores keep their text. The
                // row then no longer names A, so the next pass finds nothing to replace.
                ConfigProductionChainData moved = carrier;
                moved.ReferenceToObjectID[k] = output;
                for (size_t j = 0; j < carrier.DestinationReferenceToObjectID.size(); ++j) {
                    std::vector<std::string> parts = Split(carrier.DestinationReferenceToObjectID[j], ':');
                    if (parts.empty() || parts[0] != input) continue;
                    parts[0] = output;
                    moved.DestinationReferenceToObjectID[j] = Join(parts, ':');
                }
                configProductionChainListCache[position] = moved;

                StoreBase* from = FindStore(input, true);
                // Null also when the output store is not owned yet. The rewritten row still names
                // it, so a later link pass can add it.
                StoreBase* to = output.empty() ? nullptr : FindStore(output, true);
                // Walks a copy of the list, so a change to the member during the chain calls
                // cannot invalidate the loop.
                for (const Entry& vehicle : std::vector(_vehicles)) {
                    if (vehicle.id != moved.ObjectID || !vehicle.object || !vehicle.chain) continue;
                    if (from) {
                        // The input store is taken off the carrier in both roles before the output
                        // store is added, so the carrier does not go on serving the store the
                        // machine now draws from.
                        vehicle.chain->RemoveBeginStore(Ref<IStorage>(from));
                        vehicle.chain->RemoveDestinationStore(Ref<IStorage>(from));
                    }
                    if (to) CheckAddBeginStorage(*vehicle.chain, moved, *to);
                }
            }
        }
    }
}

void Map::SortPackingMachine() {
    for (const Ref<PackingMachine>& packing : Machines<PackingMachine>())
        if (PackingMachine* machine = packing.Get()) return machine->SortProducts();
}

void Map::SortDeliveryStorage() {
    // The leading :: picks the class; without it the name means the map's own accessor, which
    // returns null when there is no such store.
    if (::DeliveryStorage* delivery = DeliveryStorage()) delivery->SortProducts();
}
