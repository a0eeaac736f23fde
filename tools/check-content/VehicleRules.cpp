// The vehicles: their rows, their curves, the roads of every copy and one for each store it serves, and the feature
// vehicles.
#include "tools/check-content/Rules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

using namespace Quillon;

namespace {
// The most copies of a vehicle that any map allows.
int MostCopies(const Content& c, const ConfigVehicleData& vehicle) {
    // The row's own MaxQuantity is the floor: a map can raise the result but not lower it. With
    // MaxQuantity 2 and map limits of 1 and 4, the answer is 4.
    int most = vehicle.MaxQuantity;
    for (const auto& map : c.Rows<ConfigMap>())
        most = std::max(most, VehicleLimit(map, vehicle.ID));
    return most;
}

// Presence is checked before position, so a missing row is reported by name even when the sheet is
// too short for the position checks further down.
void CheckVehicleOrder(const Content& c) {
    const auto& vehicles = c.Rows<ConfigVehicle>();
    for (const char* id : {"RawGrapeWapon", "ExtraRawGrapeWapon", "DeliveryTruck", "WheelBarrow_4", "WheelBarrow_5",
                           "WheelBarrow_Seaport", "WheelBarrow_3"})
        if (!c.Find<ConfigVehicle>(std::string_view(id))) c.SheetProblem<ConfigVehicle>("no row '{}'", id);
    // The empty test must stay in front, since vehicles[0] on an empty table would read past its
    // end.
    if (!vehicles.empty() && vehicles[0].ID != "RawGrapeWapon")
        c.Problem<ConfigVehicle>(0, "the first row must be 'RawGrapeWapon', which the tutorial buys");
    if (const auto& upgrades = c.Rows<ConfigVehicleUpgrade>(); !upgrades.empty() && upgrades[0].ID != "RawGrapeWapon")
        c.Problem<ConfigVehicleUpgrade>(0, "the first row must be 'RawGrapeWapon', which the tutorial buys");
    // Rows are the vehicle tab's groups in order; the truck and the bonus wagon, never owned, go last.
    if (vehicles.size() >= 2) {
        // A set lets the two rows stand in either order. If both held the same ID the set would
        // shrink to one element and the comparison would fail too.
        std::set<std::string> last{vehicles[vehicles.size() - 1].ID, vehicles[vehicles.size() - 2].ID};
        if (last != std::set<std::string>{"DeliveryTruck", "ExtraRawGrapeWapon"})
            c.SheetProblem<ConfigVehicle>("the last two rows must be 'DeliveryTruck' and 'ExtraRawGrapeWapon'");
    }
}

// Checks that need only the vehicle's own row come first; those that also read its upgrade row
// come last, behind the lookup that can end the pass for this row.
void CheckVehicleRows(const Content& c) {
    const auto& vehicles = c.Rows<ConfigVehicle>();
    for (size_t i = 0; i < vehicles.size(); ++i) {
        const auto& vehicle = vehicles[i];
        // This is the highest count over all maps, so a vehicle with MaxQuantity 1 that one map
        // raises to 3 is treated below as having several copies.
        const int copies = MostCopies(c, vehicle);
        if (vehicle.PointIndex.empty()) c.Problem<ConfigVehicle>(i, "PointIndex: no home point");
        // The range runs from 1 to the number of home points. With no home points no value fits: 0
        // is too low and 1 is already too high, so such a row gets this report as well as the one
        // above.
        if (vehicle.MaxQuantity < 1 || vehicle.MaxQuantity > static_cast<int>(vehicle.PointIndex.size()))
            c.Problem<ConfigVehicle>(i, "MaxQuantity {} for {} home points", vehicle.MaxQuantity,
                                     vehicle.PointIndex.size());
        // An empty ManagerId passes here and is judged at the end of the loop, once the vehicle
        // type is known. The order of the conditions matters: Find is dereferenced only after
        // Refers has confirmed that the manager's row exists.
        if (!vehicle.ManagerId.empty() &&
            c.Refers<ConfigNPCManager, ConfigVehicle>(i, "ManagerId", vehicle.ManagerId) &&
            c.Find<ConfigNPCManager>(vehicle.ManagerId)->SupervisorType != 3)
            c.Problem<ConfigVehicle>(i, "ManagerId '{}' is no vehicle manager", vehicle.ManagerId);
        // The test uses copies rather than MaxQuantity, so a map that allows a second one is
        // caught as well.
        if ((vehicle.ID == "WheelBarrow_5" || vehicle.ID == "WheelBarrow_Seaport") && copies != 1)
            c.Problem<ConfigVehicle>(i, "'{}' comes in one copy, not {}", vehicle.ID, copies);
        if (vehicle.ID == "RawGrapeWapon" && (vehicle.MaxQuantity < 2 || vehicle.MinProductCanGet < 3))
            c.Problem<ConfigVehicle>(i, "the grape wagon is bought by the copy (MaxQuantity above 1) and waits for "
                                        "3 crates (MinProductCanGet)");
        // The rest of the loop dereferences the upgrade row, so a vehicle without one stops here.
        // A new check that needs only the vehicle belongs above this line, or it would be skipped
        // for such rows.
        if (!c.Refers<ConfigVehicleUpgrade, ConfigVehicle>(i, "ID", vehicle.ID)) continue;
        const auto& upgrade = *c.Find<ConfigVehicleUpgrade>(vehicle.ID);
        // A purchase sets the level to the copies owned, which only a vehicle without levels of its own can take.
        if (copies > 1 && upgrade.VehicleType != VehicleType::Managable)
            c.Problem<ConfigVehicle>(i, "{} copies, so it must be Managable in ConfigVehicleUpgrade", copies);
        // This is where the empty ManagerId let through earlier becomes a problem, and only for
        // Managable vehicles.
        if (upgrade.VehicleType == VehicleType::Managable && vehicle.ManagerId.empty())
            c.Problem<ConfigVehicle>(i, "a Managable vehicle needs its ManagerId");
    }
}

// The two capacity columns are read as parallel lists: the entry at one position in the first
// belongs to the entry at the same position in the second.
void CheckVehicleCurves(const Content& c) {
    const auto& upgrades = c.Rows<ConfigVehicleUpgrade>();
    for (size_t i = 0; i < upgrades.size(); ++i) {
        const auto& row = upgrades[i];
        c.Refers<ConfigVehicle, ConfigVehicleUpgrade>(i, "ID", row.ID);
        // Either parse may give nothing, so the condition below tests both results before it looks
        // at sizes. Three levels against two values is reported, and so is a list that repeats a
        // level.
        auto levels = PackedList<int>(row.CapacityLevelIncrease);
        auto values = PackedList<int>(row.CapacityIncreaseValue);
        if (!levels || !values || levels->size() != values->size() || !StrictlyAscending(*levels))
            c.Problem<ConfigVehicleUpgrade>(i,
                                            "CapacityLevelIncrease '{}' and CapacityIncreaseValue '{}' must be as "
                                            "many whole numbers, levels rising",
                                            row.CapacityLevelIncrease, row.CapacityIncreaseValue);
        // MaxLevel is checked for Upgradable rows alone; a row of another type may hold 0 here.
        if (row.VehicleType == VehicleType::Upgradable && row.MaxLevel < 1)
            c.Problem<ConfigVehicleUpgrade>(i, "an Upgradable vehicle needs a MaxLevel of 1 or more");
    }
}

// The check runs both ways: first each road row must point at a real vehicle and copy, then each
// copy must have a road row.
void CheckVehicleRoads(const Content& c) {
    const auto& paths = c.Rows<ConfigVehiclePath>();
    // Holds each vehicle and copy pair met in the table. The first loop uses it to spot duplicates
    // and the last loop to spot gaps, so it has to be filled completely before that loop starts.
    std::set<std::pair<std::string, int>> seen;
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto& row = paths[i];
        // insert reports false in its second member when the pair was already there, so the later
        // row gets the message and the first one stays clean.
        if (!seen.insert({row.Vehicle, row.Index}).second)
            c.Problem<ConfigVehiclePath>(i, "a second row for '{}' copy {}; the first is read", row.Vehicle, row.Index);
        if (row.OutputPathIndex.empty() || row.OutputPathFromDestinationStoreIndex.empty() ||
            row.InputPathToBeginStoreIndex.empty())
            c.Problem<ConfigVehiclePath>(i, "an empty road list");
        // An unknown vehicle has no row to count home points in, so the Index check below must not
        // run for it.
        if (!c.Refers<ConfigVehicle, ConfigVehiclePath>(i, "Vehicle", row.Vehicle)) continue;
        // Copies count from 0 and are bounded by the home points, not by MaxQuantity: three home
        // points allow Index 0, 1 and 2.
        if (row.Index < 0 || row.Index >= static_cast<int>(c.Find<ConfigVehicle>(row.Vehicle)->PointIndex.size()))
            c.Problem<ConfigVehiclePath>(i, "Index {} is no copy of '{}'", row.Index, row.Vehicle);
    }
    for (const auto& vehicle : c.Rows<ConfigVehicle>())
        for (int copy = 0; copy < static_cast<int>(vehicle.PointIndex.size()); ++copy)
            if (!seen.contains({vehicle.ID, copy}))
                c.SheetProblem<ConfigVehiclePath>("no roads for '{}' copy {}", vehicle.ID, copy);
}

