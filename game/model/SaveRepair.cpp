/*
 * Checks the loaded save against the config tables and brings damaged records back to values the
 * game can use. Each check edits the shared UserData record in place, logs the damage through
 * Report and tells whether anything changed, and the key is raised only then. Entries without a
 * table row are dropped first, which lets the code after them look rows up with at(). The order of
 * Run matters as well, since some checks read records that earlier ones have put right.
 */
#include "game/model/SaveRepair.h"

#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "framework/core/DeviceStore.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigHarvester.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/data/ConfigTimeTravelToken.h"
#include "game/data/ConfigTutorial.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"
#include "game/services/progression/MapManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <type_traits>

namespace Quillon {

namespace {
// The text of a key for the log; an enum shows as its number, so a value without a name can be
// reported too.
template <class K>
std::string Name(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return std::to_string(key);
}

// Runs the check on the key's record and raises the key when the check changed it.
template <class R, class F>
void Mend(ContextProperty<std::shared_ptr<R>>& key, F&& check) {
    // The local pointer keeps the record alive while it is checked. A key without a record is
    // skipped.
    std::shared_ptr<R> record = key.Value();
    if (record && check(*record)) key.Raise();
}

// Drops every entry of a dictionary for which bad(key, value) holds.
template <class Map, class Bad>
bool DropEntries(std::string_view key, std::string_view field, Map& map, Bad&& bad, std::string_view why) {
    bool changed = false;
    for (auto it = map.begin(); it != map.end();) {
        if (!bad(it->first, it->second)) {
            ++it;
            continue;
        }
        // Reported before the erase, because the key is gone afterwards.
        SaveRepair::Report(key, fmt::format("{} {} dropped: {}", field, Name(it->first), why));
        // The iterator returned already stands on the next entry, so this branch does not advance
        // it.
        it = map.erase(typename Map::const_iterator(it));
        changed = true;
    }
    return changed;
}

// Drops every item of a list for which bad(item) holds, and every repeat.
template <class T, class Bad>
bool DropItems(std::string_view key, std::string_view field, std::vector<T>& list, Bad&& bad, std::string_view why) {
    bool changed = false;
    std::vector<T> kept;
    // The first of several equal items stays and the order is kept: a, b, a becomes a, b.
    for (const T& item : list) {
        if (bad(item)) {
            SaveRepair::Report(key, fmt::format("{} {} dropped: {}", field, Name(item), why));
            changed = true;
        } else if (std::find(kept.begin(), kept.end(), item) != kept.end()) {
            SaveRepair::Report(key, fmt::format("{} {} dropped: listed twice", field, Name(item)));
            changed = true;
        } else {
            kept.push_back(item);
        }
    }
    // An intact list is not assigned again.
    if (changed) list = std::move(kept);
    return changed;
}

// Into [low, high]; a high below low leaves the top open.
template <class T>
bool Clamp(std::string_view key, const std::string& what, T& value, T low, T high) {
    // With low 0 and high -1, a value of -3 becomes 0 and 7 stays 7. With 1 and 5, a 9 becomes 5.
    // A table maximum below low therefore also means no upper limit.
    T clamped = std::max(value, low);
    if (high >= low) clamped = std::min(clamped, high);
    if (clamped == value) return false;
    SaveRepair::Report(key, fmt::format("{} {} set to {}", what, value, clamped));
    value = clamped;
    return true;
}

bool FiniteOrZero(std::string_view key, const std::string& what, double& value) {
    // Catches the infinities as well as NaN.
    if (std::isfinite(value)) return false;
    SaveRepair::Report(key, what + " was not a number, set to 0");
    value = 0;
    return true;
}

// Works for any table that is indexed by id, whether the id is a string or an enum.
template <class Table, class K>
bool HasRow(const K& id) {
    return Table::Instance().Index().contains(id);
}

// A kind that a plot can grow: it has its row, and its tree has one.
bool IsGrowableKind(const std::string& kind) {
    const auto& kinds = ConfigKindOfVineyard::Instance().Index();
    auto row = kinds.find(kind);
    // Both rows are needed because a granted plot reads the tree id from its kind and then records
    // a level for that tree.
    return row != kinds.end() && HasRow<ConfigTree>(row->second.TreeId);
}

// The wrapper of a machine copies three rows; without any of them it cannot be made.
bool IsKnownMachine(const std::string& id) {
    return HasRow<ConfigMachine>(id) && HasRow<ConfigUpgradeMachines>(id) && HasRow<ConfigEvolveMachines>(id);
}

bool IsKnownWorker(const std::string& id) {
    // A harvester or a planter row makes the id a worker. The ConfigNPC row is needed besides,
    // since the level limit is read from it.
    return (HasRow<ConfigHarvester>(id) || HasRow<ConfigPlanter>(id)) && HasRow<ConfigNPC>(id);
}

// The upgrade row is needed because MendVehicleData takes the type and the highest level from it.
bool IsKnownVehicle(const std::string& id) { return HasRow<ConfigVehicle>(id) && HasRow<ConfigVehicleUpgrade>(id); }

constexpr std::string_view NoRow = "no row in the tables";
} // namespace

void SaveRepair::Report(std::string_view key, std::string_view what) { Log::Warn("Save mended: {}: {}", key, what); }

// MapData goes before MapId, which may be chosen from the maps left in it, and SeaportData before
// PortOrderData, which asks whether the seaport is complete.
void SaveRepair::Run() {
    MendPlainKeys();
    MendMapData();
    MendMapId();
    MendMachineData();
    MendNPCManagerData();
    MendNPCOfVineyardData();
    MendVehicleData();
    MendVineyardData();
    MendChestData();
    MendTutorialData();
    MendDoubleMoneyData();
    MendSpecialDeliveryData();
    MendTimeTravelToken();
    MendOrderData();
    MendSeaportData();
    MendPortOrderData();
    // Last, over records whose bad entries are gone.
    MendStartPossessions();
    // Compares the stored texts with the values as they stand after the repairs, so it has to
    // follow them.
    MendUnreadKeys();
}

// These records know their own damage.
void SaveRepair::MendOrderData() {
    Mend(UserData::OrderData, [](OrderData& record) { return record.Mend(); });
}

void SaveRepair::MendSeaportData() {
    Mend(UserData::SeaportData, [](SeaportData& record) { return record.Mend(); });
}

void SaveRepair::MendPortOrderData() {
    Mend(UserData::PortOrderData, [](PortOrderData& record) {
        // The record's own check comes first: it may drop the last owned card, and the test for an
        // empty Owner has to see that.
        bool changed = record.Mend();
        // Port orders are drawn from the owned cards: a complete seaport without one would offer nothing.
        auto seaport = UserData::SeaportData.Value();
        const auto& cards = ConfigPortOrder::Instance().dataArray();
        // All conditions must hold for a card to be given: a finished seaport, nothing owned and
        // at least one card in the table. Before the seaport is finished, owning none is normal.
        if (!seaport || !seaport->BuildSeaportComplete || !record.Owner.empty() || cards.empty()) return changed;
        const ConfigPortOrderData& first = cards.front();
        auto levels = ConfigPortOrderUpgrade::Instance().Query(
            [&](const ConfigPortOrderUpgradeData& row) { return row.PortOrderID == first.ID; });
        // Without a level row there is no level to give the card at.
        if (levels.empty()) return changed;
        Report("PortOrderData", "the seaport is complete but no card is owned: " + first.ID + " given back");
        record.Owner.insert_or_assign(first.ID, levels.front().Level);
        // Parts collected for this card earlier are kept; only a card without counters gets them,
        // all at 0.
        if (!record.OwnerPart.contains(first.ID)) {
            OrderedMap<int, int> parts;
            for (int part = 0; part < first.ContractPiece; ++part)
                parts.insert_or_assign(part, 0);
            record.OwnerPart.insert_or_assign(first.ID, std::move(parts));
        }
        return true;
    });
}

// Replaces a missing or unknown map id with the highest map reached, or clears an unknown one when
// no map was reached.
void SaveRepair::MendMapId() {
    std::optional<std::string> id = UserData::MapId.Value();
    auto mapData = UserData::MapData.Value();
    const bool noMap = !id || id->empty();
    if (!mapData) return;
    // A new player, who has no map yet.
    if (noMap && mapData->Owner.empty()) return;
    const auto& maps = ConfigMap::Instance().Index();
    // A known map is sound even without its MapData entry: the move to it was under way.
    if (!noMap && maps.contains(*id)) return;
    const ConfigMapData* highest = nullptr;
    for (const auto& [reached, economy] : mapData->Owner) {
        auto row = maps.find(reached);
        // Compares the table's Index, because the order of the dictionary says nothing about which
        // map is furthest.
        if (row != maps.end() && (!highest || row->second.Index > highest->Index)) highest = &row->second;
    }
    if (highest) {
        Report("MapId", fmt::format("{} set to {}, the highest map reached", id.value_or(""), highest->ID));
        UserData::MapId.SetAndRaise(highest->ID);
    } else if (id && !id->empty()) {
        Report("MapId", fmt::format("{} cleared: no such map and none reached", *id));
        // Without an id and without any map entry, the save reads like that of a new player.
        UserData::MapId.SetAndRaise(std::nullopt);
    }
}

namespace {
// The current map missing from MapData, and not as the next map of a move under way: the map start would take it for
// one and empty the map's records. Every map up to the current one has been reached; the current one opens again
// with the balance a map starts with.
bool RebuildMapData(MapData& record) {
    // Handles a known current map that lost its entry. An unknown id ends here and is left to
    // MendMapId.
    const auto& maps = ConfigMap::Instance().Index();
    auto current = maps.find(UserData::MapId.Value().value_or(""));
    // A new player, or no map to rebuild for.
    if (current == maps.end() || record.Owner.contains(current->first)) return false;
    if (!record.Owner.empty()) {
        int highest = 0;
        for (const auto& [id, economy] : record.Owner)
            highest = std::max(highest, economy.MapId);
        // With entries for maps 1 and 2 and a current map of index 3, the move to 3 is under way
        // and nothing is rebuilt. With map 1 alone, 3 is not the next one, so the entries were
        // lost.
        if (current->second.Index == highest + 1) return false;
    }
    int first = current->second.Index;
    // The lowest index is taken from the table, so the first map need not have a fixed number.
    for (const ConfigMapData& row : ConfigMap::Instance().dataArray())
        first = std::min(first, row.Index);
    for (const ConfigMapData& row : ConfigMap::Instance().dataArray()) {
        // Entries that survived keep their coins, and maps beyond the current one are not opened.
        if (row.Index > current->second.Index || record.Owner.contains(row.ID)) continue;
        // If the current map is the fourth and only the first has an entry, the second and third
        // are added with 0 coins and the fourth with BEGIN_MAP_COIN. The very first map gets 0
        // even when it is the current one.
        double coins = row.ID == current->first && row.Index != first ? MapManager::BEGIN_MAP_COIN : 0;
        record.Owner.insert_or_assign(row.ID, UserMapData{.MapId = row.Index, .TotalCoin = coins});
    }
    SaveRepair::Report("MapData", fmt::format("lost map {}; rebuilt with {} coins", current->first,
                                              record.Owner.at(current->first).TotalCoin));
    return true;
}
} // namespace

void SaveRepair::MendMapData() {
    Mend(UserData::MapData, [](MapData& record) {
        const auto& maps = ConfigMap::Instance().Index();
        // Must come before the loop below, where at() would throw for a map without a row.
        bool changed = DropEntries(
            "MapData", "map", record.Owner,
            [&](const std::string& id, const UserMapData&) { return !maps.contains(id); }, NoRow);
        for (auto& [id, economy] : record.Owner) {
            int index = maps.at(id).Index;
            // RebuildMapData takes the highest map reached from this saved index, so it is
            // corrected first.
            if (economy.MapId != index) {
                Report("MapData", fmt::format("map {} index {} set to {}", id, economy.MapId, index));
                economy.MapId = index;
                changed = true;
            }
            // The finite checks go before Clamp: comparisons with NaN are false, so Clamp would
            // leave a NaN in place and still report a change.
            changed |= FiniteOrZero("MapData", "map " + id + " coins", economy.TotalCoin);
            changed |= FiniteOrZero("MapData", "map " + id + " coins per minute", economy.CoinPerMin);
            // The bounds 0 and -1 set a floor only; a balance has no upper limit here.
            changed |= Clamp("MapData", "map " + id + " coins", economy.TotalCoin, 0.0, -1.0);
            changed |= Clamp("MapData", "map " + id + " coins per minute", economy.CoinPerMin, 0.0, -1.0);
        }
        // The rebuild is called first in the expression, so an earlier change cannot skip it.
        return RebuildMapData(record) || changed;
    });
}

void SaveRepair::MendMachineData() {
    Mend(UserData::MachineData, [](MachineData& record) {
        // Also removes a machine that is listed twice, since Owner is a list and not a dictionary.
        bool changed = DropItems(
            "MachineData", "machine", record.Owner, [](const std::string& id) { return !IsKnownMachine(id); }, NoRow);
        changed |= DropEntries(
            "MachineData", "level of", record.OwnerLevel,
            [](const std::string& id, auto&) { return !IsKnownMachine(id); }, NoRow);
        // Runs before the levels are clamped, so the loop after it covers the entries added here
        // as well.
        for (const std::string& id : record.Owner) {
            if (!record.OwnerLevel.contains(id)) {
                Report("MachineData", "machine " + id + " had no level, set to (1, 1)");
                record.OwnerLevel.insert_or_assign(id, MachineLevel{1, 1});
                changed = true;
            }
        }
        // Covers each level entry, including those of machines not in Owner. The pair holds the
        // upgrade level first and the evolve level second, each with its own maximum.
        for (auto& [id, level] : record.OwnerLevel) {
            const ConfigMachineData& row = ConfigMachine::Instance().Index().at(id);
            changed |= Clamp("MachineData", "machine " + id + " upgrade level", level.first, 1, row.MaxLevelUpgrade);
            changed |= Clamp("MachineData", "machine " + id + " evolve level", level.second, 1, row.MaxLevelEvolve);
        }
        return changed;
    });
}

void SaveRepair::MendNPCManagerData() {
    Mend(UserData::NPCManagerData, [](NPCManagerData& record) {
        // The value parameter is generic because the same test serves dictionaries of int and of
        // bool.
        auto unknown = [](const std::string& id, auto&) { return !HasRow<ConfigNPCManager>(id); };
        bool changed = DropEntries("NPCManagerData", "parts of", record.OwnerPart, unknown, NoRow);
        changed |= DropEntries("NPCManagerData", "manager", record.Owner, unknown, NoRow);
        changed |= DropEntries("NPCManagerData", "automation of", record.Automation, unknown, NoRow);
        // Parts have a floor of 0 and no ceiling, as a player may hold more than the next level
        // costs.
        for (auto& [id, parts] : record.OwnerPart)
            changed |= Clamp("NPCManagerData", "parts of " + id, parts, 0, -1);
        for (auto& [id, level] : record.Owner) {
            // The per-level lists hold MaxLevel + 1 entries: a level past them would read beyond.
            const ConfigNPCManagerData& row = ConfigNPCManager::Instance().Index().at(id);
            changed |= Clamp("NPCManagerData", "level of " + id, level, 1, row.MaxLevel);
            // The wrappers are made from OwnerPart: an unlocked manager without an entry would have none.
            if (!record.OwnerPart.contains(id)) {
                Report("NPCManagerData", "manager " + id + " had no parts entry, set to 0");
                // Adds to OwnerPart while the loop walks Owner; they are separate dictionaries, so
                // the iteration is not disturbed.
                record.OwnerPart.insert_or_assign(id, 0);
                changed = true;
            }
        }
        return changed;
    });
}

void SaveRepair::MendNPCOfVineyardData() {
    Mend(UserData::NPCOfVineyardData, [](NPCOfVineyardData& record) {
        auto unknown = [](const std::string& id, auto&) { return !IsKnownWorker(id); };
        bool changed = DropEntries("NPCOfVineyardData", "workers of", record.Owner, unknown, NoRow);
        changed |= DropEntries("NPCOfVineyardData", "level of", record.Level, unknown, NoRow);
        for (auto& [id, count] : record.Owner) {
            // A negative count becomes 0 but the entry stays, and MendStartPossessions takes any
            // entry as proof that the worker was not lost.
            changed |= Clamp("NPCOfVineyardData", "workers of " + id, count, 0, -1);
            if (!record.Level.contains(id)) {
                Report("NPCOfVineyardData", "workers of " + id + " had no level, set to 1");
                record.Level.insert_or_assign(id, 1);
                changed = true;
            }
        }
        for (auto& [id, level] : record.Level) {
            // The row exists, because IsKnownWorker asks for one in ConfigNPC and entries that
            // fail it were dropped above.
            const ConfigNPCData& row = ConfigNPC::Instance().Index().at(id);
            changed |= Clamp("NPCOfVineyardData", "level of " + id, level, 1, row.MaxLevel);
        }
        return changed;
    });
}

void SaveRepair::MendVehicleData() {
    Mend(UserData::VehicleData, [](VehicleData& record) {
        auto unknown = [](const std::string& id, auto&) { return !IsKnownVehicle(id); };
        bool changed = DropEntries("VehicleData", "vehicles of", record.Owner, unknown, NoRow);
        changed |= DropEntries("VehicleData", "level of", record.Level, unknown, NoRow);
        for (auto& [id, count] : record.Owner)
            changed |= Clamp("VehicleData", "vehicles of " + id, count, 0, -1);
        for (auto& [id, level] : record.Level) {
            const ConfigVehicleUpgradeData& row = ConfigVehicleUpgrade::Instance().Index().at(id);
            // Only the Upgradable type has its level capped; for other types the -1 leaves the top
            // open and just the floor of 1 applies.
            int top = row.VehicleType == VehicleType::Upgradable ? row.MaxLevel : -1;
            changed |= Clamp("VehicleData", "level of " + id, level, 1, top);
        }
        return changed;
    });
}

void SaveRepair::MendVineyardData() {
    Mend(UserData::VineyardData, [](VineyardData& record) {
        // With all five collections empty there is nothing to compare with the tables.
        if (record.Owner.empty() && record.KindOfVineyards.empty() && record.TreeOwned.empty() &&
            record.TreePartOwned.empty() && record.StartedGrowGroup.empty())
            return false;
        const auto& plots = ConfigVineyard::Instance().Index();
        bool changed = DropItems(
            "VineyardData", "vineyard", record.Owner, [&](const std::string& id) { return !plots.contains(id); },
            NoRow);
        // Only plots without a row go in this pass. Kinds that cannot grow are left for the loop
        // below, which needs to see which plot had one.
        changed |= DropEntries(
            "VineyardData", "kind of", record.KindOfVineyards,
            [&](const std::string& id, auto&) { return !plots.contains(id); }, NoRow);
        // Every plot bought grows a kind that exists: its own, else the plot's first kind, else it is not kept.
        std::vector<std::string> kept;
        for (const std::string& id : record.Owner) {
            auto kind = record.KindOfVineyards.find(id);
            if (kind != record.KindOfVineyards.end() && IsGrowableKind(kind->second)) {
                kept.push_back(id);
                continue;
            }
            // Reached when the plot has no kind or one that cannot grow. The lookup finds its row,
            // since plots without one were dropped above.
            const std::string& first = plots.at(id).DefaultKindVineYard;
            changed = true;
            if (!IsGrowableKind(first)) {
                Report("VineyardData", "vineyard " + id + " dropped: no kind it can grow");
                // The plot is not added to kept, so its kind goes with it and no entry is left for
                // a plot that is not owned.
                record.KindOfVineyards.erase(id);
                continue;
            }
            Report("VineyardData", fmt::format("vineyard {} set to grow {}", id, first));
            record.KindOfVineyards.insert_or_assign(id, first);
            kept.push_back(id);
        }
        // Replaced after the loop, which was still reading the old list.
        record.Owner = std::move(kept);
        // The owned plots are settled by now, so this pass removes bad kinds saved for plots that
        // are not owned.
        changed |= DropEntries(
            "VineyardData", "kind of", record.KindOfVineyards,
            [](const std::string&, const std::string& kind) { return !IsGrowableKind(kind); }, "a kind with no row");
        auto unknownTree = [](const std::string& id, auto&) { return !HasRow<ConfigTree>(id); };
        changed |= DropEntries("VineyardData", "tree", record.TreeOwned, unknownTree, NoRow);
        changed |= DropEntries("VineyardData", "parts of tree", record.TreePartOwned, unknownTree, NoRow);
        for (auto& [id, level] : record.TreeOwned) {
            int top = ConfigTree::Instance().Index().at(id).MaxLevel;
            changed |= Clamp("VineyardData", "level of tree " + id, level, 1, top);
        }
        for (auto& [id, parts] : record.TreePartOwned)
            changed |= Clamp("VineyardData", "parts of tree " + id, parts, 0, -1);
        // The number of groups is fixed, so a longer list loses its tail and a shorter one is
        // filled with false; the marks in front are kept.
        for (auto& [area, groups] : record.StartedGrowGroup) {
            if (groups.size() == VineyardData::GrowGroups) continue;
            Report("VineyardData", fmt::format("grow groups of area {} were {}, not {}", area, groups.size(),
                                               VineyardData::GrowGroups));
            groups.resize(VineyardData::GrowGroups, false);
            changed = true;
        }
        return changed;
    });
}

void SaveRepair::MendChestData() {
    Mend(UserData::ChestData, [](ChestData& record) {
        bool changed = DropEntries(
            "ChestData", "chest", record.Owner, [](const std::string& id, int) { return !HasRow<ConfigChest>(id); },
            NoRow);
        for (auto& [id, count] : record.Owner)
            changed |= Clamp("ChestData", "chests " + id, count, 0, -1);
        // A save from before a chest was added to the table; not a fault, so not reported.
        size_t before = record.Owner.size();
        record.AddChestsOfTable();
        return changed || record.Owner.size() != before;
    });
}

void SaveRepair::MendTutorialData() {
    Mend(UserData::TutorialData, [](TutorialData& record) {
        auto unknown = [](TutorialStep step) { return !HasRow<ConfigTutorial>(step); };
        bool changed = false;
        // None is a valid value without a row: it says that no step is current.
        if (record.CurrentStep != TutorialStep::None && unknown(record.CurrentStep)) {
            Report("TutorialData", fmt::format("step {} has no row, set to none", Name(record.CurrentStep)));
            record.CurrentStep = TutorialStep::None;
            changed = true;
        }
        // Completed may name a step twice; only steps without a row go.
        for (auto* list : {&record.NonBlockingSteps, &record.WaitingSteps, &record.Completed}) {
            // Reported in a loop of its own, since after remove_if the tail no longer reliably
            // holds the steps that were removed.
            for (TutorialStep step : *list)
                if (unknown(step)) Report("TutorialData", fmt::format("step {} dropped: {}", Name(step), NoRow));
            auto bad = std::remove_if(list->begin(), list->end(), unknown);
            changed |= bad != list->end();
            list->erase(bad, list->end());
        }
        return changed;
    });
}

void SaveRepair::MendDoubleMoneyData() {
    Mend(UserData::DoubleMoneyData, [](DoubleMoneyData& record) {
        // The type is named because the literal bounds are int while the tick count is 64 bits
        // wide.
        bool changed = Clamp<int64_t>("DoubleMoneyData", "banked ticks", record.TickAccumulate, 0, -1);
        if (record.OpenedAdsTime.size() != DoubleMoneyData::AdsForBigChest) {
            Report("DoubleMoneyData", fmt::format("ad marks were {}, not {}", record.OpenedAdsTime.size(),
                                                  DoubleMoneyData::AdsForBigChest));
            // Marks already set stay at their positions; added ones start as not opened.
            record.OpenedAdsTime.resize(DoubleMoneyData::AdsForBigChest, false);
            changed = true;
        }
        return changed;
    });
}

void SaveRepair::MendSpecialDeliveryData() {
    Mend(UserData::SpecialDeliveryData, [](SpecialDeliveryData& record) {
        // Slots are numbered from 0 to SlotCount - 1, so SlotCount itself is already out of range.
        auto noSlot = [](int slot, auto&) { return slot < 0 || slot >= SpecialDeliveryData::SlotCount; };
        // The level starts at 1 and has no upper limit in this check.
        bool changed = Clamp("SpecialDeliveryData", "level", record.Level, 1, -1);
        changed |= Clamp("SpecialDeliveryData", "boxes opened", record.CountOpened, 0, -1);
        changed |= DropEntries("SpecialDeliveryData", "open time of slot", record.SlotOpenTime, noSlot, "no such slot");
        changed |=
            DropEntries("SpecialDeliveryData", "rewards of slot", record.SlotOpenedReward, noSlot, "no such slot");
        return changed;
    });
}

void SaveRepair::MendTimeTravelToken() {
    // This record is itself the dictionary of token id to count, so it is passed on without naming
    // a field.
    Mend(UserData::TimeTravelToken, [](TimeTravelTokens& record) {
        bool changed = DropEntries(
            "TimeTravelToken", "token", record,
            [](const std::string& id, int) { return !HasRow<ConfigTimeTravelToken>(id); }, NoRow);
        for (auto& [id, count] : record)
            changed |= Clamp("TimeTravelToken", "tokens " + id, count, 0, -1);
        return changed;
    });
}

namespace {
// Raises the key when its value went into [low, high]; a high below low leaves the top open.
template <class T>
void ClampKey(ContextProperty<T>& key, T low, T high) {
    // Works on a copy and stores it only when it was changed, so a value within its bounds raises
    // nothing.
    T value = key.Value();
    if (Clamp(key.Key(), "value", value, low, high)) key.SetAndRaise(value);
}

// Takes the fallback from the caller, because the sensible value differs: full volume for sound, 0
// for a total.
void FiniteKey(ContextProperty<float>& key, float fallback) {
    float value = key.Value();
    if (std::isfinite(value)) return;
    SaveRepair::Report(key.Key(), fmt::format("was not a number, set to {}", fallback));
    key.SetAndRaise(fallback);
}
} // namespace

// A balance below zero would never be spent again; a time below zero is taken from the clock's ticks and overflows.
// FlashSaleTriggerTick is left alone: -1 there means that no sale is running.
void SaveRepair::MendPlainKeys() {
    for (auto* balance : {&UserData::Gold, &UserData::Gem, &UserData::Star})
        ClampKey<int64_t>(*balance, 0, -1);
    for (auto* time : {&UserData::FirstLaunchGameTimeInTick, &UserData::LastOnlineTime, &UserData::GemPackFreeTime,
                       &UserData::VipInvestorTickCooldown, &UserData::NextTimeSendLogDailyInTick})
        ClampKey<int64_t>(*time, 0, -1);
    for (auto* count : {&UserData::OfflineLimit, &UserData::AdsImpressionCounter, &UserData::GameSessionCounter})
        ClampKey<int32_t>(*count, 0, -1);
    for (auto* volume : {&UserData::MusicVolume, &UserData::SoundVolume}) {
        // Has to come before the clamp, which cannot bring a NaN into range. After it, a volume of
        // 1.7 becomes 1 and -0.2 becomes 0.
        FiniteKey(*volume, 1.0f);
        ClampKey(*volume, 0.0f, 1.0f);
    }
    FiniteKey(UserData::AdsTotalRev, 0.0f);
    // The high bound lies below the low one, so the total is kept from going negative but not
    // capped.
    ClampKey(UserData::AdsTotalRev, 0.0f, -1.0f);
}

// Gives back the possessions that the table grants up to the current map, where the save no longer
// has them. What is still there keeps its count and level.
void SaveRepair::MendStartPossessions() {
    const std::string mapId = UserData::MapId.Value().value_or("");
    auto mapData = UserData::MapData.Value();
    // A new player, or a move under way: the map's start grants them.
    if (!mapData || !mapData->Owner.contains(mapId)) return;
    auto machines = UserData::MachineData.Value();
    auto workers = UserData::NPCOfVineyardData.Value();
    auto vehicles = UserData::VehicleData.Value();
    auto vineyards = UserData::VineyardData.Value();
    if (!machines || !workers || !vehicles || !vineyards) return;
    // The map has an entry in MapData, and MendMapData left no entry without a row, so at() finds
    // it.
    const int index = ConfigMap::Instance().Index().at(mapId).Index;
    bool machinesChanged = false, workersChanged = false, vehiclesChanged = false, vineyardsChanged = false;
    // Marks the record as changed without raising it, so several grants to one record lead to a
    // single raise at the end.
    auto granted = [&](const std::string& key, const std::string& id, bool& changed) {
        Report(key, id + " was lost, granted again");
        changed = true;
    };
    for (const ConfigOriginalPossessionData& row : ConfigOriginalPossession::Instance().dataArray()) {
        // Possessions add up over the maps: on the map with index 2, rows from 1 and 2 are granted
        // and those from 3 wait.
        if (row.FromMapIndex > index) continue;
        const std::string& id = row.ObjectID;
        switch (row.ObjectInProductionType) {
        case ObjectInProductionType::Vineyard: {
            const auto& plots = ConfigVineyard::Instance().Index();
            auto plot = plots.find(id);
            if (plot == plots.end() || vineyards->IsOwned(id)) break;
            const std::string& kind = plot->second.DefaultKindVineYard;
            // Granting such a plot would bring back what MendVineyardData has just dropped.
            if (!IsGrowableKind(kind)) break;
            // The plot and its kind are written together, because an owned plot must have a kind
            // it can grow.
            vineyards->Owner.push_back(id);
            vineyards->KindOfVineyards.insert_or_assign(id, kind);
            const std::string& tree = ConfigKindOfVineyard::Instance().Index().at(kind).TreeId;
            // Plots may share a tree, so a level already reached with another plot is not put back
            // to 1.
            if (!vineyards->TreeOwned.contains(tree)) vineyards->TreeOwned.insert_or_assign(tree, 1);
            granted("VineyardData", id, vineyardsChanged);
            break;
        }
        case ObjectInProductionType::NPC:
            if (!IsKnownWorker(id) || workers->Owner.contains(id)) break;
            workers->Owner.insert_or_assign(id, 1);
            // A level that outlived the lost count is kept; the worker comes back at that level.
            if (!workers->Level.contains(id)) workers->Level.insert_or_assign(id, 1);
            granted("NPCOfVineyardData", id, workersChanged);
            break;
        case ObjectInProductionType::Vehicle:
            if (!IsKnownVehicle(id) || vehicles->Owner.contains(id)) break;
            vehicles->Owner.insert_or_assign(id, 1);
            if (!vehicles->Level.contains(id)) vehicles->Level.insert_or_assign(id, 1);
            granted("VehicleData", id, vehiclesChanged);
            break;
        case ObjectInProductionType::Machine:
            if (!IsKnownMachine(id) || machines->IsOwned(id)) break;
            machines->Owner.push_back(id);
            machines->OwnerLevel.insert_or_assign(id, MachineLevel{1, 1});
            // Opened may still list the machine although Owner lost it, so it is searched first to
            // avoid a second entry.
            if (std::find(machines->Opened.begin(), machines->Opened.end(), id) == machines->Opened.end())
                machines->Opened.push_back(id);
            granted("MachineData", id, machinesChanged);
            break;
        // Storage rows grant nothing here; the case is listed so that the switch names the type.
        case ObjectInProductionType::Storage:
            break;
        }
    }
    // Raised after all rows are handled, so a listener of one key finds the other three records
    // complete as well.
    if (machinesChanged) UserData::MachineData.Raise();
    if (workersChanged) UserData::NPCOfVineyardData.Raise();
    if (vehiclesChanged) UserData::VehicleData.Raise();
    if (vineyardsChanged) UserData::VineyardData.Raise();
}

// A stored text that did not read leaves the key at its default (the save system says so), but the text itself would
// stay, to be refused again at every start until the key next changes.
void SaveRepair::MendUnreadKeys() {
    Store* store = DeviceStore::Get();
    // Without a store there are no saved texts to compare with.
    if (!store) return;
    UserData::ForEachKey([&](auto& key) {
        auto stored = store->Get(key.Key());
        Property* property = key.RawData();
        // A key that was never saved has no text and is left at its default. For the rest, a text
        // equal to what the key would write now needs no saving.
        if (!stored || !property || *stored == property->Text()) return;
        Report(key.Key(), "the saved text did not read; saved again as it is now");
        // The value is unchanged; raising the key is what gets its present text saved over the old
        // one.
        key.Raise();
    });
}

} // namespace Quillon
