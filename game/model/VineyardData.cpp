/*
 * Ties the saved plot, kind and tree records to one cached wrapper per plot. Init and GetVineYard
 * build wrappers from the records, while InsertOrUpdate takes the kind and level from its caller
 * and leaves the records alone.
 */
#include "game/model/VineyardData.h"

#include "game/data/ConfigVineyard.h"
#include "game/model/UserVineyard.h"

#include <algorithm>

namespace Quillon {

void VineyardData::Init() {
    const std::vector<std::string> owned = Owner;
    for (const std::string& id : owned)
        GetVineYard(id);
}

std::shared_ptr<UserVineyard> VineyardData::InsertOrUpdate(const std::string& id, std::string kind, int treeLevel) {
    if (auto cached = _vineyards.find(id); cached != _vineyards.end()) {
        // Updated in place, so code already holding the pointer sees the new kind, and the
        // registered buffs are swapped. A newly made wrapper registers none.
        cached->second->UpdateKind(std::move(kind), treeLevel);
        return cached->second;
    }
    auto vineyard = std::make_shared<UserVineyard>(id, std::move(kind), treeLevel);
    _vineyards.insert_or_assign(id, vineyard);
    return vineyard;
}

std::shared_ptr<UserVineyard> VineyardData::GetVineYard(const std::string& id) {
    if (auto cached = _vineyards.find(id); cached != _vineyards.end()) return cached->second;
    if (!IsOwned(id)) return nullptr;
    // An owned plot must have an entry here, and its kind a table row; neither lookup has a
    // fallback. The kind is copied because it is moved into the wrapper below.
    std::string kind = KindOfVineyards.at(id);
    const std::string& tree = ConfigKindOfVineyard::Instance().Index().at(kind).TreeId;
    // The tree of a kind on a plot is unlocked; not raised here, the next change of the record saves it.
    if (!TreeOwned.contains(tree)) TreeOwned.insert_or_assign(tree, 1);
    int level = TreeOwned.at(tree);
    return InsertOrUpdate(id, std::move(kind), level);
}

void VineyardData::Clear() {
    Owner.clear();
    KindOfVineyards.clear();
    TreeOwned.clear();
    TreePartOwned.clear();
    _vineyards.clear();
}

bool VineyardData::IsOwned(const std::string& id) const {
    return std::find(Owner.begin(), Owner.end(), id) != Owner.end();
}

} // namespace Quillon
