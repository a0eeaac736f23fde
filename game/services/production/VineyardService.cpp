/*
 * Manages the plots, the kind of vineyard on each, and the trees with their levels and parts, all
 * in the record behind UserData::VineyardData. A plot leads to a kind through KindOfVineyards, and
 * the kind's row names its tree; a tree's level is kept once in TreeOwned, not per plot. A paid
 * purchase ends in Collect, which does the actual granting. Unlocking and upgrading a tree share
 * StepCost for the price and PayTreeStep for the payment. How far trees have grown is asked of the
 * world through WorldPort.
 */
#include "game/services/production/VineyardService.h"

#include "game/common/DebugLog.h"
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"
#include "game/model/UserVineyard.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TrackingManager.h"

#include <algorithm>

using namespace Quillon;

namespace {
VineyardData& Vineyards() { return *UserData::VineyardData.Value(); }

void Call(const VineyardService::Callback& callback) {
    if (!callback) return;
    // The copy outlives any change the callback makes to the function object it came from.
    auto copy = callback;
    copy();
}

void Post(MapEvent::MapEventType type, const std::string& id) { WorldPort::Events().HandleEvent(MapEvent(type, id)); }

const ConfigKindOfVineyardData* KindRow(const std::string& kindId) {
    const auto& kinds = ConfigKindOfVineyard::Instance().Index();
    auto row = kinds.find(kindId);
    return row == kinds.end() ? nullptr : &row->second;
}

const ConfigTreeData* TreeRow(const std::string& treeId) {
    const auto& trees = ConfigTree::Instance().Index();
    auto row = trees.find(treeId);
    return row == trees.end() ? nullptr : &row->second;
}

// The level of an owned tree, which a tree put on a plot for the first time starts at.
int OwnTree(const std::string& treeId) {
    // Reading can also write: a tree not yet owned is entered at level 1, with no parts or stars
    // taken. A tree at level 4 stays at 4.
    auto& trees = Vineyards().TreeOwned;
    if (!trees.contains(treeId)) trees.insert_or_assign(treeId, 1);
    return trees.at(treeId);
}

// Looks up without inserting, so asking about an unknown id leaves no entry behind. That matters
// for parts, where the presence of an entry is itself tested.
int CountOf(const OrderedMap<std::string, int>& counts, const std::string& id) {
    auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
}
} // namespace

std::shared_ptr<UserVineyard> VineyardService::GetVineyard(const std::string& id) {
    return Vineyards().GetVineYard(id);
}

void VineyardService::Collect(const std::string& id, const Callback& onComplete, const Callback& /*onError*/) {
    if (Vineyards().IsOwned(id)) return;
    const auto& plots = ConfigVineyard::Instance().Index();
    auto plot = plots.find(id);
    // An unknown plot and a plot whose default kind has no row both end as null, and one check
    // below handles them.
    const ConfigKindOfVineyardData* kind = plot == plots.end() ? nullptr : KindRow(plot->second.DefaultKindVineYard);
    if (!kind) {
        DebugLog::LogWarning("Vineyard without a row or a default kind: " + id);
        return;
    }
    const std::string kindId = kind->ID;
    // Owner, kind and wrapper are all written before Raise, so a listener finds the new plot
    // complete.
    Vineyards().Owner.push_back(id);
    Vineyards().KindOfVineyards.insert_or_assign(id, kindId);
    Vineyards().InsertOrUpdate(id, kindId, OwnTree(kind->TreeId));
    UserData::VineyardData.Raise();
    Call(onComplete);
    Post(MapEvent::MapEventType::BuyVineyard, id);
    TrackingManager::Instance().Track_PurchaseForest(TrackingPlacement::Main, id);
}

void VineyardService::BuyVineyard(const std::string& id, const Callback& onComplete, const Callback& onError) {
    if (Vineyards().IsOwned(id)) return;
    const auto& plots = ConfigVineyard::Instance().Index();
    auto plot = plots.find(id);
    if (plot == plots.end()) {
        Call(onError);
        return;
    }
    const double cost = plot->second.CostUnlock;
    auto& coins = CoinManager::Instance();
    // A plot with a cost of 0 or less skips the coins altogether. Otherwise UseIncome is called
    // only when the balance covers the cost, and the plot is granted only if it succeeds.
    if (cost <= 0 || (cost <= coins.TotalCoin() && coins.UseIncome(cost))) {
        Collect(id, onComplete, onError);
        return;
    }
    Call(onError);
}

bool VineyardService::CanBuyVinyard(const std::string& id) const {
    // IsUnlocked also answers true for an id that is not in the table; the lookup below turns such
    // an id down.
    if (Vineyards().IsOwned(id) || !IsUnlocked(id).first) return false;
    const auto& plots = ConfigVineyard::Instance().Index();
    auto plot = plots.find(id);
    return plot != plots.end() && plot->second.CostUnlock <= CoinManager::Instance().TotalCoin();
}

