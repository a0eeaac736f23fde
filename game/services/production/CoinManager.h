#pragma once
// The coin balance and the income per minute of the current map. Every change of the balance is saved, signalled
// and posted as a UserDataEvent before the call returns.
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace Quillon {
struct UserMapData;
}

// What the player earned while away.
struct OfflineIncome {
    // The away time as far as it is paid: capped at the offline limit.
    int64_t CreditedTicks = 0;
    int64_t AwayTicks = 0;
    double Coins = 0;
};

class CoinManager : public Quillon::Single<CoinManager> {
public:
    // Minutes.
    static constexpr int DEFAULT_LIMIT_OFFLANE_TIME = 120;
    // The offline-income screen is offered only after this many minutes away.
    static constexpr int MIN_LIMIT_OFFLANE_TIME = 2;

    // The map
    // At start-up, before the map exists: picks (or makes) the current map's record and loads its balance.
    void Init();
    // After a move, once the new map's record exists. Contributions of the old map are dropped.
    void ChangeMap();

    // Reading
    // The current map's record inside MapData, or null before Init.
    Quillon::UserMapData* CurrentMapData() const;
    double TotalCoin() const { return _totalIncome; }
    // The sum of every producer's contribution, in the order they first reported.
    double IncomePerMin() const;
    // Each producer's last reported coins per minute, by id.
    const OrderedMap<std::string, double>& Contributions() const { return _dicCoinPerMin; }

    // Changing the balance
    // False, with nothing changed and nothing signalled, when the price exceeds the balance.
    bool UseIncome(double incomeValue);
    // Earned by a world object: the coin burst plays over it.
    void AddIncome(const glm::vec3& position, double incomeValue);
    // Granted from elsewhere; with playFX the coin fly-in plays on the reward overlay.
    void AddIncome(double incomeValue, bool playFX);

    // A producer's current coins per minute; the saved CoinPerMin follows the sum when it changes.
    void ContributeCoin(const std::string& id, double coinPerMin);

    // Every coin that world objects (machines and workers) have paid since start-up, on any map.
    double EarnedInWorld() const { return _earnedInWorld; }

    // What the player earned while away, paid at the saved CoinPerMin for at most the offline limit.
    OfflineIncome GetOfflaneRewardInfo() const;

    // Signalled after every change of the balance.
    Command<> UpdateCoinCommand;

private:
    friend class Quillon::Single<CoinManager>;
    CoinManager() = default;

    void SelectCurrentMap();
    void Earn(double incomeValue);
    void Announce();

    // The key of the current record in MapData; looked up each time so that a replaced record is never held.
    std::string _currentMapId;
    double _totalIncome = 0;
    OrderedMap<std::string, double> _dicCoinPerMin;
    double _cacheCoinPerMin = 0;
    double _earnedInWorld = 0;
};
