/*
 * Decides which boxes can be opened, draws and grants their rewards, and keeps the count and the
 * level in the saved record. OpenSlot picks the way to pay, and each way that succeeds ends in
 * DoOpen, which draws by Level, grants, marks the slot and counts the opening. The count feeds
 * ClaimRewardAtMilestone, which raises the level and so shifts the odds of later draws. Level is a
 * copy of the record's level and has to change along with it. Whether a slot is open today rests
 * on CheckTime having cleared the marks of an earlier day.
 */
#include "game/services/offers/SpecialDeliveryController.h"

#include "engine/base/Random.h"
#include "engine/base/Reflect.h"
#include "engine/base/Time.h"
#include "framework/core/TextFormat.h"
#include "game/common/DebugLog.h"
#include "game/common/WeightedRandomSelector.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigSpecialDelivery.h"
#include "game/data/ConfigTutorial.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MapService.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/rewards/ChestService.h"
#include "game/services/rewards/RewardService.h"

#include <algorithm>
#include <utility>

using namespace Quillon;

namespace {
RewardData Reward(RewardType type, double value, std::string id = "") {
    RewardData reward;
    reward.RewardType = type;
    reward.Value = value;
    reward.ID = std::move(id);
    return reward;
}

template <class T>
T At(const std::vector<T>& list, size_t index, T fallback = {}) {
    // A config list may be shorter than a reward needs; a missing entry then reads as the
    // fallback, 0 or an empty string, instead of running past the end.
    return index < list.size() ? list[index] : fallback;
}

// The first chest of the type named.
std::string ChestOfType(const std::string& typeName) {
    for (const ConfigChestData& row : ConfigChest::Instance().dataArray())
        if (EnumName(row.ChestType) == typeName) return row.ID;
    DebugLog::LogWarning("No chest of type " + typeName + " for the special delivery");
    return {};
}

// A manager of one of the areas, given by number, whose card may drop now.
std::string ManagerOfAreas(const std::vector<std::string>& areas) {
    std::vector<std::string> ids;
    const auto& rows = ConfigNPCManager::Instance().dataArray();
    // The areas come as text, so the row's area number is turned into text to compare: area 2
    // matches "2" but not "02".
    for (const std::string& area : areas)
        for (const ConfigNPCManagerData& row : rows)
            if (std::to_string(static_cast<int>(row.AreaInCharge)) == area) ids.push_back(row.ID);
    const std::vector<std::string> candidates = RewardService::ManagerCandidates(ids);
    if (candidates.empty()) return {};
    return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<SpecialDeliveryData> Record() { return UserData::SpecialDeliveryData.Value(); }

int NumberAfterEquals(const std::string& text) {
    const size_t at = text.find('=');
    // Text without "=", or without a number after it, gives 0: "level=3" gives 3 and "level" gives
    // 0.
    if (at == std::string::npos) return 0;
    return TextFormat::ParseInteger<int>(std::string_view(text).substr(at + 1)).value_or(0);
}
} // namespace

SpecialDeliveryController::SpecialDeliveryController() {
    if (auto record = Record()) Level = record->Level;
}

SpecialDeliveryController::SlotPrice SpecialDeliveryController::PriceOf(int slotId) {
    if (slotId < 0 || slotId >= static_cast<int>(Price.size())) return {};
    return Price[static_cast<size_t>(slotId)];
}

// ---- State ---------------------------------------------------------------------------------------------------------

void SpecialDeliveryController::Init() {
    if (auto record = Record()) Level = record->Level;
    // Comes before IsAvailable, because marks left from an earlier day would count as opened and
    // keep the truck away.
    CheckTime();
    if (IsAvailable()) TruckCommand.Execute(VehileState::Appear);
}

bool SpecialDeliveryController::IsUnlock() const {
    return MapService::Instance().CurMapIndex() >= MAP_UNLOCK &&
           TutorialManager::Instance().IsPassTutorial(TutorialStep::PurchaseVehicle2);
}

bool SpecialDeliveryController::IsAvailable() const {
    auto record = Record();
    if (!record || !IsUnlock()) return false;
    // Looks only at the marks: a box whose ad is not ready or whose gems are lacking still counts,
    // so the truck stays.
    for (int slot = 0; slot < SpecialDeliveryData::SlotCount; ++slot)
        if (!IsOpenedToday(*record, slot)) return true;
    return false;
}

bool SpecialDeliveryController::IsOpenedToday(const SpecialDeliveryData& record, int slotId) {
    auto opened = record.SlotOpenTime.find(slotId);
    return opened != record.SlotOpenTime.end() && opened->second > 0;
}

void SpecialDeliveryController::CheckTime() {
    auto record = Record();
    if (!record) return;
    const int64_t now = Time::NowLocalTicks();
    // Day 41 saved and day 42 now clears both lists. The stamp below is renewed at each check, so
    // later checks on day 42 leave the new marks alone.
    if (ticks::DayOfYear(record->LastTimeOpen) != ticks::DayOfYear(now)) {
        record->SlotOpenTime.clear();
        record->SlotOpenedReward.clear();
    }
    record->LastTimeOpen = now;
}

// ---- Slots ---------------------------------------------------------------------------------------------------------

bool SpecialDeliveryController::CanOpenSlot(int slotId) {
    CheckTime();
    auto record = Record();
    const SlotPrice price = PriceOf(slotId);
    if (!record || price.Type == OpenType::None) return false;
    if (price.Type == OpenType::Ads && !PlatformPort::Get().IsRewardedAdsAvailable()) return false;
    if (price.Type == OpenType::Gem && UserData::Gem.Value() < price.Price) return false;
    return !IsOpenedToday(*record, slotId);
}

void SpecialDeliveryController::OpenSlot(int slotId, OpenedCallback onOpened, ErrorCallback onError,
                                         std::function<void()> onClose, Ref<Node> anchor) {
    // Kept in a member because an ad box is granted from the ad's callback, which is not handed
    // the anchor.
    trans_SpawnFX = std::move(anchor);
    const SlotPrice price = PriceOf(slotId);
    switch (price.Type) {
    case OpenType::Free:
        DoOpen(slotId, onOpened);
        return;
    case OpenType::Ads:
        WatchAdsOpen(slotId, std::move(onOpened), std::move(onError), std::move(onClose));
        return;
    case OpenType::Gem:
        SpendGemOpen(slotId, price.Price, onOpened);
        return;
    case OpenType::None:
        return;
    }
}

void SpecialDeliveryController::WatchAdsOpen(int slotId, OpenedCallback onOpened, ErrorCallback onError,
                                             std::function<void()> onClose) {
    // Only the reward callback opens the box. It owns onOpened, since the ad may end after this
    // call has returned, and it looks the controller up again instead of holding this.
    PlatformPort::Get().ShowRewardedAds(
        RewardedAdsPlacement::SpecialDelivery,
        [slotId, onOpened = std::move(onOpened)] { Instance().DoOpen(slotId, onOpened); }, std::move(onError),
        std::move(onClose));
}

// The card asks at the tap and pays after its reveal; the balance may have gone down in between.
void SpecialDeliveryController::SpendGemOpen(int slotId, int price, const OpenedCallback& onOpened) {
    if (UserData::Gem.Value() < price) return;
    UserData::Gem.Set(UserData::Gem.Value() - price);
    UserData::Gem.Raise();
    TrackingManager::Instance().Track_SpendResource(TrackingPlacement::Main, price, RewardType::Gem);
    DoOpen(slotId, onOpened);
}

void SpecialDeliveryController::DoOpen(int slotId, const OpenedCallback& onOpened) {
    const std::vector<RewardData> rewards = DrawBox();
    Grant(rewards, trans_SpawnFX);
    if (auto record = Record()) {
        // Marked before IsAvailable is asked below: with five boxes already open, the sixth mark
        // makes it false and sends the truck off.
        record->SlotOpenTime.insert_or_assign(slotId, Time::NowLocalTicks());
        record->SlotOpenedReward.insert_or_assign(slotId, rewards);
        TrackingManager::Instance().Track_OpenSpecialDeliveryBox(TrackingPlacement::Main);
        // Looked up again: the tracking may have raised keys whose observers touched the record.
        if (auto now = Record()) now->CountOpened += 1;
        UserData::SpecialDeliveryData.Raise();
    }
    if (!IsAvailable()) TruckCommand.Execute(VehileState::Gone);
    // Copied: the callback may close the screen that owns it.
    const OpenedCallback callback = onOpened;
    if (callback) callback(rewards);
}

std::vector<RewardData> SpecialDeliveryController::DrawBox() const {
    const auto& rows = ConfigSpecialDeliveryReward::Instance().dataArray();
    if (rows.empty()) return {};
    WeightedRandomSelector<const ConfigSpecialDeliveryRewardData*> selector;
    // Levels count from 1 and the odds from 0; a level of 0 is held at the first odds.
    const size_t levelIndex = static_cast<size_t>(std::max(Level - 1, 0));
    for (const ConfigSpecialDeliveryRewardData& row : rows) {
        // A level past the odds given keeps the last level's.
        const float ratio =
            row.RewardRatio.empty() ? 0.0f : row.RewardRatio[std::min(levelIndex, row.RewardRatio.size() - 1)];
        // The selector takes whole weights, so four decimals of the ratio count: 0.125 becomes
        // 1250, and a ratio under 0.0001 becomes 0.
        selector.AddItem(&row, static_cast<int>(ratio * 10000.0f));
    }
    const ConfigSpecialDeliveryRewardData& row = *selector.GetRandom();
    const double amount = At(row.RewardNum, 0);
    switch (row.Reward) {
    case RewardType::Coin:
        // The row's amount is not used for coins. Sixty minutes of income are given instead, so 50
        // a minute pays 3000.
        return {Reward(RewardType::Coin, CoinManager::Instance().IncomePerMin() * 60)};
    case RewardType::Star:
    case RewardType::Gem:
    case RewardType::Gold:
    case RewardType::Exp:
        return {Reward(row.Reward, amount)};
    case RewardType::Chest:
        return {Reward(RewardType::Chest, amount, ChestOfType(At(row.RewardSub, 0)))};
    case RewardType::ManagerCard:
        return {Reward(RewardType::ManagerCard, amount, ManagerOfAreas(row.RewardSub))};
    case RewardType::TimeTravelToken:
        return {Reward(RewardType::TimeTravelToken, amount, At(row.RewardSub, 0))};
    case RewardType::ComboFoodAndWater:
        // Food takes the first amount and water the second: 5 and 8 in the row give two rewards, 5
        // food and 8 water.
        return {Reward(RewardType::Food, amount), Reward(RewardType::Water, At(row.RewardNum, 1))};
    default:
        return {};
    }
}

void SpecialDeliveryController::Grant(const std::vector<RewardData>& rewards, const Ref<Node>& anchor) {
    if (rewards.empty()) return;
    const bool chest = rewards.front().RewardType == RewardType::Chest;
    RewardService::Instance().Collect(rewards, anchor, !chest);
    if (chest) ChestService::Instance().OpenChestAndShow(rewards.front().ID);
}

bool SpecialDeliveryController::HaveNoti() {
    for (int slot = 0; slot < static_cast<int>(Price.size()); ++slot) {
        const OpenType type = Price[static_cast<size_t>(slot)].Type;
        // Gem boxes do not light the badge, even when the player has the gems for one.
        if ((type == OpenType::Free || type == OpenType::Ads) && CanOpenSlot(slot)) return true;
    }
    return CanCollectMileStone();
}

// ---- Milestones ----------------------------------------------------------------------------------------------------

int SpecialDeliveryController::HighestLevel() {
    int highest = 0;
    for (const ConfigSpecialDeliveryData& row : ConfigSpecialDelivery::Instance().dataArray())
        highest = std::max(highest, row.Level);
    return highest;
}

const ConfigSpecialDeliveryData* SpecialDeliveryController::CurrentMilestoneReward() const {
    const auto& index = ConfigSpecialDelivery::Instance().Index();
    // With a table that ends at level 10, level 11 still gets row 10. An empty table has a highest
    // level of 0 and no row to find, hence null.
    auto row = index.find(std::min(Level, HighestLevel()));
    return row == index.end() ? nullptr : &row->second;
}

bool SpecialDeliveryController::CanCollectMileStone() const {
    auto record = Record();
    const ConfigSpecialDeliveryData* row = CurrentMilestoneReward();
    if (!record || !row) return false;
    // CurrentMilestoneReward falls back to the last row, so the table must also hold Level itself,
    // or that row could be claimed again past the end. ClaimedMilestoneIndex stops a second claim
    // at the same level.
    return record->CountOpened >= row->SlotClaim && record->ClaimedMilestoneIndex != Level &&
           ConfigSpecialDelivery::Instance().Index().contains(Level);
}

void SpecialDeliveryController::ClaimRewardAtMilestone() {
    if (!CanCollectMileStone()) return;
    // Copied, because SlotClaim is still needed after the grant. The lookup cannot throw, as
    // CanCollectMileStone has just found the level in the table.
    const ConfigSpecialDeliveryData row = ConfigSpecialDelivery::Instance().Index().at(Level);
    Grant({Reward(row.Reward, row.RewardNum, row.RewardSub)}, {});
    auto record = Record();
    if (!record) return;
    record->ClaimedMilestoneIndex = Level;
    if (!record->AtMax) {
        // With 12 openings and a claim of 10, 2 are left towards the next level.
        record->CountOpened -= row.SlotClaim;
        record->Level += 1;
        Level = record->Level;
        // Claiming the last of 10 levels makes the level 11 and sets AtMax; 11 has no row, so no
        // further milestone can be collected.
        if (record->Level > HighestLevel()) record->AtMax = true;
    }
    UserData::SpecialDeliveryData.Raise();
}

// ---- Debug panel ---------------------------------------------------------------------------------------------------

void SpecialDeliveryController::CheatResetAll() {
    UserData::SpecialDeliveryData.SetAndRaise(std::make_shared<SpecialDeliveryData>());
    // The fresh record brings its own level, so the copy is read again, or DrawBox would keep the
    // old odds.
    Level = Record()->Level;
}

void SpecialDeliveryController::CheatNextDay() {
    auto record = Record();
    if (!record) return;
    // A day back, so that the stamp no longer names today; the marks are cleared here without
    // waiting for CheckTime.
    record->LastTimeOpen = Time::NowLocalTicks() - ticks::PerDay;
    record->SlotOpenTime.clear();
    record->SlotOpenedReward.clear();
    UserData::SpecialDeliveryData.Raise();
}

void SpecialDeliveryController::CheatLevel(const std::string& text) {
    auto record = Record();
    if (!record) return;
    // Both copies change together. Text with no number sets 0, for which DrawBox uses the odds of
    // level 1.
    Level = record->Level = NumberAfterEquals(text);
    UserData::SpecialDeliveryData.Raise();
}

void SpecialDeliveryController::CheatOpenCount(const std::string& text) {
    auto record = Record();
    if (!record) return;
    record->CountOpened = NumberAfterEquals(text);
    UserData::SpecialDeliveryData.Raise();
}
