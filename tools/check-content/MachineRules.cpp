// The machines and their tracks, the chain links between everything that carries or makes products, and the stores.
#include "tools/check-content/Rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace Quillon;

namespace {
// A machine is offered for building once the one it depends on reaches this upgrade level.
constexpr int DependencyLevel = 25;
// The tutorial tops the balance up to this for the first machine's levels 1 to 10.
constexpr double TutorialUpgradeCoins = 100;

// Walks from row i along the ids that next gives, until the walk ends at an empty or unknown id or
// comes back to row i. A machine that names itself is caught at the first step.
template <class Follow>
void CheckNoCycle(const Content& c, size_t i, std::string_view column, Follow next) {
    const auto& machines = c.Rows<ConfigMachine>();
    std::string at = next(machines[i]);
    // The step limit ends a walk that enters a loop without row i in it. With A to B, B to A and C
    // to A, the walks from A and B report; the one from C goes round until the limit and reports
    // nothing, as C is not part of the loop.
    for (size_t steps = 0; !at.empty() && steps <= machines.size(); ++steps) {
        if (at == machines[i].ID) {
            c.Problem<ConfigMachine>(i, "{} leads back to '{}'", column, at);
            return;
        }
        const auto* row = c.Find<ConfigMachine>(at);
        at = row ? next(*row) : std::string();
    }
}

// Coins to take machine row 0 from level 1 to 10: each step L to L + 1 costs CostBase x CostRate^(L + 1).
double FirstTenLevelsCost(const ConfigUpgradeMachinesData& upgrade) {
    double total = 0;
    // Nine steps, with exponents 2 to 10. At CostBase 3 and CostRate 1.2 they add up to about 90.
    for (int level = 1; level < 10; ++level)
        total += upgrade.CostBase * std::pow(upgrade.CostRate, level + 1);
    return total;
}

// Checks each machine row by itself first, then what the game expects of certain rows: the first
// two by their place in the sheet, others by id. Moving rows in the sheet can therefore break a
// rule without a cell being changed.
void CheckMachineRows(const Content& c) {
    const auto& machines = c.Rows<ConfigMachine>();
    for (size_t i = 0; i < machines.size(); ++i) {
        const auto& machine = machines[i];
        if (!IsNoManager(machine.NPCManagerId))
            c.Refers<ConfigNPCManager, ConfigMachine>(i, "NPCManagerId", machine.NPCManagerId);
        // The order of the conditions matters: Refers must have found the row before Find's result
        // is dereferenced, as Find gives null for an unknown id. A machine that waits for one with
        // MaxLevelUpgrade 20 is reported, since 20 is below 25.
        if (!machine.DependencyMachineID.empty() &&
            c.Refers<ConfigMachine, ConfigMachine>(i, "DependencyMachineID", machine.DependencyMachineID) &&
            c.Find<ConfigMachine>(machine.DependencyMachineID)->MaxLevelUpgrade < DependencyLevel)
            c.Problem<ConfigMachine>(i, "it waits for '{}' to reach level {}, above that one's MaxLevelUpgrade",
                                     machine.DependencyMachineID, DependencyLevel);
        if (!machine.FollowMachineID.empty())
            c.Refers<ConfigMachine, ConfigMachine>(i, "FollowMachineID", machine.FollowMachineID);
        CheckNoCycle(c, i, "DependencyMachineID", [](const ConfigMachineData& m) { return m.DependencyMachineID; });
        CheckNoCycle(c, i, "FollowMachineID", [](const ConfigMachineData& m) { return m.FollowMachineID; });
        // Map indexes count from 1 up to and including the number of maps.
        if (machine.UnlockAtMap < 1 || machine.UnlockAtMap > MapCount(c))
            c.Problem<ConfigMachine>(i, "UnlockAtMap {} is no map's Index", machine.UnlockAtMap);
        // The three tables below are looked up by the machine's own ID, so each machine needs a
        // row in all of them.
        c.Refers<ConfigUpgradeMachines, ConfigMachine>(i, "ID", machine.ID);
        c.Refers<ConfigMachineRouting, ConfigMachine>(i, "ID", machine.ID);
        if (c.Refers<ConfigEvolveMachines, ConfigMachine>(i, "ID", machine.ID)) {
            const auto& evolve = *c.Find<ConfigEvolveMachines>(machine.ID);
            // The time falls by the rate for each evolve level, so with a positive rate it is
            // shortest at the top level. A base of 5 with a rate of 0.5 and MaxLevelEvolve 10
            // gives 0 and is reported.
            float slowest = evolve.ProcessingTimeBase - evolve.ProcessingTimeDecreseRate * machine.MaxLevelEvolve;
            // Written as a negated > so that a NaN is reported as well.
            if (!(slowest > 0))
                c.Problem<ConfigMachine>(i, "its processing time at MaxLevelEvolve {} is {}, not above 0",
                                         machine.MaxLevelEvolve, slowest);
        }
    }
    // Everything below reads machines[0], so an empty sheet must stop here.
    if (machines.empty()) return;
    if (machines[0].Coin != 0)
        c.Problem<ConfigMachine>(0, "the first machine is a starting one, so its Coin must be 0");
    if (machines[0].MaxLevelUpgrade < DependencyLevel)
        c.Problem<ConfigMachine>(0, "the tutorial takes the first machine to level {}", DependencyLevel);
    // The size is tested first, as machines[1] does not exist in a sheet of one row.
    if (machines.size() < 2 || machines[1].ID != "CrusherMachine_1")
        c.SheetProblem<ConfigMachine>("the second row must be 'CrusherMachine_1', which the tutorial builds");
    for (const char* id :
         {"CrusherMachine_1", "CrusherMachine_2", "CrusherMachine_3", "SortAndCleanMachine_1", "SortAndCleanMachine_2"})
        if (!c.Find<ConfigMachine>(std::string_view(id))) c.SheetProblem<ConfigMachine>("no row '{}'", id);
    // A missing upgrade row needs no word here: Refers has reported it on the machine's row in the
    // loop above.
    if (const auto* upgrade = c.Find<ConfigUpgradeMachines>(machines[0].ID)) {
        double cost = FirstTenLevelsCost(*upgrade);
        // The total may lie between 60 and 120 coins, both included. The 90 of CostBase 3 and
        // CostRate 1.2 passes.
        if (cost < TutorialUpgradeCoins * 0.6 || cost > TutorialUpgradeCoins * 1.2)
            c.Problem<ConfigUpgradeMachines>(c.IndexOf<ConfigUpgradeMachines>(machines[0].ID),
                                             "levels 1 to 10 cost {:.0f}; the tutorial gives about {:.0f} for them",
                                             cost, TutorialUpgradeCoins);
    }
}

// Covers the three tables that hang on a machine: its upgrade milestones, its evolve cells and its
// animation rows.
void CheckMachineTracks(const Content& c) {
    const auto& upgrades = c.Rows<ConfigUpgradeMachines>();
    for (size_t i = 0; i < upgrades.size(); ++i) {
        const auto& row = upgrades[i];
        // The types are compared only when the machine was found; an unknown ID_NPC gives just the
        // one problem from Refers.
        if (c.Refers<ConfigMachine, ConfigUpgradeMachines>(i, "ID_NPC", row.ID_NPC) &&
            c.Find<ConfigMachine>(row.ID_NPC)->MachineType != row.MachineType)
            c.Problem<ConfigUpgradeMachines>(i, "MachineType differs from the machine's");
        auto levels = PackedList<int>(row.UpgradeLevelMultiplier);
        auto factors = PackedList<double>(row.IncomeMultiplier);
        // The emptiness test must come before front(). Levels 1, 25, 50 pass; 10, 25 do not,
        // because the first is not 1.
        if (!levels || levels->empty() || !StrictlyAscending(*levels) || levels->front() != 1)
            c.Problem<ConfigUpgradeMachines>(i, "UpgradeLevelMultiplier '{}' is not levels rising from 1",
                                             row.UpgradeLevelMultiplier);
        // An empty list of factors passes this test and is caught by the count below. When the
        // levels did not read at all there is no count to compare with, so only their own problem
        // is reported.
        if (!factors || std::any_of(factors->begin(), factors->end(), [](double f) { return !(f > 0); }))
            c.Problem<ConfigUpgradeMachines>(i, "IncomeMultiplier '{}' is not factors above 0", row.IncomeMultiplier);
        else if (levels && factors->size() != levels->size())
            c.Problem<ConfigUpgradeMachines>(i, "{} income factors for {} milestones", factors->size(), levels->size());
    }
    const auto& evolves = c.Rows<ConfigEvolveMachines>();
    for (size_t i = 0; i < evolves.size(); ++i) {
        const auto& row = evolves[i];
        c.Refers<ConfigMachine, ConfigEvolveMachines>(i, "ID_NPC", row.ID_NPC);
        // Not read by the game, but a packed cell all the same.
        if (!row.EvolveMilstone.empty() && !PackedList<int>(row.EvolveMilstone))
            c.Problem<ConfigEvolveMachines>(i, "EvolveMilstone '{}' does not read", row.EvolveMilstone);
        if (!row.CardRequire.empty() && !PackedList<int>(row.CardRequire))
            c.Problem<ConfigEvolveMachines>(i, "CardRequire '{}' does not read", row.CardRequire);
    }
    const auto& anims = c.Rows<ConfigMachineAnim>();
    // The pair of machine and stage must be unique. It is not one of the key checks made when the
    // sheet is read, so it is kept track of here.
    std::set<std::pair<std::string, int>> seen;
    for (size_t i = 0; i < anims.size(); ++i) {
        const auto& row = anims[i];
        c.Refers<ConfigMachine, ConfigMachineAnim>(i, "ID_Machine", row.ID_Machine);
        if (row.AnimRatio.size() != 4)
            c.Problem<ConfigMachineAnim>(i, "AnimRatio has {} weights; the four phases need 4", row.AnimRatio.size());
        if (row.Milestone < 0 || row.Milestone > 2)
            c.Problem<ConfigMachineAnim>(i, "Milestone {} is no evolve stage 0 to 2", row.Milestone);
        if (!seen.insert({row.ID_Machine, row.Milestone}).second)
            c.Problem<ConfigMachineAnim>(i, "a second row for '{}' stage {}; the first is read", row.ID_Machine,
                                         row.Milestone);
    }
}

// Checks each row in one pass and collects the OrderInGroup values by group, as whether a group is
// complete shows only after the last row.
void CheckRouting(const Content& c) {
    const auto& rows = c.Rows<ConfigMachineRouting>();
    std::map<int, std::vector<int>> orders;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        c.Refers<ConfigMachine, ConfigMachineRouting>(i, "ID", row.ID);
        orders[row.Group].push_back(row.OrderInGroup);
        if (row.MachinesInLine.size() > 3)
            c.Problem<ConfigMachineRouting>(i, "MachinesInLine has {} entries; the popup reads three",
                                            row.MachinesInLine.size());
        // Rows with fewer than three entries are not checked further, which also keeps begin() + 3
        // below within the list.
        if (row.MachinesInLine.size() < 3) continue;
        for (const auto& id : row.MachinesInLine)
            c.Refers<ConfigMachine, ConfigMachineRouting>(i, "MachinesInLine", id);
        // Only the first three entries are searched, and begin() + 3 as the result means not
        // found. The machine's own ID in a fourth place does not count.
        if (std::find(row.MachinesInLine.begin(), row.MachinesInLine.begin() + 3, row.ID) ==
            row.MachinesInLine.begin() + 3)
            c.Problem<ConfigMachineRouting>(i, "MachinesInLine shows three machines, and not this one");
    }
    for (auto& [group, order] : orders) {
        std::sort(order.begin(), order.end());
        // After sorting, the value at index n must be n + 1, which finds gaps and repeats alike:
        // 1, 2, 2 fails at index 2, where 3 is due. One report per group is enough, hence the
        // break.
        for (size_t n = 0; n < order.size(); ++n)
            if (order[n] != static_cast<int>(n) + 1) {
                c.SheetProblem<ConfigMachineRouting>("group {}: OrderInGroup is not 1 to {}", group, order.size());
                break;
            }
    }
}

