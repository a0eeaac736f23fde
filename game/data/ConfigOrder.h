#pragma once
// The bands that size random customer orders by the stock of a product and how fast the player's machines make it,
// and that set their rewards. Rows rise by the quantity they ask for.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <vector>

// Only an order of a band other than Small can carry a chest.
enum class OrderSizeType { Small = 0, Medium = 1, Large = 2 };
BOOST_DESCRIBE_ENUM(OrderSizeType, Small, Medium, Large)

namespace Quillon {

// Ranges are [low, high]. The quantity range used depends on the productivity p (products a minute): the per-p range
// for p up to LowProductivityThreshold, the large range above it, the zero range for p = 0.
struct ConfigOrderData {
    int ID = 0;
    OrderSizeType OrderSize{};
    std::vector<int> RequireRange;
    std::vector<float> RewardCoinCoefficientRange;
    int RewardBizPoint = 0;
    int MinRequire = 0;
    // The high end is not reached.
    std::vector<int> RequireFoodRange;
    std::vector<int> RequireWaterRange;
    int LowProductivityThreshold = 0;
    std::vector<int> SmallAndEqualLowProductivityThreshold;
    std::vector<int> LargeLowProductivityThreshold;
    std::vector<int> ProductivityThresholdIsZero;
};
BOOST_DESCRIBE_STRUCT(ConfigOrderData, (),
                      (ID, OrderSize, RequireRange, RewardCoinCoefficientRange, RewardBizPoint, MinRequire,
                       RequireFoodRange, RequireWaterRange, LowProductivityThreshold,
                       SmallAndEqualLowProductivityThreshold, LargeLowProductivityThreshold,
                       ProductivityThresholdIsZero))
QUILLON_TABLE(ConfigOrder, ConfigOrderData, Keys<&ConfigOrderData::ID>);

} // namespace Quillon
