// The maps in their order, the evolve milestones of each machine on each map, and what every map starts with.
#include "tools/check-content/Rules.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Quillon;

namespace {
// A new player's gold.
constexpr int StartingGold = 30;

// Decides both which managers may be named in ManagerAutomationLvlNeed and which ones must be.
bool IsAutomatable(MachineType type) {
    return type == MachineType::Wagon || type == MachineType::Storage || type == MachineType::WheelBarrow5;
}

// A grant carries on to later maps: a row with FromMapIndex 2 counts on maps 2 and 3, but not on
// map 1.
bool GrantedFrom(const Content& c, ObjectInProductionType type, std::string_view id, int mapIndex) {
    for (const auto& row : c.Rows<ConfigOriginalPossession>())
        if (row.ObjectInProductionType == type && row.ObjectID == id && row.FromMapIndex <= mapIndex) return true;
    return false;
}

void CheckVehicleLimits(const Content& c, size_t i) {
    const auto& map = c.Rows<ConfigMap>()[i];
    auto items = PackedItems(map.VehicleMaxQuantity);
    if (!items) {
        c.Problem<ConfigMap>(i, "VehicleMaxQuantity '{}' is not 'vehicle=copies' items joined by ';'",
                             map.VehicleMaxQuantity);
        return;
    }
    // Takes in each key before its value is looked at, so a vehicle with a faulty item is not also
    // reported as having none.
    std::set<std::string> seen;
    for (const auto& item : *items) {
        if (!seen.insert(item.Key).second) {
            c.Problem<ConfigMap>(i, "VehicleMaxQuantity lists '{}' twice; the first item counts", item.Key);
            continue;
        }
        // Find is dereferenced further down without a null check, so an ID that is not in the
        // vehicle table must stop here.
        if (!c.Refers<ConfigVehicle, ConfigMap>(i, "VehicleMaxQuantity", item.Key)) continue;
        const auto* vehicle = c.Find<ConfigVehicle>(item.Key);
        // Each copy needs a home point of its own: "=3" for a vehicle with two points is reported,
        // "=2" passes.
        auto copies = TextFormat::ParseInteger<int>(item.Value);
        if (!copies || *copies < 1) {
            c.Problem<ConfigMap>(i, "VehicleMaxQuantity '{}={}': the copies are not a whole number above 0", item.Key,
                                 item.Value);
        } else if (*copies > static_cast<int>(vehicle->PointIndex.size())) {
            c.Problem<ConfigMap>(i, "VehicleMaxQuantity allows {} copies of '{}', which has {} home points", *copies,
                                 item.Key, vehicle->PointIndex.size());
        }
    }
    // Vehicles with a MaxQuantity of 1 or less may go without an item.
    for (const auto& vehicle : c.Rows<ConfigVehicle>())
        if (vehicle.MaxQuantity > 1 && !seen.contains(vehicle.ID))
            c.Problem<ConfigMap>(i, "VehicleMaxQuantity: no item for '{}', so it cannot be bought here", vehicle.ID);
}

void CheckAutomation(const Content& c, size_t i) {
    const auto& map = c.Rows<ConfigMap>()[i];
    for (const std::string& item : map.ManagerAutomationLvlNeed) {
        auto items = PackedItems(item);
        // Every entry of the list holds exactly one pair. Two pairs joined by ';' parse well but
        // are still refused, as is an empty entry.
        if (!items || items->size() != 1) {
            c.Problem<ConfigMap>(i, "ManagerAutomationLvlNeed '{}' is not 'manager=level'", item);
            continue;
        }
        const auto& [id, level] = items->front();
        if (!c.Refers<ConfigNPCManager, ConfigMap>(i, "ManagerAutomationLvlNeed", id)) continue;
        if (!TextFormat::ParseInteger<int>(level))
            c.Problem<ConfigMap>(i, "ManagerAutomationLvlNeed '{}': the level is not a whole number", item);
        // The lookup cannot give null here, because the reference check above has already passed.
        if (!IsAutomatable(c.Find<ConfigNPCManager>(id)->MachineType))
            c.Problem<ConfigMap>(i, "ManagerAutomationLvlNeed names '{}', whose manager has no automation", id);
    }
    // The game takes the first item whose text holds the manager's id, so no id may sit inside another's item.
    for (const auto& manager : c.Rows<ConfigNPCManager>()) {
        if (!IsAutomatable(manager.MachineType)) continue;
        // Repeats that search by substring. With managers "Bob" and "Bobby" and the items
        // "Bobby=3", "Bob=2" in this order, the search for "Bob" stops at "Bobby=3"; the key
        // before '=' differs and is reported. With "Bob=2" first, both are found rightly.
        auto first = std::find_if(map.ManagerAutomationLvlNeed.begin(), map.ManagerAutomationLvlNeed.end(),
                                  [&](const std::string& item) { return item.find(manager.ID) != std::string::npos; });
        if (first == map.ManagerAutomationLvlNeed.end()) {
            c.Problem<ConfigMap>(i, "ManagerAutomationLvlNeed: no level for '{}', whose automation then never starts",
                                 manager.ID);
        } else if (first->substr(0, first->find('=')) != manager.ID) {
            c.Problem<ConfigMap>(i, "ManagerAutomationLvlNeed: '{}' is read for '{}', since it holds that id", *first,
                                 manager.ID);
        }
        // Stands apart from the chain above, so one manager can get both a finding about its item
        // and this one.
        if (manager.ManagerUnlockType == ManagerUnlockType::MapUnlock)
            c.Problem<ConfigMap>(i, "ManagerAutomationLvlNeed: '{}' is a MapUnlock manager, whose cards stop dropping",
                                 manager.ID);
    }
}

// The second map is the second row of the table, whatever its Index says; with fewer than two maps
// there is nothing to compare.
void CheckSecondMapGold(const Content& c) {
    const auto& maps = c.Rows<ConfigMap>();
    if (maps.size() < 2) return;
    // The first map earns gold only from its missions: those before the one that moves on.
    double gold = StartingGold;
    for (const auto& mission : c.Rows<ConfigMission>()) {
        // Missions count in table order, and the test comes before the sum, so the reward of the
        // mission that moves on is left out. With active gold rewards of 50 and 20 before it, the
        // player has 30 + 50 + 20 = 100, and a GoldNeed of 120 is reported. Without such a mission
        // the whole table counts.
        if (mission.Type == MissionType::WorldPrestige && mission.RequireID == "2") break;
        if (mission.Active && mission.RewardType == RewardType::Gold) gold += mission.RewardAmount;
    }
    if (maps[1].GoldNeed > gold)
        c.Problem<ConfigMap>(1, "GoldNeed {} is more than the {} gold a player can have on the first map",
                             maps[1].GoldNeed, gold);
}

void CheckMapEvolve(const Content& c) {
    const auto& rows = c.Rows<ConfigMapEvolve>();
    // Map and machine pairs that have a row, used for finding duplicates here and gaps in the loop
    // at the end. Pairs enter before their milestones are read, so an unreadable row does not
    // count as a missing one.
    std::set<std::pair<std::string, std::string>> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        bool known = c.Refers<ConfigMap, ConfigMapEvolve>(i, "MapId", row.MapId);
        // The call stands left of && on purpose of order: the machine is checked even when the map
        // is already unknown.
        known = c.Refers<ConfigMachine, ConfigMapEvolve>(i, "MachineId", row.MachineId) && known;
        if (!seen.insert({row.MapId, row.MachineId}).second)
            c.Problem<ConfigMapEvolve>(i, "a second row for '{}' on '{}'; the first is read", row.MachineId, row.MapId);
        auto milestones = PackedList<int>(row.EvolveMilstone);
        auto levels = PackedList<int>(row.ManagerLevelRequire);
        if (!milestones) c.Problem<ConfigMapEvolve>(i, "EvolveMilstone '{}' does not read", row.EvolveMilstone);
        if (!levels) c.Problem<ConfigMapEvolve>(i, "ManagerLevelRequire '{}' does not read", row.ManagerLevelRequire);
        // Everything below dereferences both lists and looks up the map and the machine without a
        // null check, so all of them have to be good by here.
        if (!milestones || !levels || !known) continue;
        if (milestones->empty() || milestones->size() > 3)
            c.Problem<ConfigMapEvolve>(i, "{} evolve milestones; the machine popup shows 1 to 3", milestones->size());
        // The test for empty comes first because front() on an empty vector is undefined.
        // Milestones 10, 25, 50 pass; 1, 10 fails on its start and 10, 10 on the repeat.
        if (!milestones->empty() && (!StrictlyAscending(*milestones) || milestones->front() < 2))
            c.Problem<ConfigMapEvolve>(i, "EvolveMilstone '{}' does not rise from 2 or more", row.EvolveMilstone);
        if (levels->size() != milestones->size())
            c.Problem<ConfigMapEvolve>(i, "{} manager levels for {} milestones", levels->size(), milestones->size());

        const auto& machine = *c.Find<ConfigMachine>(row.MachineId);
        if (machine.UnlockAtMap > c.Find<ConfigMap>(row.MapId)->Index)
            c.Problem<ConfigMapEvolve>(i, "'{}' does not exist on '{}' yet", row.MachineId, row.MapId);
        // A machine without a row in ConfigEvolveMachines is let pass; one with a row needs at
        // least as many models as there are milestones.
        if (const auto* evolve = c.Find<ConfigEvolveMachines>(row.MachineId);
            evolve && evolve->MachinePath.size() < milestones->size())
            c.Problem<ConfigMapEvolve>(i, "{} milestones, and ConfigEvolveMachines has {} MachinePath models",
                                       milestones->size(), evolve->MachinePath.size());
        // Only a milestone within MaxLevelEvolve is ever reached, and it needs the machine's manager.
        const auto* manager = c.Find<ConfigNPCManager>(machine.NPCManagerId);
        // Stops at the shorter list, since a difference in length was only reported above. With
        // MaxLevelEvolve 30 and milestones 10, 25, 50, the first two have their manager levels
        // checked and 50 is skipped.
        for (size_t m = 0; m < milestones->size() && m < levels->size(); ++m) {
            if ((*milestones)[m] > machine.MaxLevelEvolve) continue;
            if (!manager) {
                c.Problem<ConfigMapEvolve>(i, "milestone {} needs the manager of '{}', which has none",
                                           (*milestones)[m], row.MachineId);
                // The missing manager is the same for every later milestone, so one report is
                // enough.
                break;
            }
            if ((*levels)[m] < 1 || (*levels)[m] > manager->MaxLevel)
                c.Problem<ConfigMapEvolve>(i, "milestone {} needs '{}' at level {}, outside 1 to {}", (*milestones)[m],
                                           manager->ID, (*levels)[m], manager->MaxLevel);
        }
        // Does not depend on the milestones being within reach: any readable row of such a machine
        // is reported.
        if (manager && manager->ManagerUnlockType == ManagerUnlockType::MapUnlock)
            c.Problem<ConfigMapEvolve>(i, "evolving waits on '{}', a MapUnlock manager whose cards stop dropping",
                                       manager->ID);
    }
    // The machine wrapper reads its milestones from this table on every map where the machine exists.
    for (const auto& map : c.Rows<ConfigMap>())
        for (const auto& machine : c.Rows<ConfigMachine>())
            if (machine.UnlockAtMap <= map.Index && !seen.contains({map.ID, machine.ID}))
                c.SheetProblem<ConfigMapEvolve>("no row for '{}' on '{}'", machine.ID, map.ID);
}