// Machine, worker and vehicle ids share the buff targets, and machine, vineyard and vehicle ids the camera's
// registry of places, so no id may stand in two of these tables.
void CheckDistinctIds(const Content& c) {
    // From each id to the table that claimed it first.
    std::map<std::string, std::string> owner;
    auto claim = [&]<class Table>(const std::string& id, size_t i) {
        auto [at, fresh] = owner.emplace(id, std::string(Table::TableName));
        // A repeat within one table passes here, since reading the sheet reports repeated keys. A
        // clash between tables is reported on the row of the later table.
        if (!fresh && at->second != Table::TableName) c.Problem<Table>(i, "'{}' is also an id of {}", id, at->second);
    };
    auto claimAll = [&]<class Table>() {
        for (size_t i = 0; i < c.Rows<Table>().size(); ++i)
            claim.template operator()<Table>(c.Rows<Table>()[i].ID, i);
    };
    // Nothing in the arguments tells the lambda its table, so the type is passed by calling
    // operator() by name. The order of these calls settles which table counts as the owner of a
    // shared id.
    claimAll.template operator()<ConfigMachine>();
    claimAll.template operator()<ConfigNPC>();
    claimAll.template operator()<ConfigVehicle>();
    claimAll.template operator()<ConfigVineyard>();
}

