#pragma once
// The one way vineyard workers, planters and harvesters, are granted, hired and upgraded.
#include "framework/core/Lifetime.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quillon {
class UserNPCOfVineYard;
}

class NPCOfVineyardService : public Quillon::Single<NPCOfVineyardService> {
public:
    using Callback = std::function<void()>;

    // The free first worker of an id (a map's start possessions); nothing when the id is hired already.
    void Collect(const std::string& id);

    // Reading
    int Number(const std::string& id) const;
    int Level(const std::string& id) const;
    // The wrapper, made when missing.
    std::shared_ptr<Quillon::UserNPCOfVineYard> GetInfo(const std::string& id);
    // The wrapper of a hired id, null otherwise.
    std::shared_ptr<Quillon::UserNPCOfVineYard> GetOwnedInfo(const std::string& id);

    // Hiring and training
    // Whether one more can be hired, and what it costs (0 below the first hire milestone).
    std::pair<bool, double> CanHire(const std::string& id);
    void Hire(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});
    bool CanUpgrade(const std::string& id);
    // Untracked, with no event: the worker tab redraws from the record.
    void Upgrade(const std::string& id);

private:
    friend class Quillon::Single<NPCOfVineyardService>;
    NPCOfVineyardService() = default;
};
