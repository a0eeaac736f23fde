// The vineyards, the kinds of vine and their trees, and the workers who plant and pick them.
#include "tools/check-content/Rules.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Quillon;

namespace {
// The tutorial pays for three pickers and the first planter.
constexpr double TutorialPickerCoins = 150;
constexpr double TutorialPlanterCoins = 10;

// Two parallel lists: costs[m] is the price of the worker numbered counts[m]. CheckHiring builds
// it only when both have the same length and are not empty, which is what makes indexing costs by
// a position in counts valid.
struct Hiring {
    std::vector<int> counts;
    std::vector<double> costs;
};

// The price of hiring the n-th worker; none when it cannot be hired.
std::optional<double> HirePrice(const Hiring& hiring, int n) {
    if (hiring.counts.empty()) return std::nullopt;
    // Workers below the first listed count are free. With counts 2, 3 and costs 50, 80, the first
    // worker costs 0, the third 80, and the fourth has no price.
    if (n < hiring.counts.front()) return 0.0;
    // The count is searched for rather than worked out from the first one, because a list with a
    // gap is reported but still reaches this function.
    for (size_t m = 0; m < hiring.counts.size(); ++m)
        if (hiring.counts[m] == n) return hiring.costs[m];
    return std::nullopt;
}

// Shared by the harvester and planter tables, whose rows must both have ID_NPC, Quantity and Cost.
// An empty result means that the two lists could not be paired; the other problems are reported
// and the pairs returned all the same.
template <class Table>
std::optional<Hiring> CheckHiring(const Content& c, size_t i) {
    const auto& row = c.template Rows<Table>()[i];
    c.template Refers<ConfigNPC, Table>(i, "ID_NPC", row.ID_NPC);
    // A missing worker is left to the Refers call above; the null test keeps this line from
    // dereferencing it.
    if (const auto* npc = c.Find<ConfigNPC>(row.ID_NPC); npc && npc->NPCType != NPCType::Common)
        c.template Problem<Table>(i, "the worker's ConfigNPC row is not Common");
    auto counts = PackedList<int>(row.Quantity);
    auto costs = PackedList<double>(row.Cost);
    if (!counts || !costs || counts->empty() || counts->size() != costs->size()) {
        c.template Problem<Table>(i, "Quantity '{}' and Cost '{}' must be as many numbers", row.Quantity, row.Cost);
        return std::nullopt;
    }
    // Each count must be exactly one more than the one before. For 1, 2, 4 the last fails because
    // 3 was due. A repeated or falling count fails in the same way, and the loop stops at the
    // first so that a row gets one such report.
    for (size_t m = 1; m < counts->size(); ++m)
        if ((*counts)[m] != (*counts)[m - 1] + 1) {
            c.template Problem<Table>(i, "Quantity '{}' skips a count", row.Quantity);
            break;
        }
    // The lists of a later row are still checked and returned, but the caller skips the tutorial
    // price test for it.
    if (i > 0) c.template Problem<Table>(i, "only the first row is shown on the worker tab");
    return Hiring{*counts, *costs};
}

void CheckVineyards(const Content& c) {
    const auto& vineyards = c.Rows<ConfigVineyard>();
    for (size_t i = 0; i < vineyards.size(); ++i)
        c.Refers<ConfigKindOfVineyard, ConfigVineyard>(i, "DefaultKindVineYard", vineyards[i].DefaultKindVineYard);
    for (const char* id : {"Vineyard_2", "Vineyard_3", "Vineyard_4", "Vineyard_5"})
        if (!c.Find<ConfigVineyard>(std::string_view(id))) c.SheetProblem<ConfigVineyard>("no row '{}'", id);

    const auto& kinds = c.Rows<ConfigKindOfVineyard>();
    if (kinds.empty()) c.SheetProblem<ConfigKindOfVineyard>("no kind of vineyard");
    for (size_t i = 0; i < kinds.size(); ++i)
        c.Refers<ConfigTree, ConfigKindOfVineyard>(i, "TreeId", kinds[i].TreeId);
}

void CheckTrees(const Content& c) {
    const auto& kinds = c.Rows<ConfigKindOfVineyard>();
    const auto& trees = c.Rows<ConfigTree>();
    const auto& prices = c.Rows<ConfigTreeUpgrade>();
    for (size_t i = 0; i < trees.size(); ++i) {
        const auto& tree = trees[i];
        // Exactly 20 is refused. Written as a negated comparison, the test would also report a
        // NaN, which a plain "20 or less" would let through.
        if (!(tree.GrowTime > 20)) c.Problem<ConfigTree>(i, "GrowTime {} is not above 20 s", tree.GrowTime);
        if (tree.HP < 1) c.Problem<ConfigTree>(i, "HP {} is below 1", tree.HP);
        for (const auto& id : tree.BuffTarget)
            c.Refers<ConfigMachine, ConfigTree>(i, "BuffTarget", id);
        if (std::none_of(prices.begin(), prices.end(), [&](const auto& p) { return p.Rarity == tree.Rarity; }))
            c.Problem<ConfigTree>(i, "no ConfigTreeUpgrade rows for rarity {}", EnumName(tree.Rarity));
        // Looks the other way from CheckVineyards: there each kind must name a real tree, here
        // each tree must be named by some kind.
        if (std::none_of(kinds.begin(), kinds.end(), [&](const auto& k) { return k.TreeId == tree.ID_TREE; }))
            c.Problem<ConfigTree>(i, "no kind of vineyard grows it");
    }
    // Remembers the last level met for each rarity, so rows of different rarities may be
    // interleaved as long as each rarity's own levels rise by one.
    std::map<Rarity, int> levels;
    for (size_t i = 0; i < prices.size(); ++i) {
        // A rarity met for the first time starts at 0, so its first row has to be Level 1.
        int& last = levels[prices[i].Rarity];
        if (prices[i].Level != last + 1)
            c.Problem<ConfigTreeUpgrade>(i, "Level {} after {} for rarity {}", prices[i].Level, last,
                                         EnumName(prices[i].Rarity));
        // The level is taken over even when it was wrong, so one gap gives one report: for 1, 2,
        // 4, 5 only the 4 is named.
        last = prices[i].Level;
    }
    const auto& stats = c.Rows<ConfigTreeUpgradeStat>();
    std::set<std::pair<std::string, int>> seen;
    for (size_t i = 0; i < stats.size(); ++i) {
        c.Refers<ConfigTree, ConfigTreeUpgradeStat>(i, "TreeId", stats[i].TreeId);
        if (!seen.insert({stats[i].TreeId, stats[i].Level}).second)
            c.Problem<ConfigTreeUpgradeStat>(i, "a second row for '{}' level {}", stats[i].TreeId, stats[i].Level);
    }
}

void CheckWorkers(const Content& c) {
    const auto& npcs = c.Rows<ConfigNPC>();
    for (const char* id : {"SeaportWorker", "VipInvestor", "Vintager", "Vinedresser"})
        if (!c.Find<ConfigNPC>(std::string_view(id))) c.SheetProblem<ConfigNPC>("no row '{}'", id);
    for (size_t i = 0; i < npcs.size(); ++i) {
        const auto& npc = npcs[i];
        // The checks below concern only workers who are hired from the harvester or planter table;
        // rows of other types need neither a table entry nor a MaxLevel here.
        if (npc.NPCType != NPCType::Common) continue;
        if (!c.Find<ConfigHarvester>(npc.ID) && !c.Find<ConfigPlanter>(npc.ID))
            c.Problem<ConfigNPC>(i, "a Common worker in neither ConfigHarvester nor ConfigPlanter");
        if (npc.MaxLevel < 1) c.Problem<ConfigNPC>(i, "MaxLevel below 1");
    }
    const auto& upgradeStats = c.Rows<ConfigNPCUpgradeStat>();
    for (size_t i = 0; i < upgradeStats.size(); ++i)
        c.Refers<ConfigNPC, ConfigNPCUpgradeStat>(i, "ID_NPC", upgradeStats[i].ID_NPC);
}

// Both tables follow one pattern: every row goes through CheckHiring for its reports, but only the
// first row is held to what the tutorial pays.
void CheckHiringPrices(const Content& c) {
    const auto& harvesters = c.Rows<ConfigHarvester>();
    for (size_t i = 0; i < harvesters.size(); ++i) {
        const auto& row = harvesters[i];
        auto hiring = CheckHiring<ConfigHarvester>(c, i);
        if (c.Find<ConfigPlanter>(row.ID_NPC))
            c.Problem<ConfigHarvester>(i, "'{}' is in ConfigPlanter too, and is taken for a harvester", row.ID_NPC);
        // The negated form demands that all four are above 0 and would report a NaN as well.
        if (!(row.AtkBase > 0 && row.AtkMax > 0 && row.AspdBase > 0 && row.AspdMax > 0))
            c.Problem<ConfigHarvester>(i, "stroke damage and strokes per second must be above 0");
        // An empty hiring has already been reported by CheckHiring, and the price test below would
        // have nothing to dereference.
        if (i > 0 || !hiring) continue;
        // The tutorial pays for three pickers.
        double total = 0;
        // Adds up the first three prices: 0, 50 and 100 make 150, which just passes.
        for (int n = 1; n <= 3; ++n) {
            auto price = HirePrice(*hiring, n);
            // A picker who cannot be hired puts the total one coin over the limit, so a list that
            // ends at two pickers fails even if both are free.
            total = price ? total + *price : TutorialPickerCoins + 1;
        }
        if (total > TutorialPickerCoins)
            c.Problem<ConfigHarvester>(i, "three pickers must be had for {:.0f} coins or less", TutorialPickerCoins);
    }
    const auto& planters = c.Rows<ConfigPlanter>();
    for (size_t i = 0; i < planters.size(); ++i) {
        auto hiring = CheckHiring<ConfigPlanter>(c, i);
        if (i > 0 || !hiring) continue;
        auto price = HirePrice(*hiring, 1);
        // A missing price counts as too dear, and testing for it first keeps the dereference
        // valid.
        if (!price || *price > TutorialPlanterCoins)
            c.Problem<ConfigPlanter>(i, "the first planter must cost {:.0f} coins or less", TutorialPlanterCoins);
    }
    // With an empty table the loops above never run, so without these two lines it would pass
    // unnoticed.
    if (harvesters.empty()) c.SheetProblem<ConfigHarvester>("no harvester");
    if (planters.empty()) c.SheetProblem<ConfigPlanter>("no planter");
}
} // namespace

void CheckVineyardRules(const Content& c) {
    CheckVineyards(c);
    CheckTrees(c);
    CheckWorkers(c);
    CheckHiringPrices(c);
}