// The stores that a machine's chain row drops into.
std::vector<std::string> MachineOutputs(const Content& c, const std::string& machine) {
    std::vector<std::string> outputs;
    for (const auto& row : c.Rows<ConfigProductionChain>()) {
        if (row.ObjectInProductionType != ObjectInProductionType::Machine || row.ObjectID != machine) continue;
        for (const auto& entry : row.DestinationReferenceToObjectID) {
            // An entry "a:b.c" splits into "a" and "b.c", and the second piece into the stores b
            // and c. Entries without a second piece are skipped, as CheckChainMember reports them.
            auto pieces = SplitDropEmpty(entry, ':');
            if (pieces.size() < 2) continue;
            for (auto& store : SplitDropEmpty(pieces[1], '.'))
                outputs.push_back(std::move(store));
        }
    }
    return outputs;
}

// Checks one chain row on its own: that its object exists in the table its type points to, that it
// takes from known places, and that its destinations have the right form and begin at one of those
// places.
void CheckChainMember(const Content& c, size_t i) {
    const auto& row = c.Rows<ConfigProductionChain>()[i];
    switch (row.ObjectInProductionType) {
    case ObjectInProductionType::NPC:
        c.Refers<ConfigNPC, ConfigProductionChain>(i, "ObjectID", row.ObjectID);
        break;
    case ObjectInProductionType::Vehicle:
        c.Refers<ConfigVehicle, ConfigProductionChain>(i, "ObjectID", row.ObjectID);
        break;
    case ObjectInProductionType::Machine:
        c.Refers<ConfigMachine, ConfigProductionChain>(i, "ObjectID", row.ObjectID);
        break;
    default:
        c.Problem<ConfigProductionChain>(i, "a {} row links nothing", EnumName(row.ObjectInProductionType));
    }
    // The reference type decides where the ids are looked up: vineyards for Vineyard, stores for
    // all other types.
    const bool fromVineyards = row.ReferenceObjectInProductionType == ObjectInProductionType::Vineyard;
    for (const auto& id : row.ReferenceToObjectID) {
        if (fromVineyards)
            c.Refers<ConfigVineyard, ConfigProductionChain>(i, "ReferenceToObjectID", id);
        else
            c.Refers<ConfigStorage, ConfigProductionChain>(i, "ReferenceToObjectID", id);
    }
    // Counts the stores named for each begin, over all entries of the row, so that a machine's two
    // stores are noticed whether they stand in one entry or in two.
    std::map<std::string, int> destinationsOf;
    for (const auto& entry : row.DestinationReferenceToObjectID) {
        auto pieces = SplitDropEmpty(entry, ':');
        if (pieces.size() != 2) {
            c.Problem<ConfigProductionChain>(i, "destination '{}' is not 'begin:store.store'", entry);
            continue;
        }
        if (std::find(row.ReferenceToObjectID.begin(), row.ReferenceToObjectID.end(), pieces[0]) ==
            row.ReferenceToObjectID.end())
            c.Problem<ConfigProductionChain>(i, "destination '{}' begins at '{}', which the row does not take from",
                                             entry, pieces[0]);
        for (const auto& store : SplitDropEmpty(pieces[1], '.')) {
            c.Refers<ConfigStorage, ConfigProductionChain>(i, "DestinationReferenceToObjectID", store);
            destinationsOf[pieces[0]]++;
        }
        // For a machine, "a:b.c" brings the count of a to 2 and is reported. With "a:b" and "a:c"
        // the first entry passes and the second is reported.
        if (row.ObjectInProductionType == ObjectInProductionType::Machine && destinationsOf[pieces[0]] > 1)
            c.Problem<ConfigProductionChain>(i, "a machine drops what it takes from '{}' into one store, not more",
                                             pieces[0]);
    }
    // Only a machine must name an output for each store it takes from; worker and vehicle rows may
    // leave one out.
    if (row.ObjectInProductionType == ObjectInProductionType::Machine)
        for (const auto& id : row.ReferenceToObjectID)
            if (!destinationsOf.contains(id))
                c.Problem<ConfigProductionChain>(i, "no output store for what the machine takes from '{}'", id);
}

