/*
 * Pairs each placement number with a text name: the enum value is the table's key, and the row
 * under it carries the string.
 */
#pragma once
// The name each rewarded-ad placement is known by at the ad service and in the analytics events.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>

enum class RewardedAdsPlacement {
    None = 0,
    DoubleMoney = 1,
    DoubleSpeed = 2,
    ExtraLogs = 3,
    FlashSale = 4,
    VipInvestor = 5,
    DoubleOfflineReward = 6,
    InstantOrder = 7,
    DoubleOrderReward = 8,
    AcceptChestOrder = 9,
    RefreshPortOrder = 10,
    SkipPortOrderBuildTime = 11,
    FreeDailyChest = 12,
    SpecialDelivery = 13,
    DoubleVillageCoinIncome = 14,
    DoubleVillageCoinOffline = 15,
    SkipBuildSeaportTime = 16,
};
// Boost.Describe knows just the names listed here, so a placement added to the enum must be added
// here too, in the enum's own global namespace.
BOOST_DESCRIBE_ENUM(RewardedAdsPlacement, None, DoubleMoney, DoubleSpeed, ExtraLogs, FlashSale, VipInvestor,
                    DoubleOfflineReward, InstantOrder, DoubleOrderReward, AcceptChestOrder, RefreshPortOrder,
                    SkipPortOrderBuildTime, FreeDailyChest, SpecialDelivery, DoubleVillageCoinIncome,
                    DoubleVillageCoinOffline, SkipBuildSeaportTime)

namespace Quillon {

struct ConfigRewardedAdsData {
    // Starts as None (0), so a row whose ID is never set cannot pass for DoubleMoney (1).
    RewardedAdsPlacement ID{};
    std::string PlacementName;
};
BOOST_DESCRIBE_STRUCT(ConfigRewardedAdsData, (), (ID, PlacementName))
QUILLON_TABLE(ConfigRewardedAds, ConfigRewardedAdsData, Keys<&ConfigRewardedAdsData::ID>);

} // namespace Quillon
