#pragma once
// Which map is current, the making of its world, and the move to the next map: the per-map records are emptied, the
// start possessions granted and the new map opens with its own coins.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigMap.h"

#include <cstdint>
#include <string>

class MapManager : public Quillon::Single<MapManager> {
public:
    // The balance a map starts with when the player moves to it.
    static constexpr double BEGIN_MAP_COIN = 10000.0;
    // The gold of a brand-new player.
    static constexpr int64_t BEGIN_MAP_GOLD = 30;

    // Once at start-up: the wrappers of the saved records, then the saved map, a first map for a new player, or the
    // completion of a move that was under way.
    void Init();
    // Grants what every map from the row's index on starts with.
    static void InitOriginPossessionObject(const std::string& mapId);

    // Moving on
    // Reports the current map complete and makes the row with the next index current; returns that row.
    Quillon::ConfigMapData SetNextMap();
    // Replaces the world with the given map.
    void LoadNextMap(const Quillon::ConfigMapData& dat);
    void DoLoadNextMap(const Quillon::ConfigMapData& dat);

private:
    friend class Quillon::Single<MapManager>;
    MapManager() = default;

    void StartFirstMap();
    // The records that belong to one map; every other key carries over.
    static void ClearMapRecords();
    static void ResetOffers();
    void CloseLoadingAfter(float seconds);

    // Closes the map-loading screen a moment after a move.
    Subscription _loadingTimer;
};