// Checks the rows one at a time, then what holds between them: stores shared by machines and
// vehicles, the rows that each object needs, and the order of machines on a line.
void CheckChainLinks(const Content& c) {
    const auto& rows = c.Rows<ConfigProductionChain>();
    for (size_t i = 0; i < rows.size(); ++i)
        CheckChainMember(c, i);
    // A carrier whose begin store a machine takes from is redirected to the machine's output; with two shared
    // stores only the last redirect stays.
    for (size_t m = 0; m < rows.size(); ++m) {
        if (rows[m].ObjectInProductionType != ObjectInProductionType::Machine) continue;
        for (const auto& carrier : rows) {
            if (carrier.ObjectInProductionType != ObjectInProductionType::Vehicle) continue;
            int shared = 0;
            for (const auto& id : rows[m].ReferenceToObjectID)
                shared += std::count(carrier.ReferenceToObjectID.begin(), carrier.ReferenceToObjectID.end(), id) > 0;
            if (shared > 1)
                c.Problem<ConfigProductionChain>(m, "shares {} begin stores with '{}'; a carrier may share one", shared,
                                                 carrier.ObjectID);
        }
    }
    // Gives the number of rows, not just whether there is one: a machine needs exactly one, while
    // for vehicles and workers one or more will do.
    auto linked = [&](ObjectInProductionType type, const std::string& id) {
        return std::count_if(rows.begin(), rows.end(),
                             [&](const auto& row) { return row.ObjectInProductionType == type && row.ObjectID == id; });
    };
    for (const auto& machine : c.Rows<ConfigMachine>())
        if (linked(ObjectInProductionType::Machine, machine.ID) != 1)
            c.SheetProblem<ConfigProductionChain>("'{}' needs one machine row", machine.ID);
    // Vehicles of the Bonus type are left out, as below are workers other than Common ones.
    for (const auto& vehicle : c.Rows<ConfigVehicle>())
        if (vehicle.VehicleInchargeType != VehicleInchargeType::Bonus &&
            !linked(ObjectInProductionType::Vehicle, vehicle.ID))
            c.SheetProblem<ConfigProductionChain>("no row links the vehicle '{}'", vehicle.ID);
    for (const auto& npc : c.Rows<ConfigNPC>())
        if (npc.NPCType == NPCType::Common && !linked(ObjectInProductionType::NPC, npc.ID))
            c.SheetProblem<ConfigProductionChain>("no row links the worker '{}'", npc.ID);

    // Blenders and pasteurisers work on what the machine before them on the line puts out.
    for (const auto& machine : c.Rows<ConfigMachine>()) {
        // FollowMachineID names the next machine on the line, so the rows checked are that one's
        // and the outputs are this one's. If this machine drops into b and the next takes from b
        // and c, c is reported on the next machine's row.
        if (machine.FollowMachineID.empty()) continue;
        auto outputs = MachineOutputs(c, machine.ID);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].ObjectInProductionType != ObjectInProductionType::Machine ||
                rows[i].ObjectID != machine.FollowMachineID)
                continue;
            for (const auto& id : rows[i].ReferenceToObjectID)
                if (std::find(outputs.begin(), outputs.end(), id) == outputs.end())
                    c.Problem<ConfigProductionChain>(i, "takes from '{}', not from what '{}' puts out", id, machine.ID);
        }
    }
}