// The stores that a carrier's chain row names: where it picks up, and every store it drops into, each once.
struct CarrierStores {
    // Counts the entries of the list as they stand; unlike Drops, repeats are not merged.
    size_t PickUps = 0;
    size_t Drops = 0;
};

// The first Vehicle row with this ID decides and later ones are not read. No value means that the
// vehicle has no chain row, which differs from a row that names no stores.
std::optional<CarrierStores> StoresOfCarrier(const Content& c, const std::string& vehicle) {
    for (const auto& row : c.Rows<ConfigProductionChain>()) {
        if (row.ObjectInProductionType != ObjectInProductionType::Vehicle || row.ObjectID != vehicle) continue;
        std::set<std::string> drops;
        // An entry counts only if it splits at ':' into exactly two pieces, the second being a
        // list of stores parted by '.'. Entries "a:S1.S2" and "b:S2.S3" give the set S1, S2, S3,
        // so Drops is 3 and not 4.
        for (const auto& entry : row.DestinationReferenceToObjectID)
            if (auto pieces = SplitDropEmpty(entry, ':'); pieces.size() == 2)
                for (auto& store : SplitDropEmpty(pieces[1], '.'))
                    drops.insert(std::move(store));
        return CarrierStores{row.ReferenceToObjectID.size(), drops.size()};
    }
    return std::nullopt;
}