// Tells whether the plot is open for purchase, so an owned plot gives false. Plots open in table
// order, each one once the plot before it is owned.
std::pair<bool, std::string> VineyardService::IsUnlocked(const std::string& id) const {
    if (Vineyards().IsOwned(id)) return {false, ""};
    const auto& rows = ConfigVineyard::Instance().dataArray();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const ConfigVineyardData& r) { return r.ID == id; });
    // The first plot has none before it and is open from the start; an unknown id gets the same
    // answer.
    if (row == rows.begin() || row == rows.end()) return {true, ""};
    std::string previous = std::prev(row)->ID;
    // With rows p1, p2 and p3 and only p1 owned, p3 gives (false, "p2"), naming the plot that has
    // to come first.
    return {Vineyards().IsOwned(previous), previous};
}

// Turns the tree into the first kind in table order that grows it, then sets that kind on the
// plot. The tree must be owned already, so OwnTree only reads the level here.
void VineyardService::EquipTree(const std::string& id, std::string treeId) {
    if (!Vineyards().TreeOwned.contains(treeId)) return;
    const auto& kinds = ConfigKindOfVineyard::Instance().dataArray();
    auto kind = std::find_if(kinds.begin(), kinds.end(),
                             [&](const ConfigKindOfVineyardData& row) { return row.TreeId == treeId; });
    if (kind == kinds.end() || !Vineyards().IsOwned(id)) return;
    const std::string kindId = kind->ID;
    Vineyards().KindOfVineyards.insert_or_assign(id, kindId);
    Vineyards().InsertOrUpdate(id, kindId, OwnTree(kind->TreeId));
    UserData::VineyardData.Raise();
    Post(MapEvent::MapEventType::ChangeKindVineyard, id);
}

// Needs an owned plot but, unlike EquipTree, no owned tree: OwnTree enters a new one at level 1.
void VineyardService::ChangeKindOfVineyard(const std::string& id, const std::string& kindOfVineyardId) {
    if (!Vineyards().IsOwned(id)) return;
    const ConfigKindOfVineyardData* kind = KindRow(kindOfVineyardId);
    if (!kind) return;
    const std::string treeId = kind->TreeId;
    Vineyards().KindOfVineyards.insert_or_assign(id, kindOfVineyardId);
    Vineyards().InsertOrUpdate(id, kindOfVineyardId, OwnTree(treeId));
    UserData::VineyardData.Raise();
    Post(MapEvent::MapEventType::ChangeKindVineyard, id);
}

void VineyardService::CollectTreePart(const std::string& idTree, int numPart) {
    auto& parts = Vineyards().TreePartOwned;
    // The first parts of a tree create its entry, without which CanUnlockTree and CanUpgradeTree
    // give no price.
    parts.insert_or_assign(idTree, CountOf(parts, idTree) + numPart);
}

// The level is the one to be reached, not the present one. The price depends on the tree's rarity,
// so trees of equal rarity pay the same for the same level.
TreeStepCost VineyardService::StepCost(const std::string& treeId, int level) const {
    const ConfigTreeData* tree = TreeRow(treeId);
    if (!tree) return {};
    ConfigTreeUpgradeData step;
    for (const auto& row : ConfigTreeUpgrade::Instance().dataArray()) {
        if (row.Rarity == tree->Rarity && row.Level == level) {
            step = row;
            break;
        }
    }
    const bool can = CountOf(Vineyards().TreePartOwned, treeId) >= step.PartNeed && UserData::Star.Value() >= step.Star;
    // The price is returned even when it cannot be met: a step of 10 parts and 50 stars, with 10
    // parts and 49 stars in hand, gives (false, 10, 50).
    return {can, step.PartNeed, step.Star};
}

TreeStepCost VineyardService::CanUnlockTree(const std::string& treeId) const {
    const auto& data = Vineyards();
    // A tree qualifies when it has a row, is not owned and has an entry for parts; whether the
    // parts are enough is left to StepCost.
    if (!TreeRow(treeId) || data.TreeOwned.contains(treeId) || !data.TreePartOwned.contains(treeId)) return {};
    return StepCost(treeId, 1);
}

void VineyardService::UnlockTree(const std::string& treeId) {
    // The price is worked out again at the moment of payment, so an earlier answer shown to the
    // player is not relied on.
    const TreeStepCost cost = CanUnlockTree(treeId);
    if (cost.Can) PayTreeStep(treeId, 1, cost);
}

