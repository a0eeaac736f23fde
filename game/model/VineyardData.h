#pragma once
// The vineyard plots of the current map: which are bought, the kind each grows, the trees unlocked with their levels
// and parts, and the planters' grow-group flags. Every owned plot has a wrapper with its kind, tree and tree buffs.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

class UserVineyard;

struct VineyardData {
    static constexpr int GrowGroups = 4;

    // Makes the wrapper of every plot bought.
    void Init();
    std::shared_ptr<UserVineyard> InsertOrUpdate(const std::string& id, std::string kind, int treeLevel);
    // Null for a plot not bought. A plot's tree level is that of the tree its current kind grows.
    std::shared_ptr<UserVineyard> GetVineYard(const std::string& id);
    const OrderedMap<std::string, std::shared_ptr<UserVineyard>>& Vineyards() const { return _vineyards; }

    // Forgets the map's plots and trees but not the grow groups; the caller raises.
    void Clear();

    bool IsOwned(const std::string& id) const;

    // Plots bought, in purchase order.
    std::vector<std::string> Owner;
    // Plot id -> the kind it grows.
    OrderedMap<std::string, std::string> KindOfVineyards;
    // Tree id -> level of an unlocked tree.
    OrderedMap<std::string, int> TreeOwned;
    // Tree id -> parts collected.
    OrderedMap<std::string, int> TreePartOwned;
    // Planting area -> whether each of its four grow groups has started.
    OrderedMap<int, std::vector<bool>> StartedGrowGroup;

private:
    OrderedMap<std::string, std::shared_ptr<UserVineyard>> _vineyards;
};
BOOST_DESCRIBE_STRUCT(VineyardData, (), (Owner, KindOfVineyards, TreeOwned, TreePartOwned, StartedGrowGroup))

} // namespace Quillon
