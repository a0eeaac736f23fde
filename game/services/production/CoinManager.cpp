/*
 * Keeps the balance in _totalIncome and mirrors it into the current map's saved record. Earning
 * and spending both update the two together and then call Announce, which tells the rest of the
 * game. Producers report their coins per minute separately; the saved sum is what offline pay is
 * worked out from. Init or ChangeMap has to select a map first.
 */
#include "game/services/production/CoinManager.h"

#include "engine/base/Time.h"
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/model/UserData.h"
#include "game/services/ScreenPort.h"
#include "game/services/WorldPort.h"
#include "game/services/production/BuffManager.h"
#include "game/services/progression/TrackingManager.h"

#include <algorithm>

using Quillon::UserData;

void CoinManager::Init() {
    SelectCurrentMap();
    // A limit of 0 counts as not yet set.
    if (UserData::OfflineLimit.Value() == 0) {
        UserData::OfflineLimit.Set(DEFAULT_LIMIT_OFFLANE_TIME);
        UserData::OfflineLimit.Raise();
    }
    _totalIncome = CurrentMapData()->TotalCoin;
}

void CoinManager::ChangeMap() {
    // Must come first, since CurrentMapData looks the record up by the id chosen here; it also
    // makes sure that a record exists, so the next line can dereference it.
    SelectCurrentMap();
    _totalIncome = CurrentMapData()->TotalCoin;
    // The old map's producers are gone; their figures must not inflate this map's income or offline pay.
    _dicCoinPerMin.clear();
    _cacheCoinPerMin = 0;
    BuffManager::Instance().AddMapBuff();
}

void CoinManager::SelectCurrentMap() {
    std::string id = UserData::MapId.Value().value_or("");
    auto& owner = UserData::MapData.Value()->Owner;
    if (!owner.contains(id)) {
        owner.insert_or_assign(id, Quillon::UserMapData{});
        UserData::MapData.Raise();
    }
    _currentMapId = std::move(id);
}

// The pointer leads into the map's own storage, so fetch it anew rather than keep it across
// changes to MapData.
Quillon::UserMapData* CoinManager::CurrentMapData() const {
    auto mapData = UserData::MapData.Value();
    if (!mapData) return nullptr;
    auto it = mapData->Owner.find(_currentMapId);
    return it == mapData->Owner.end() ? nullptr : &it->second;
}

double CoinManager::IncomePerMin() const {
    double sum = 0;
    for (const auto& [id, coinPerMin] : _dicCoinPerMin)
        sum += coinPerMin;
    return sum;
}

bool CoinManager::UseIncome(double incomeValue) {
    // A price equal to the balance is accepted and leaves 0.
    if (incomeValue > _totalIncome) return false;
    _totalIncome -= incomeValue;
    if (auto* record = CurrentMapData()) record->TotalCoin = _totalIncome;
    Announce();
    return true;
}

void CoinManager::AddIncome(const glm::vec3& position, double incomeValue) {
    Earn(incomeValue);
    // Counted only in this overload, so coins granted from elsewhere stay out of EarnedInWorld.
    _earnedInWorld += incomeValue;
    WorldPort::Get().PlayCoinEffect(position);
    Announce();
}

void CoinManager::AddIncome(double incomeValue, bool playFX) {
    Earn(incomeValue);
    Announce();
    if (playFX) ScreenPort::Get().PlayFX_Reward(RewardType::Coin, {}, "", 0, {});
}

// Sends no signal itself; each caller follows it with Announce.
void CoinManager::Earn(double incomeValue) {
    TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::EarnResource,
                                      {incomeValue, RewardType::Coin});
    _totalIncome += incomeValue;
    if (auto* record = CurrentMapData()) record->TotalCoin = _totalIncome;
}

// Call it only after the record holds the new balance, because the event is built from that
// record.
void CoinManager::Announce() {
    UserData::MapData.Raise();
    UpdateCoinCommand.Execute();
    WorldPort::Events().HandleEvent(UserDataEvent(CurrentMapData()));
}

void CoinManager::ContributeCoin(const std::string& id, double coinPerMin) {
    _dicCoinPerMin.insert_or_assign(id, coinPerMin);
    const double sum = IncomePerMin();
    // Reports that leave the sum unchanged stop here, which spares a raise of MapData each time.
    // With 30 and 20 stored, reporting 30 again keeps 50.
    if (sum == _cacheCoinPerMin) return;
    _cacheCoinPerMin = sum;
    if (auto* record = CurrentMapData()) record->CoinPerMin = sum;
    UserData::MapData.Raise();
}

OfflineIncome CoinManager::GetOfflaneRewardInfo() const {
    const int64_t lastOnline = UserData::LastOnlineTime.Value();
    const auto* record = CurrentMapData();
    if (lastOnline == 0 || !record) return {};
    OfflineIncome income;
    income.AwayTicks = Time::NowLocalTicks() - lastOnline;
    // A clock set back before the last visit pays nothing.
    income.CreditedTicks = std::max<int64_t>(income.AwayTicks, 0);
    const int limit = UserData::OfflineLimit.Value();
    const double awayMinutes = static_cast<double>(income.AwayTicks) / static_cast<double>(ticks::PerMinute);
    // With a limit of 120, 300 minutes away at 10 coins per minute pay 1200; AwayTicks still shows
    // the full 300.
    if (awayMinutes >= static_cast<double>(limit)) income.CreditedTicks = limit * ticks::PerMinute;
    income.Coins =
        record->CoinPerMin * (static_cast<double>(income.CreditedTicks) / static_cast<double>(ticks::PerMinute));
    return income;
}
