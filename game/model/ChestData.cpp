/*
 * Keeps an entry in Owner for each chest of the table, in a new object and after a load.
 */
#include "game/model/ChestData.h"

#include "game/data/ConfigChest.h"

namespace Quillon {

ChestData::ChestData() {
    for (const ConfigChestData& row : ConfigChest::Instance().dataArray())
        Owner.insert_or_assign(row.ID, 0);
}

void ChestData::AddChestsOfTable() {
    OrderedMap<std::string, int> merged;
    for (const ConfigChestData& row : ConfigChest::Instance().dataArray()) {
        auto held = Owner.find(row.ID);
        merged.insert_or_assign(row.ID, held == Owner.end() ? 0 : held->second);
    }
    // Chests the table does not name keep their saved count instead of being dropped.
    for (const auto& [id, count] : Owner)
        if (!merged.contains(id)) merged.insert_or_assign(id, count);
    Owner = std::move(merged);
}

} // namespace Quillon