// The table an ObjectID belongs to depends on the row's type, and the table is a template
// argument, so each type needs a call of its own. A value outside the listed types gives false,
// which makes CheckPossessions skip the rest of the row.
bool RefersObject(const Content& c, size_t i, ObjectInProductionType type, const std::string& id) {
    switch (type) {
    case ObjectInProductionType::Vineyard:
        return c.Refers<ConfigVineyard, ConfigOriginalPossession>(i, "ObjectID", id);
    case ObjectInProductionType::Storage:
        return c.Refers<ConfigStorage, ConfigOriginalPossession>(i, "ObjectID", id);
    case ObjectInProductionType::NPC:
        return c.Refers<ConfigNPC, ConfigOriginalPossession>(i, "ObjectID", id);
    case ObjectInProductionType::Vehicle:
        return c.Refers<ConfigVehicle, ConfigOriginalPossession>(i, "ObjectID", id);
    case ObjectInProductionType::Machine:
        return c.Refers<ConfigMachine, ConfigOriginalPossession>(i, "ObjectID", id);
    }
    return false;
}

void CheckPossessions(const Content& c) {
    const auto& rows = c.Rows<ConfigOriginalPossession>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // A bad map index is reported without leaving the row, so its object is still checked.
        if (row.FromMapIndex < 1 || row.FromMapIndex > MapCount(c))
            c.Problem<ConfigOriginalPossession>(i, "FromMapIndex {} is no map's Index", row.FromMapIndex);
        // The cases below dereference what Find returns for the machine and the vehicle; this line
        // is what keeps those pointers from being null.
        if (!RefersObject(c, i, row.ObjectInProductionType, row.ObjectID)) continue;
        switch (row.ObjectInProductionType) {
        case ObjectInProductionType::Storage:
            c.Problem<ConfigOriginalPossession>(i, "a Storage possession grants nothing");
            break;
        case ObjectInProductionType::Machine:
            // Collecting a machine checks its price against the new map's balance, which is 0.
            if (const auto* machine = c.Find<ConfigMachine>(row.ObjectID); machine->Coin != 0)
                c.Problem<ConfigOriginalPossession>(i, "'{}' is granted, so its Coin must be 0, not {}", row.ObjectID,
                                                    machine->Coin);
            break;
        case ObjectInProductionType::NPC:
            // Only planters are held to this: another NPC may be granted from the first map, and a
            // planter from the second map on.
            if (row.FromMapIndex == 1 && c.Find<ConfigPlanter>(row.ObjectID))
                c.Problem<ConfigOriginalPossession>(i, "a planter from the first map on; the tutorial hires the first");
            break;
        case ObjectInProductionType::Vehicle: {
            const auto* vehicle = c.Find<ConfigVehicle>(row.ObjectID);
            // The tests form one chain, so a row gets at most one message, and the two tests by ID
            // are reached only by Production and Delivery vehicles.
            if (vehicle->VehicleInchargeType != VehicleInchargeType::Production &&
                vehicle->VehicleInchargeType != VehicleInchargeType::Delivery)
                c.Problem<ConfigOriginalPossession>(i, "'{}' is not granted: the game brings it itself", row.ObjectID);
            else if (row.ObjectID == "DeliveryTruck")
                c.Problem<ConfigOriginalPossession>(i, "the delivery truck comes with each order, never owned");
            else if (row.ObjectID == "RawGrapeWapon" && row.FromMapIndex == 1)
                c.Problem<ConfigOriginalPossession>(i, "the first map's tutorial has the player buy the grape wagon");
            break;
        }
        // Has no rule beyond the ID being in the table.
        case ObjectInProductionType::Vineyard:
            break;
        }
    }

    // Reports on the sheet, since a missing grant has no row to point to. The grant must hold on
    // map 1, so a row with FromMapIndex 2 does not satisfy it.
    auto require = [&](ObjectInProductionType type, const std::string& id, std::string_view why) {
        if (!GrantedFrom(c, type, id, 1))
            c.SheetProblem<ConfigOriginalPossession>("'{}' must be granted from the first map: {}", id, why);
    };
    // The first row of the vineyard table, and of the machine table below, is the one that must be
    // granted; reordering either table changes which ID is asked for.
    if (!c.Rows<ConfigVineyard>().empty())
        require(ObjectInProductionType::Vineyard, c.Rows<ConfigVineyard>()[0].ID, "the tutorial's vineyard");
    if (!c.Rows<ConfigMachine>().empty())
        require(ObjectInProductionType::Machine, c.Rows<ConfigMachine>()[0].ID, "the tutorial's first machine");
    // Holds for each machine of type Packing, not just the first. If the first machine is itself a
    // packer and has no grant, it is reported for both reasons.
    for (const auto& machine : c.Rows<ConfigMachine>())
        if (machine.MachineType == MachineType::Packing)
            require(ObjectInProductionType::Machine, machine.ID, "the packer cannot be built");
    require(ObjectInProductionType::Vehicle, "WheelBarrow_5", "it runs the orders, one copy, never bought");

    // A carrier of the chain that a map does not sell has to be there already.
    for (const auto& map : c.Rows<ConfigMap>())
        for (const auto& vehicle : c.Rows<ConfigVehicle>())
            if (vehicle.VehicleInchargeType == VehicleInchargeType::Production && VehicleLimit(map, vehicle.ID) == 0 &&
                !GrantedFrom(c, ObjectInProductionType::Vehicle, vehicle.ID, map.Index))
                c.SheetProblem<ConfigOriginalPossession>("'{}' can be neither bought nor had on '{}'", vehicle.ID,
                                                         map.ID);
}
} // namespace