// The dependency rows are read first, because they fill ownerOf, and the pass over the stores
// needs it complete to tell which stores belong to no machine.
void CheckStores(const Content& c) {
    const auto& stores = c.Rows<ConfigStorage>();
    std::map<std::string, std::string> ownerOf;
    const auto& dependencies = c.Rows<ConfigProductionChainDependency>();
    for (size_t i = 0; i < dependencies.size(); ++i) {
        const auto& row = dependencies[i];
        if (row.ObjectInProductionType != ObjectInProductionType::Machine) {
            c.Problem<ConfigProductionChainDependency>(i, "only Machine rows are read");
            continue;
        }
        // Unknown machines and stores are skipped after the report, since the lines below
        // dereference what Find gives for them.
        if (!c.Refers<ConfigMachine, ConfigProductionChainDependency>(i, "ObjectID", row.ObjectID)) continue;
        for (const auto& id : row.ActiveStorageID) {
            if (!c.Refers<ConfigStorage, ConfigProductionChainDependency>(i, "ActiveStorageID", id)) continue;
            // The first row to name a store owns it; a later mention is reported with that owner's
            // name.
            auto [at, fresh] = ownerOf.emplace(id, row.ObjectID);
            if (!fresh) c.Problem<ConfigProductionChainDependency>(i, "'{}' belongs to '{}' already", id, at->second);
            if (c.Find<ConfigStorage>(id)->DefaultActive)
                c.Problem<ConfigProductionChainDependency>(i, "'{}' is DefaultActive, so it is not the machine's", id);
        }
        // Sorters and presses have an input and an output area; vats and boilers take from the one before them.
        const auto type = c.Find<ConfigMachine>(row.ObjectID)->MachineType;
        // Types not named here expect 0, so a row for such a machine is accepted only with an
        // empty list.
        size_t expected = type == MachineType::SortNClean || type == MachineType::Crusher    ? 2
                          : type == MachineType::Blender || type == MachineType::Pasteurizer ? 1
                                                                                             : 0;
        if (row.ActiveStorageID.size() != expected)
            c.Problem<ConfigProductionChainDependency>(i, "a {} machine has {} stores of its own, not {}",
                                                       EnumName(type), expected, row.ActiveStorageID.size());
    }
    for (const auto& machine : c.Rows<ConfigMachine>()) {
        // The same four types as those with a count above 0 in the loop above; a new type with
        // stores must be added in both places.
        const bool ownStores =
            machine.MachineType == MachineType::SortNClean || machine.MachineType == MachineType::Crusher ||
            machine.MachineType == MachineType::Blender || machine.MachineType == MachineType::Pasteurizer;
        if (ownStores && std::none_of(dependencies.begin(), dependencies.end(),
                                      [&](const auto& row) { return row.ObjectID == machine.ID; }))
            c.SheetProblem<ConfigProductionChainDependency>("no row for '{}', which has stores of its own", machine.ID);
    }
    for (size_t i = 0; i < stores.size(); ++i) {
        const auto& store = stores[i];
        // The entries are split at these two characters: a store "a.b" would be read as two
        // stores, a and b.
        if (store.ID.find_first_of(":.") != std::string::npos)
            c.Problem<ConfigStorage>(i, "a store id with ':' or '.' breaks the chain's destination entries");
        if (!store.DefaultActive && !ownerOf.contains(store.ID))
            c.Problem<ConfigStorage>(i, "neither DefaultActive nor any machine's, so it never appears");
        for (const auto& id : store.NpcManagerId)
            c.Refers<ConfigNPCManager, ConfigStorage>(i, "NpcManagerId", id);
    }
    // The pickers drop into the grape yard, whose sub-store must reach 3 for the tutorial's wagon step.
    for (const auto& row : c.Rows<ConfigProductionChain>()) {
        // An NPC counts as a picker when ConfigHarvester has a row for it; the other workers'
        // destinations are not looked at.
        if (row.ObjectInProductionType != ObjectInProductionType::NPC || !c.Find<ConfigHarvester>(row.ObjectID))
            continue;
        for (const auto& entry : row.DestinationReferenceToObjectID) {
            auto pieces = SplitDropEmpty(entry, ':');
            if (pieces.size() < 2) continue;
            // Unknown stores are passed over, as CheckChainMember has reported them. The problem
            // goes on the store's own row, where DefaultCapacity is to be changed, and not on the
            // chain row that led here.
            for (const auto& id : SplitDropEmpty(pieces[1], '.'))
                if (const auto* yard = c.Find<ConfigStorage>(id); yard && yard->DefaultCapacity < 3)
                    c.Problem<ConfigStorage>(c.IndexOf<ConfigStorage>(id),
                                             "the pickers' yard must hold 3 in a sub-store for the tutorial");
        }
    }
}

