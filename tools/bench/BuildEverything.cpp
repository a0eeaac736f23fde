/*
 * Buys out the current map through the game's own services, and reads the process's memory and
 * processor time from the system. Purchases go in rounds: currency is granted, each kind of
 * purchase is tried as often as its service allows, then frames run so that the world catches up.
 * The rounds end early once one of them buys nothing. Managers stand apart, unlocked before the
 * first round and upgraded after the last.
 */
#include "tools/bench/Bench.h"

#include "tools/playtest/Playtest.h"

#include "game/data/ConfigMachine.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/platform/cheats/CheatManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/world/map/Map.h"

#include <fstream>
#include <sys/resource.h>
#include <sys/time.h>

namespace {
// Rounds of purchases: each can open the next (a machine needs the one before it).
constexpr int Rounds = 12;
// The most of one purchase or upgrade in a round; the tables' limits come well before.
constexpr int Repeats = 120;

// Asks `can` again before each `act`, since a purchase may change the answer, and tells whether
// anything was done. The cap ends the loop even if `can` stays true.
template <class Can, class Do>
bool Repeat(Can can, Do act) {
    bool any = false;
    for (int i = 0; i < Repeats && can(); ++i) {
        act();
        any = true;
    }
    return any;
}

bool BuyMachines() {
    MachineService& machines = MachineService::Instance();
    bool any = false;
    for (const auto& row : Quillon::ConfigMachine::Instance().dataArray()) {
        const std::string& id = row.ID;
        if (machines.CanUnlock(id) && !machines.IsOwned(id)) {
            // Unlocking goes through the map and comes before CanBuild is asked; without a map
            // this step is skipped and CanBuild decides alone.
            if (Map* map = Map::Instance()) map->UnlockMachine(row);
            if (machines.CanBuild(id)) {
                machines.Build(id);
                any = true;
            }
        }
        if (!machines.IsOwned(id)) continue;
        // The |= operator evaluates its right side even when `any` is already true; a
        // short-circuiting || would skip the upgrades after the first success.
        any |= Repeat([&] { return machines.CanUpgrade(id); }, [&] { machines.Upgrade(id); });
        any |= Repeat([&] { return machines.CanUpgradeEvolveOrEvolve(id); }, [&] { machines.UpgradeEvolve(id); });
    }
    return any;
}

bool BuyVehicles() {
    VehicleService& vehicles = VehicleService::Instance();
    bool any = false;
    for (const auto& row : Quillon::ConfigVehicle::Instance().dataArray()) {
        const std::string& id = row.ID;
        any |= Repeat([&] { return vehicles.CanBuy(id).first; }, [&] { vehicles.Buy(id); });
        any |= Repeat([&] { return vehicles.CanUpgrade(id); }, [&] { vehicles.Upgrade(id); });
    }
    return any;
}

bool BuyVineyards() {
    VineyardService& vineyards = VineyardService::Instance();
    bool any = false;
    for (const auto& row : Quillon::ConfigVineyard::Instance().dataArray())
        if (vineyards.CanBuyVinyard(row.ID)) {
            vineyards.BuyVineyard(row.ID);
            any = true;
        }
    return any;
}

bool HireWorkers() {
    NPCOfVineyardService& workers = NPCOfVineyardService::Instance();
    bool any = false;
    for (const std::string id : {"Vintager", "Vinedresser"}) {
        any |= Repeat([&] { return workers.CanHire(id).first; }, [&] { workers.Hire(id); });
        any |= Repeat([&] { return workers.CanUpgrade(id); }, [&] { workers.Upgrade(id); });
    }
    return any;
}
} // namespace

void BuildEverything(Playtest& playtest) {
    CheatManager::UnlockAllManager();
    for (int round = 0; round < Rounds; ++round) {
        CheatManager::AddIncome();
        CheatManager::AddCurrencies(CheatManager::HugeCurrency);
        bool any = BuyMachines();
        any |= BuyVehicles();
        any |= BuyVineyards();
        any |= HireWorkers();
        // The world builds what was bought over its next frames.
        playtest.RunFor(2);
        // Tested after the frames have run, so the last round gets its time in the world too.
        if (!any) break;
    }
    CheatManager::UpgradeAllManager();
    playtest.RunFor(2);
}

// Reads the status file word by word up to the label; the number after it is in units of 1024
// bytes, so 204800 gives 200. Returns 0 when the file or the label is not there.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    return 0;
}

// Adds the time spent in user code and in the kernel, over all threads of the process; children
// are not counted.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
