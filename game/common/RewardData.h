#pragma once
// The records in which every reward of the game travels: order and port-order rewards (saved with their orders),
// chest contents, mission, battle-pass and special-delivery rewards, and the lines of a grant's result.
#include <boost/describe.hpp>

#include <string>

enum class RewardType {
    Coin = 0,
    Star = 1,
    Gem = 2,
    Gold = 3,
    Food = 4,
    Water = 5,
    Exp = 6,
    Chest = 7,
    PortOrder = 8,
    ManagerCard = 9,
    BattlePassExp = 10,
    PortOrderPiece = 11,
    TimeTravelToken = 12,
    ComboFoodAndWater = 13,
    RandomManagerCard = 14,
};
BOOST_DESCRIBE_ENUM(RewardType, Coin, Star, Gem, Gold, Food, Water, Exp, Chest, PortOrder, ManagerCard, BattlePassExp,
                    PortOrderPiece, TimeTravelToken, ComboFoodAndWater, RandomManagerCard)

struct RewardData {
    ::RewardType RewardType = ::RewardType::Coin;
    double Value = 0;
    // The chest, manager, port-order card or time-travel token granted; the rarity name of a random manager card.
    std::string ID;
    // The piece index of a port-order piece, as decimal text.
    std::string SubID;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (RewardType, Value, ID, SubID))

// A reward of an order or a port order. Passed on as a plain RewardData it keeps only the base fields.
struct RewardOrderData : RewardData {
    // Already applied to Value; the reward cells show a badge when it is above 1.
    float Multiple = 1;
    // From 0 to 1: the reward is paid unless a uniform draw in [0, 1] comes out above it.
    float Chance = 1;
};
BOOST_DESCRIBE_STRUCT(RewardOrderData, (RewardData), (Multiple, Chance))

// One line of a grant's result; grants of the same kind are merged into one line.
struct RewardResultData : RewardData {};
BOOST_DESCRIBE_STRUCT(RewardResultData, (RewardData), ())
