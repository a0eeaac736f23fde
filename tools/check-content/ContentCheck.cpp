/*
 * Runs the whole check over one report. Building Content reads the sheets and adds the reading
 * problems, so it comes before the rules, which look up its rows and add their own. The problems
 * are then copied out and sorted.
 */
#include "tools/check-content/ContentCheck.h"

#include "tools/check-content/Content.h"
#include "tools/check-content/MapPoints.h"
#include "tools/check-content/Rules.h"

#include <algorithm>
#include <tuple>

std::string ContentProblem::Text() const {
    if (Line > 0) return fmt::format("{}:{}: {}", Sheet, Line, Reason);
    return fmt::format("{}: {}", Sheet, Reason);
}

std::vector<ContentProblem> CheckContent(const ContentOptions& options) {
    ContentReport report;
    const Content content(options.Assets, report);
    CheckMapRules(content);
    CheckMachineRules(content);
    CheckChainRules(content);
    CheckVehicleRules(content);
    CheckVineyardRules(content);
    CheckTutorialRules(content);
    CheckMissionRules(content);
    CheckBattlePassRules(content);
    CheckSpecialDeliveryRules(content);
    CheckChestRules(content);
    CheckManagerRules(content);
    CheckSeaportRules(content);
    CheckOrderRules(content);
    CheckPointsApart(content);
    if (options.MapPoints) CheckMapPoints(content, *options.MapPoints);
    CheckNamedAssets(content, options.AssetFamilies);

    // A file's problems together, in line order.
    auto problems = report.Problems();
    std::stable_sort(problems.begin(), problems.end(), [](const ContentProblem& a, const ContentProblem& b) {
        return std::tie(a.Sheet, a.Line) < std::tie(b.Sheet, b.Line);
    });
    return problems;
}