// Reads "a=1;b=2" as two items. Empty text is a valid list of none, while nothing at all is
// returned when any piece lacks '=', so callers must keep the two apart. Nothing is trimmed: "a=1;
// b=2" gives the key " b".
std::optional<std::vector<PackedItem>> PackedItems(std::string_view text) {
    std::vector<PackedItem> items;
    if (text.empty()) return items;
    size_t start = 0;
    // The "<=" lets the piece after a closing ';' be seen: in "a=1;" it is empty, has no '=', and
    // makes the whole text unreadable.
    while (start <= text.size()) {
        size_t end = std::min(text.find(';', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        size_t equals = piece.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Splits at the first '=', so any further one stays in the value: "a=b=c" gives "a" and
        // "b=c".
        items.push_back({std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1))});
        start = end + 1;
    }
    return items;
}

// Unlike PackedItems it forgives stray separators: "a;;b;" cut at ';' gives "a" and "b", and empty
// text gives no pieces.
std::vector<std::string> SplitDropEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Gives 0 for a vehicle without an item, for an unreadable list and for a value that is no whole
// number alike; CheckPossessions takes 0 as "not sold on this map". The first item for a vehicle
// decides, which is why CheckVehicleLimits reports a second one.
int VehicleLimit(const ConfigMapData& map, std::string_view vehicle) {
    auto items = PackedItems(map.VehicleMaxQuantity);
    if (!items) return 0;
    for (const auto& item : *items)
        if (item.Key == vehicle) return TextFormat::ParseInteger<int>(item.Value).value_or(0);
    return 0;
}