// A carrier finds its road to and from a store by the store's drop order, so a list of roads by drop order holds one
// road for each store the carrier serves on that side; a road short sends the last store's vehicles down another
// store's road.
void CheckCarrierRoads(const Content& c) {
    const auto& paths = c.Rows<ConfigVehiclePath>();
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto& row = paths[i];
        auto stores = StoresOfCarrier(c, row.Vehicle);
        // A vehicle without a chain row has no store count to compare with, so its roads are left
        // to CheckVehicleRoads.
        if (!stores) continue;
        // The lambda captures i and row by reference, so it is valid only within this pass of the
        // loop. It reports lists that are too long as well as too short, and says nothing when the
        // chain row names no store on that side.
        auto count = [&](const char* column, const std::vector<int>& roads, size_t served, const char* side) {
            if (served > 0 && roads.size() != served)
                c.Problem<ConfigVehiclePath>(i, "{}: {} roads for the {} stores that '{}' {} in ConfigProductionChain",
                                             column, roads.size(), served, row.Vehicle, side);
        };
        // Both lists that concern the pick-up side are held to the same number, whatever Output
        // and Input suggest. A carrier with two pick-ups and three distinct drops needs 2, 2 and 3
        // roads in these calls.
        count("OutputPathIndex", row.OutputPathIndex, stores->PickUps, "picks up from");
        count("InputPathToBeginStoreIndex", row.InputPathToBeginStoreIndex, stores->PickUps, "picks up from");
        count("OutputPathFromDestinationStoreIndex", row.OutputPathFromDestinationStoreIndex, stores->Drops,
              "drops into");
    }
}

void CheckDecorVehicles(const Content& c) {
    const auto& decor = c.Rows<ConfigDecorVehicle>();
    // The set serves as both the list of allowed rows and the list of required ones, so an ID
    // added here must also get a row in ConfigDecorVehicle.
    const std::set<std::string> fixed{"VipWagon", "SpecialDeliveryTruck", "Sailboat", "WagonLoadGoodSeaport"};
    for (size_t i = 0; i < decor.size(); ++i) {
        if (!fixed.contains(decor[i].ID)) c.Problem<ConfigDecorVehicle>(i, "no code places '{}'", decor[i].ID);
        if (decor[i].PointIndex.empty()) c.Problem<ConfigDecorVehicle>(i, "PointIndex: no point");
    }
    for (const auto& id : fixed)
        if (!c.Find<ConfigDecorVehicle>(id)) c.SheetProblem<ConfigDecorVehicle>("no row '{}'", id);
}
} // namespace

// No check hands a result to another. Each reads the tables afresh, so a problem found by one does
// not keep the later ones from running.
void CheckVehicleRules(const Content& c) {
    CheckVehicleOrder(c);
    CheckVehicleRows(c);
    CheckVehicleCurves(c);
    CheckVehicleRoads(c);
    CheckCarrierRoads(c);
    CheckDecorVehicles(c);
}
