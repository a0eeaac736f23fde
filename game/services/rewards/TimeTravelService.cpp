/*
 * Grants, sells and spends time-travel tokens, whose counts are kept by id in
 * UserData::TimeTravelToken. Buying takes the gems first and then hands one token to RewardService
 * as a reward; using one pays coins through CoinManager and moves the seaport's timers on through
 * SeaportService. Both look up the token's config row first and change nothing when there is none.
 */
#include "game/services/rewards/TimeTravelService.h"

#include "game/data/ConfigTimeTravelToken.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/rewards/RewardService.h"
#include "game/services/rewards/SaturatingCast.h"
#include "game/services/seaport/SeaportService.h"

using namespace Quillon;

namespace {
const ConfigTimeTravelTokenData* TokenRow(std::string_view id) {
    const auto& rows = ConfigTimeTravelToken::Instance().Index();
    auto row = rows.find(id);
    return row == rows.end() ? nullptr : &row->second;
}
} // namespace

void TimeTravelService::AddToken(const std::string& id, int amount) {
    auto tokens = UserData::TimeTravelToken.Value();
    // An id without an entry gets one here, so the first token of a kind needs no separate insert.
    int32_t& held = tokens->GetOrAdd(id);
    held = SaturatingAdd(held, amount);
    UserData::TimeTravelToken.Raise();
}

void TimeTravelService::UseToken(const std::string& id) {
    const ConfigTimeTravelTokenData* row = TokenRow(id);
    if (!row) return;
    {
        // The inner scope ends the use of this lookup before other services run below; the entry
        // is looked up afresh after them.
        auto tokens = UserData::TimeTravelToken.Value();
        auto held = tokens->find(id);
        if (held == tokens->end() || held->second <= 0) return;
    }
    const int minutes = row->TimeTravelInMinutes;
    CoinManager::Instance().AddIncome(TimeTravelCoin(minutes), true);
    SeaportService::Instance().SkipByTimeTravel(minutes);
    auto tokens = UserData::TimeTravelToken.Value();
    // The entry stays at zero after the last token, and the test above treats that like a missing
    // one.
    if (auto held = tokens->find(id); held != tokens->end()) held->second -= 1;
    UserData::TimeTravelToken.Raise();
}

bool TimeTravelService::BuyToken(std::string id) {
    const ConfigTimeTravelTokenData* row = TokenRow(id);
    if (!row) return false;
    const int64_t price = row->Price;
    if (UserData::Gem.Value() < price) {
        RewardService::Instance().PlayFX_BuyItem("Insufficient Gem!!!");
        return false;
    }
    UserData::Gem.Set(UserData::Gem.Value() - price);
    UserData::Gem.Raise();
    TrackingManager::Instance().Track_SpendResource(TrackingPlacement::Main, static_cast<double>(price),
                                                    RewardType::Gem);
    RewardData token;
    token.RewardType = RewardType::TimeTravelToken;
    token.Value = 1;
    token.ID = std::move(id);
    RewardService::Instance().Collect({token}, {}, true);
    return true;
}

double TimeTravelService::TimeTravelCoin(int minutes) const {
    auto mapId = UserData::MapId.Value();
    if (!mapId) return 0;
    const auto& maps = UserData::MapData.Value()->Owner;
    auto map = maps.find(*mapId);
    if (map == maps.end()) return 0;
    // With a saved income of 200 a minute, 30 minutes give 6000.
    return map->second.CoinPerMin * minutes;
}

double TimeTravelService::TimeTravelCoin(std::string_view id) const {
    const ConfigTimeTravelTokenData* row = TokenRow(id);
    return row ? TimeTravelCoin(row->TimeTravelInMinutes) : 0;
}