void CheckMapRules(const Content& c) {
    const auto& maps = c.Rows<ConfigMap>();
    if (maps.empty()) c.SheetProblem<ConfigMap>("no maps");
    for (size_t i = 0; i < maps.size(); ++i) {
        const auto& map = maps[i];
        // Other checks compare FromMapIndex and UnlockAtMap with this Index, and MapCount bounds
        // FromMapIndex, so a gap or a swap would shift what they mean. The third row must have
        // Index 3.
        if (map.Index != static_cast<int>(i) + 1)
            c.Problem<ConfigMap>(i, "Index {}: maps count 1, 2, 3 in table order, so this one is {}", map.Index, i + 1);
        // The negated form is also true for a NaN, which a plain "<= 0" would let through; the
        // same goes for StarScale.
        if (!(map.InComeMultiplier > 0)) c.Problem<ConfigMap>(i, "InComeMultiplier is not above 0");
        if (!(map.StarScale > 0)) c.Problem<ConfigMap>(i, "StarScale is not above 0");
        for (const auto& id : map.NewMachine)
            c.Refers<ConfigMachine, ConfigMap>(i, "NewMachine", id);
        for (const auto& id : map.RewardNpc)
            c.Refers<ConfigNPCManager, ConfigMap>(i, "RewardNpc", id);
        for (const auto& id : map.RewardChest)
            c.Refers<ConfigChest, ConfigMap>(i, "RewardChest", id);
        if (map.RewardChest.size() > 1)
            c.Problem<ConfigMap>(i, "RewardChest: {} chests, each with its own opening screen over the last",
                                 map.RewardChest.size());
        CheckVehicleLimits(c, i);
        CheckAutomation(c, i);
    }
    // These three look across the whole set of maps, so they run once, after the loop over single
    // maps.
    CheckSecondMapGold(c);
    CheckMapEvolve(c);
    CheckPossessions(c);
}
