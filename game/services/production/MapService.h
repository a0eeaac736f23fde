#pragma once
// Where the player stands in the series of maps, and the move to the next one: its coin need is a threshold on the
// current map's balance, its gold need is spent.
#include "framework/core/Lifetime.h"
#include "game/data/ConfigMap.h"

#include <cstdint>
#include <functional>

// Whether the next map can be unlocked, and at what.
struct NextMapNeed {
    bool Can = false;
    double CoinNeed = 0;
    int64_t GoldNeed = 0;
};

class MapService : public Quillon::Single<MapService> {
public:
    // The current map
    // Index of the current map's row; 0 when the map id has none.
    int CurMapIndex() const;
    bool AtMaxMap() const;
    // The first row with the current index; an empty row when none.
    Quillon::ConfigMapData GetCurmapConfig() const;

    // Moving on
    // On the last map: (false, 0, 0).
    NextMapNeed CanUnlockNextMap() const;
    // Spends the gold and makes the next map current; builds it when doLoadNextMap. Quietly nothing when the check
    // fails.
    void UnlockNextMap(bool doLoadNextMap, const std::function<void()>& onSuccess = {});
    // Builds the current map afresh.
    void DoLoadMap();

private:
    friend class Quillon::Single<MapService>;
    MapService() = default;
};
