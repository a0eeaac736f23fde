#pragma once
// The vineyard workers of the current map: how many of each worker id are hired, and the level they share. Every
// worker id asked about has a wrapper with its costs, income and cycle time.
#include "engine/base/OrderedMap.h"
#include "game/model/WrapperCache.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <utility>

namespace Quillon {

class UserNPCOfVineYard;

struct NPCOfVineyardData {
    // Makes the wrapper of every hired worker id, at its saved level (1 when missing).
    void Init();
    std::shared_ptr<UserNPCOfVineYard> InsertOrUpdateNpcManager(const std::string& id, int level);
    // The cached wrapper, or a new one at level 1.
    std::shared_ptr<UserNPCOfVineYard> InsertOrUpdateNpcManager(const std::string& id);
    std::shared_ptr<UserNPCOfVineYard> GetNpc(const std::string& id);
    std::shared_ptr<UserNPCOfVineYard> GetOwnedNpc(const std::string& id);

    // Hiring the next worker: (allowed, price; 0 for a free one).
    std::pair<bool, double> CanHire(const std::string& id);
    bool Hire(const std::string& id);
    // A free worker, for an id not hired yet.
    void Collect(const std::string& id);

    bool CanUprade(const std::string& id);
    void Upgrade(const std::string& id);

    // Forgets the map's workers; the caller raises.
    void Clear();

    int Hired(const std::string& id) const;

    // Worker id -> workers hired.
    OrderedMap<std::string, int> Owner;
    // Worker id -> the level all its workers share; 1 from the first worker on.
    OrderedMap<std::string, int> Level;

private:
    WrapperCache<UserNPCOfVineYard> _npcs;
};
BOOST_DESCRIBE_STRUCT(NPCOfVineyardData, (), (Owner, Level))

} // namespace Quillon