TreeStepCost VineyardService::CanUpgradeTree(const std::string& treeId) const {
    const ConfigTreeData* tree = TreeRow(treeId);
    const auto& data = Vineyards();
    if (!tree || !data.TreeOwned.contains(treeId) || !data.TreePartOwned.contains(treeId)) return {};
    // The top level is the highest one listed for the tree's rarity. With levels 1 to 5, a tree at
    // 4 gets the price of 5, and a tree at 5 gets none.
    int maxLevel = 0;
    for (const auto& row : ConfigTreeUpgrade::Instance().dataArray())
        if (row.Rarity == tree->Rarity) maxLevel = std::max(maxLevel, row.Level);
    const int level = data.TreeOwned.at(treeId);
    if (level >= maxLevel) return {};
    return StepCost(treeId, level + 1);
}

void VineyardService::UpgradeTree(const std::string& treeId) {
    const TreeStepCost cost = CanUpgradeTree(treeId);
    if (cost.Can) PayTreeStep(treeId, Vineyards().TreeOwned.at(treeId) + 1, cost);
}

// Checks nothing itself, so the cost must come from a check made just before, as in UnlockTree and
// UpgradeTree.
void VineyardService::PayTreeStep(const std::string& treeId, int newLevel, const TreeStepCost& cost) {
    auto& data = Vineyards();
    data.TreeOwned.insert_or_assign(treeId, newLevel);
    // With 12 parts and a cost of 10, 2 remain. The entry stays even at 0, so CanUpgradeTree can
    // still quote the next step.
    data.TreePartOwned.insert_or_assign(treeId, CountOf(data.TreePartOwned, treeId) - cost.Parts);
    UserData::Star.Set(UserData::Star.Value() - cost.Stars);
    // Both records are raised only after level, parts and stars are written, so a listener to
    // either finds the step fully paid.
    UserData::VineyardData.Raise();
    UserData::Star.Raise();
}

// Averages over plots rather than trees, so a tree on two plots counts twice. It uses the base
// income, whatever the tree's level.
double VineyardService::AvgIncomeOfTree() const {
    const auto& kinds = Vineyards().KindOfVineyards;
    if (kinds.empty()) return 0;
    double sum = 0;
    for (const auto& [plot, kindId] : kinds)
        if (const auto* kind = KindRow(kindId))
            if (const auto* tree = TreeRow(kind->TreeId)) sum += tree->IncomeBase;
    // A plot whose kind or tree has no row adds nothing but still counts in the divisor: 100, 200
    // and one unresolved plot give 100.
    return sum / static_cast<double>(kinds.size());
}

float VineyardService::AvgTreeHp() const {
    const auto& kinds = Vineyards().KindOfVineyards;
    // Without plots the answer is 0, which also avoids dividing by zero. Unresolved plots weigh on
    // this average as they do on the income.
    if (kinds.empty()) return 0;
    float sum = 0;
    for (const auto& [plot, kindId] : kinds)
        if (const auto* kind = KindRow(kindId))
            if (const auto* tree = TreeRow(kind->TreeId)) sum += static_cast<float>(tree->HP);
    return sum / static_cast<float>(kinds.size());
}

// Gathers the buffs aimed at one target, at most one per plot. Records are not merged, so two
// plots with a buff for the target give two.
std::vector<BuffRecord> VineyardService::GetBuffFromKindOfTree(const std::string& idTarget) {
    std::vector<BuffRecord> buffs;
    const auto& wrappers = Vineyards().Vineyards();
    for (const auto& [plot, kindId] : Vineyards().KindOfVineyards) {
        auto wrapper = wrappers.find(plot);
        if (wrapper == wrappers.end() || !wrapper->second) continue;
        const auto& current = wrapper->second->CurrentBuff();
        if (auto buff = current.find(idTarget); buff != current.end()) buffs.push_back(buff->second);
    }
    return buffs;
}

void VineyardService::MarkStartedVineyard(int id, int group, bool started) {
    // The group is an index into the flags, so only 0 to GrowGroups - 1 may pass.
    if (group < 0 || group >= VineyardData::GrowGroups) return;
    auto& groups = Vineyards().StartedGrowGroup;
    auto flags = groups.find(id);
    if (flags == groups.end()) {
        // The first mark for an id creates all its flags as false, then sets the asked one below.
        // This path always raises the record, even when started is false.
        flags = groups.insert_or_assign(id, std::vector<bool>(VineyardData::GrowGroups, false)).first;
    } else if (flags->second[group] == started) {
        // A flag that already has the asked value ends here, so repeated marks raise nothing.
        return;
    }
    flags->second[group] = started;
    UserData::VineyardData.Raise();
}

// Maturity is read from the world on each call, not from the vineyard record, so WorldPort must be
// able to answer by then.
std::pair<int, int> VineyardService::GetMatureTreeInfo(const std::string& id) const {
    return WorldPort::Get().MatureTreeInfo(id);
}

int VineyardService::GetSaplingTreeInfo(const std::string& id) const { return WorldPort::Get().SaplingTreeInfo(id); }