// Store and sub-store together identify a road row, so one store may have several rows as long as
// their sub-store numbers differ.
void CheckStoreRoads(const Content& c) {
    const auto& rows = c.Rows<ConfigPath>();
    std::set<std::pair<std::string, int>> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        c.Refers<ConfigStorage, ConfigPath>(i, "Storage", row.Storage);
        if (row.SubStorage < 0) c.Problem<ConfigPath>(i, "SubStorage {} is below 0", row.SubStorage);
        if (!seen.insert({row.Storage, row.SubStorage}).second)
            c.Problem<ConfigPath>(i, "a second row for '{}' sub-store {}; the first is read", row.Storage,
                                  row.SubStorage);
        if (row.InputPathIndex.size() != 2 || row.OutputPathIndex.size() != 2)
            c.Problem<ConfigPath>(i, "each road list holds the road in and the road out, two numbers");
    }
}
} // namespace

// The four parts share nothing but the content and may run in any order; the order shows only
// among problems on the same line.
void CheckMachineRules(const Content& c) {
    CheckMachineRows(c);
    CheckMachineTracks(c);
    CheckRouting(c);
    CheckDistinctIds(c);
}

// CheckStores skips malformed destination entries without a word and counts on CheckChainLinks to
// report them, so the two belong together.
void CheckChainRules(const Content& c) {
    CheckChainLinks(c);
    CheckStores(c);
    CheckStoreRoads(c);
}
