#pragma once
// Chests held by id, opened one at a time; chests sold for gems; and the shop's free chest that a rewarded ad
// unlocks, five a day and thirty minutes apart, the day ending at local midnight.
#include "framework/core/Lifetime.h"
#include "game/common/RewardData.h"

#include <optional>
#include <string>
#include <vector>

class ChestService : public Quillon::Single<ChestService> {
public:
    static constexpr int FREE_CHESTS_A_DAY = 5;
    static constexpr int FREE_CHEST_MINUTES_APART = 30;
    static constexpr const char* FREE_CHEST_ID = "Free";

    void AddChest(const std::string& id, int amount);
    // Rolls one held chest and takes it away. Nothing for a chest not held or without a row.
    std::optional<std::vector<RewardResultData>> OpenChest(const std::string& id);
    // Pays the gem price and adds one chest; false, after the short "Insufficient Gem!!!" text, when gems are short.
    bool BuyChest(const std::string& id);

    // Opening with the chest screen: one held chest, or one granted first. Nothing is shown when it cannot be opened.
    void OpenChestAndShow(const std::string& id);
    void AddAndOpenChest(const std::string& id);

    // The free chest. The check runs every frame while the shop shows it; the opening follows a watched ad and does
    // not check the day's count or the timer, which the shop item does.
    void CheckResetFreeChestAds();
    std::optional<std::vector<RewardResultData>> OpenFreeChestAds();

private:
    friend class Quillon::Single<ChestService>;
    ChestService() = default;
};
