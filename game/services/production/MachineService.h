#pragma once
// The one way machines are granted, built, upgraded and evolved, and what the rest of the game asks about them. The
// record does the paying and saving; the service adds what follows a success: tracking, callbacks, BuildCommand and
// the MapEvent the world reacts to.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigMachine.h"

#include <functional>
#include <memory>
#include <string>

namespace Quillon {
class UserMachineData;
}

class MachineService : public Quillon::Single<MachineService> {
public:
    using Callback = std::function<void()>;

    // Checks, without side effects
    // Not owned, has a row, and the balance reaches the row's Coin.
    bool CanBuild(const std::string& id) const;
    bool CanUpgrade(const std::string& id) const;
    // An evolve-track upgrade, or else an evolve at a milestone.
    bool CanUpgradeEvolveOrEvolve(const std::string& id) const;
    bool CanEvolve(const std::string& id) const;
    // The wrapper of an owned machine, null when not owned.
    std::shared_ptr<Quillon::UserMachineData> UserMachineData(const std::string& id) const;
    bool IsOwned(const std::string& id) const;
    // Built at any time, on any map.
    bool HasOwned(const std::string& id) const;
    // Its map has been played and its dependency is owned.
    bool CanUnlock(const std::string& id) const;
    // As CanUnlock, and the dependency has reached upgrade level 25.
    bool CanUnlockToDisplay(const std::string& id) const;
    // Products per minute of every owned machine of the kind.
    float TotalProductivityPerminMachine(MachineType machine) const;

    // Operations
    // A free grant (a map's start possessions); still only when CanBuild holds.
    void Collect(const std::string& id);
    // Quietly nothing when it cannot be built; onError is not called.
    void Build(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});
    void Upgrade(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});
    // An evolve-track upgrade, or an evolve at a milestone; not tracked.
    void UpgradeEvolve(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});
    void Evolve(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});

    // Signalled after each successful Build.
    Command<> BuildCommand;

private:
    friend class Quillon::Single<MachineService>;
    MachineService() = default;

    bool MapPlayed(const Quillon::ConfigMachineData& row) const;
};
