#pragma once
// The machines of the current map: which are built, with their upgrade and evolve levels, and which were ever built.
// Every machine asked about has a wrapper that computes its costs, income and process time.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

class UserMachineData;

// (upgrade level, evolve level), stored as {"Item1": upgrade, "Item2": evolve}.
using MachineLevel = std::pair<int, int>;

struct MachineData {
    // Makes the wrapper of every built machine, at its saved levels ((1, 1) when they are missing).
    void Init();
    // Sets the levels of the cached wrapper, or makes one.
    std::shared_ptr<UserMachineData> InsertOrUpdateNpcManager(const std::string& id, MachineLevel level);
    std::shared_ptr<UserMachineData> InsertOrUpdateNpcManager(const std::string& id);

    // Building. Each change pays through CoinManager first and raises MachineData only when the payment went through.
    bool CanBuild(const std::string& id) const;
    void Build(const std::string& id);
    // Builds for free; the caller has checked CanBuild.
    void Collect(const std::string& id);

    // Upgrading and evolving an owned machine.
    bool CanUprade(const std::string& id);
    void Upgrade(const std::string& id);
    bool CanUpgradeEvolve(const std::string& id);
    bool CanEvolve(const std::string& id);
    bool CanUpgradeEvolveOrEvolve(const std::string& id);
    // An evolve step between milestones, or the evolve at a milestone.
    void UpgradeEvolve(const std::string& id);
    void Evolve(const std::string& id);

    // Wrappers. GetOwnedMachine is null for a machine not built; GetMachine makes one at (1, 1) for it, to show its
    // costs.
    std::shared_ptr<UserMachineData> GetOwnedMachine(const std::string& id);
    std::shared_ptr<UserMachineData> GetMachine(const std::string& id);
    const OrderedMap<std::string, std::shared_ptr<UserMachineData>>& Machines() const { return _machines; }
    // (highest income, lowest income) among the built machines other than packing; the first of equals wins.
    std::pair<std::string, std::string> GetBestAndLeastMargin();

    // Forgets the map's machines but not Opened; the caller raises.
    void Clear();
    void CheatLevel(const std::string& id, int upgradeLevel, int evolveLevel);

    bool IsOwned(const std::string& id) const;
    MachineLevel SavedLevel(const std::string& id) const;

    // Built on the current map, in build order.
    std::vector<std::string> Owner;
    // Ever built; never emptied.
    std::vector<std::string> Opened;
    OrderedMap<std::string, MachineLevel> OwnerLevel;

private:
    // Sets both levels in the wrapper and in OwnerLevel.
    void SetLevel(const std::string& id, MachineLevel level);
    bool Pay(double cost) const;

    OrderedMap<std::string, std::shared_ptr<UserMachineData>> _machines;
};
BOOST_DESCRIBE_STRUCT(MachineData, (), (Owner, Opened, OwnerLevel))

} // namespace Quillon
