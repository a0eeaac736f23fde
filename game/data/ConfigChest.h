#pragma once
// Chests and what opening one yields, the free gem gift, and the portraits of customers, managers and players.
#include "framework/core/ConfigTable.h"
#include "game/common/GameSprite.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

enum class ChestType {
    Free = 0,
    Premium = 1,
    Biz = 2,
    PortOrder = 3,
    Workshop = 4,
    Blueprint = 5,
    Legendary = 6,
    HouseOwner = 7,
    Total = 8, // a count, no kind
};
BOOST_DESCRIBE_ENUM(ChestType, Free, Premium, Biz, PortOrder, Workshop, Blueprint, Legendary, HouseOwner, Total)

enum class AvatarType {
    Order = 0,
    Recurring = 1,
    Seaport = 2,
    OrderSpecial = 3,
    OrderBlueprint = 4,
    Manager = 5,
    Npc = 6,
    Paid = 7,
    UserDefault = 8,
};
BOOST_DESCRIBE_ENUM(AvatarType, Order, Recurring, Seaport, OrderSpecial, OrderBlueprint, Manager, Npc, Paid,
                    UserDefault)

namespace Quillon {

// One opening splits a card total drawn from CardAmountRandomRange into CardTypeAmountRandomRange kinds, each taking
// an amount from CardValue; the remaining slots pay Coin minutes of income or stars from StarRandomRange.
struct ConfigChestData {
    std::string ID;
    std::string Name;
    ::ChestType ChestType{};
    ::SpriteName SpriteName{};
    int64_t Cost = 0;
    std::vector<int> CardTypeAmountRandomRange;
    std::vector<std::string> CardIDRandomRange;
    std::vector<int> CardAmountRandomRange;
    std::vector<int> CardValue;
    std::vector<int> StarRandomRange;
    int Coin = 0;
    int MaxRewardSlotAmount = 0;
    int WaitDurationAdFree = 0;
    int DailyChestNum = 0;
    float OrderDropChance = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigChestData, (),
                      (ID, Name, ChestType, SpriteName, Cost, CardTypeAmountRandomRange, CardIDRandomRange,
                       CardAmountRandomRange, CardValue, StarRandomRange, Coin, MaxRewardSlotAmount, WaitDurationAdFree,
                       DailyChestNum, OrderDropChance))
QUILLON_TABLE(ConfigChest, ConfigChestData, Keys<&ConfigChestData::ID>);

struct ConfigGemPackData {
    std::string ID;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGemPackData, (), (ID, Amount))
QUILLON_TABLE(ConfigGemPack, ConfigGemPackData, Keys<&ConfigGemPackData::ID>);

struct ConfigAvatarData {
    std::string ID;
    std::string Name;
    std::string Icon;
    std::string FullBodyIcon;
    ::AvatarType AvatarType{};
    std::vector<std::string> Chat;
    std::vector<std::string> ChatReject;
    int64_t Price = 0;
    // Above 0: listed in the profile's avatar picker.
    int Available = 0;
    std::string BackgroundColor;
};
BOOST_DESCRIBE_STRUCT(ConfigAvatarData, (),
                      (ID, Name, Icon, FullBodyIcon, AvatarType, Chat, ChatReject, Price, Available, BackgroundColor))
QUILLON_TABLE(ConfigAvatar, ConfigAvatarData, Keys<&ConfigAvatarData::ID>);

} // namespace Quillon
