#pragma once
// Turns reward records into currencies, chests, cards and tokens. Each grant is saved and tracked as an earning at
// once; what was granted is merged into one result line per kind, which the reward screens show, and the fly-in plays
// on the overlay. It also rolls what a chest holds.
#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "framework/core/Lifetime.h"
#include "game/common/RewardData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillon {
struct ConfigChestData;
}

class RewardService : public Quillon::Single<RewardService> {
public:
    // Granting. The anchor, when given and alive, is where the fly-in starts; else it starts from the overlay itself.
    std::vector<RewardResultData> Collect(const std::vector<RewardData>& rewards, const Ref<Node>& fxAnchor,
                                          bool playFX);
    // Order and port-order rewards, each paid when a uniform draw in [0, 1] is at most its Chance, with the fly-in.
    // The first chest among them is opened at once and shown; its contents are not in the result.
    std::vector<RewardResultData> Collect(const std::vector<RewardOrderData>& rewards, const Ref<Node>& fxAnchor = {});
    void CollectReward(std::vector<RewardResultData>& result, RewardType rewardType, double value,
                       const std::string& id, const Ref<Node>& fxAnchor, bool playFX);

    // Chests. Rolls and grants the contents of one chest of that id; the count held is the chest service's. Empty for
    // an id without a row.
    std::vector<RewardResultData> OpenChest(const std::string& id);
    // Stars, times the BizMiner total when a sales manager has set one.
    double GetStarBuff(double baseStar) const;
    // The managers of the ids whose cards may drop now, or the table's first manager when none may.
    static std::vector<std::string> ManagerCandidates(const std::vector<std::string>& ids);

    // The overlay.
    void PlayFX_BuyItem(const std::string& info);
    void LogResult(const std::vector<RewardResultData>& result) const;

private:
    friend class Quillon::Single<RewardService>;
    RewardService() = default;

    void GrantSeaportStock(RewardType type, int amount);
    void GrantManagerCard(std::vector<RewardResultData>& result, const std::string& managerId, int amount);
    void GrantPortOrderCard(std::vector<RewardResultData>& result, const std::string& portOrderId);
    void GrantRandomManagerCards(std::vector<RewardResultData>& result, std::string_view rarityName, double value);
    // The card amounts of one combination of the row, one per kind of card; none when the row admits none.
    std::vector<int> RollCardAmounts(const Quillon::ConfigChestData& row) const;
    void RollManagerCards(std::vector<RewardResultData>& result, const Quillon::ConfigChestData& row,
                          const std::vector<int>& amounts);
    void RollPortOrderCards(std::vector<RewardResultData>& result, const std::vector<int>& amounts);
    void FillRemainingSlots(std::vector<RewardResultData>& result, const Quillon::ConfigChestData& row, int slots);
};
