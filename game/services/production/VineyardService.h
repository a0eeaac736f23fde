#pragma once
// Everything about the vineyards and the trees they grow: buying a vineyard and giving it a kind, tree parts, unlocking
// and upgrading trees with parts and stars, the tree figures the workers use, the buffs trees give to machines and the
// planters' grow-group flags.
#include "framework/core/Lifetime.h"
#include "game/services/production/BuffManager.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Quillon {
class UserVineyard;
}

// Whether a tree step can be taken, and the parts and stars it takes (-1 each when there is no such step).
struct TreeStepCost {
    bool Can = false;
    int Parts = -1;
    int Stars = -1;
};

class VineyardService : public Quillon::Single<VineyardService> {
public:
    using Callback = std::function<void()>;

    // Vineyards
    // The wrapper of an owned vineyard (built on demand), null when not owned.
    std::shared_ptr<Quillon::UserVineyard> GetVineyard(const std::string& id);
    // Owns a vineyard for free with its default kind; quietly nothing when owned already.
    void Collect(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});
    // Pays CostUnlock, then collects; onError when it cannot be paid.
    void BuyVineyard(const std::string& id, const Callback& onComplete = {}, const Callback& onError = {});
    bool CanBuyVinyard(const std::string& id) const;
    // Vineyards unlock in table order: (whether the one before is owned, its id). An owned vineyard gives
    // (false, ""), the first row (true, "").
    std::pair<bool, std::string> IsUnlocked(const std::string& id) const;

    // Kinds and trees
    // Gives an owned vineyard the kind that grows an owned tree.
    void EquipTree(const std::string& id, std::string treeId);
    void ChangeKindOfVineyard(const std::string& id, const std::string& kindOfVineyardId);
    // Not saved here; the caller raises.
    void CollectTreePart(const std::string& idTree, int numPart);
    TreeStepCost CanUnlockTree(const std::string& treeId) const;
    void UnlockTree(const std::string& treeId);
    TreeStepCost CanUpgradeTree(const std::string& treeId) const;
    void UpgradeTree(const std::string& treeId);

    // Figures over every vineyard with a kind; 0 with none.
    double AvgIncomeOfTree() const;
    float AvgTreeHp() const;
    // The tree buffs the vineyards give to that target, in vineyard order.
    std::vector<BuffRecord> GetBuffFromKindOfTree(const std::string& idTarget);

    // Planters
    // id is the vineyard's place among the planter's begin stores; each has four grow groups.
    void MarkStartedVineyard(int id, int group, bool started);

    // The vineyard object on the map
    // (full sub-stores, all sub-stores).
    std::pair<int, int> GetMatureTreeInfo(const std::string& id) const;
    // Products whose growth has started.
    int GetSaplingTreeInfo(const std::string& id) const;

private:
    friend class Quillon::Single<VineyardService>;
    VineyardService() = default;

    TreeStepCost StepCost(const std::string& treeId, int level) const;
    void PayTreeStep(const std::string& treeId, int newLevel, const TreeStepCost& cost);
};
