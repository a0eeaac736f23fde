#pragma once
// The rules that the game's code takes for granted of its rows, one function per family of tables. Each reports
// through the content it is given.
#include "game/common/GameUtilities.h"
#include "tools/check-content/Content.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// MapRules.cpp: maps, evolve milestones, starting possessions.
void CheckMapRules(const Content& content);
// MachineRules.cpp
void CheckMachineRules(const Content& content);
void CheckChainRules(const Content& content);
// VehicleRules.cpp
void CheckVehicleRules(const Content& content);
// VineyardRules.cpp: vineyards, trees, workers.
void CheckVineyardRules(const Content& content);

// ProgressionRules.cpp: tutorial, missions, battle pass, special delivery.
void CheckTutorialRules(const Content& content);
void CheckMissionRules(const Content& content);
void CheckBattlePassRules(const Content& content);
void CheckSpecialDeliveryRules(const Content& content);

// RewardRules.cpp: chests and portraits, managers, seaport and port orders, orders, tokens and ads.
void CheckChestRules(const Content& content);
void CheckManagerRules(const Content& content);
void CheckSeaportRules(const Content& content);
void CheckOrderRules(const Content& content);

// Reading packed cells as the game reads them.

// "1;2;3": split at ';' with empty pieces kept, so "1;2;" does not read; none when a piece does not.
template <class T>
std::optional<std::vector<T>> PackedList(std::string_view text) {
    return GameUtilities::ConvertStringArrayToValue<T>(text, ';');
}

struct PackedItem {
    std::string Key;
    std::string Value;
};
// "a=1;b=2": items at ';', empty pieces kept; none when a piece has no '='.
std::optional<std::vector<PackedItem>> PackedItems(std::string_view text);
// Pieces of text at any of the separators, empty pieces dropped, as the chain links read their entries.
std::vector<std::string> SplitDropEmpty(std::string_view text, char separator);

template <class T>
bool StrictlyAscending(const std::vector<T>& values) {
    for (size_t i = 1; i < values.size(); ++i)
        if (!(values[i - 1] < values[i])) return false;
    return true;
}

// "-1" and "" both mean no manager.
inline bool IsNoManager(std::string_view id) { return id.empty() || id == "-1"; }
inline int MapCount(const Content& content) { return static_cast<int>(content.Rows<Quillon::ConfigMap>().size()); }

// The limit that a map's VehicleMaxQuantity sets for a vehicle, 0 without an item: the first item with that id.
int VehicleLimit(const Quillon::ConfigMapData& map, std::string_view vehicle);
