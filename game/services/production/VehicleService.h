#pragma once
// The one way vehicles are granted, bought and upgraded. Quantity vehicles are bought one more at a time; upgradable
// vehicles are one vehicle whose level rises.
#include "framework/core/Lifetime.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quillon {
class UserVehicle;
}

class VehicleService : public Quillon::Single<VehicleService> {
public:
    using Callback = std::function<void()>;

    // A free vehicle (a map's start possessions, the seaport): one more of the id, level 1 when it had none.
    void Collect(const std::string& id);

    // Whether one more can be bought, with the id's wrapper.
    std::pair<bool, std::shared_ptr<Quillon::UserVehicle>> CanBuy(const std::string& id);
    // A quantity vehicle's level is the number owned.
    void Buy(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});

    // Only a vehicle the player owns, upgradable, below its top level and affordable.
    bool CanUpgrade(const std::string& id);
    bool Upgrade(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});

    // The wrapper, made when missing.
    std::shared_ptr<Quillon::UserVehicle> GetInfo(const std::string& id);
    int NumVerhicle(const std::string& id) const;

private:
    friend class Quillon::Single<VehicleService>;
    VehicleService() = default;
};
