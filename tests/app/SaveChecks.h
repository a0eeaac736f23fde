#pragma once
// What any save of the game must hold, whatever happened to the process or the clock: every record reads as JSON, no
// balance is negative or not a number, and the current map has its economy. Each fault is one line that names the key.
#include "engine/base/Json.h"
#include "engine/base/Store.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace SaveChecks {

// The balances a player spends, kept as plain numbers.
inline constexpr std::string_view Balances[] = {"Gold", "Gem", "Star"};
// The records, kept as JSON objects.
inline constexpr std::string_view Records[] = {
    "MachineData", "NPCManagerData",  "VehicleData",     "VineyardData",      "NPCOfVineyardData", "MapData",
    "OrderData",   "InGameData",      "MissionData",     "PortOrderData",     "SeaportData",       "BattlePassData",
    "ChestData",   "DoubleMoneyData", "DoubleSpeedData", "UnlockManagerData", "TutorialData",      "ExtraLogData"};

inline void Number(std::vector<std::string>& faults, const std::string& what, const Json& value) {
    if (value.is_null()) return;
    if (!value.is_number()) {
        faults.push_back(what + " is not a number: " + DumpJson(value));
        return;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < 0) faults.push_back(what + " is " + DumpJson(value));
}

// A save on disk may be between choosing the next map and building it (the next start finishes the move); a running
// game's may not.
enum class Moving { No, MayBeUnderWay };

inline std::vector<std::string> Faults(const Store& store, Moving moving = Moving::No) {
    std::vector<std::string> faults;
    for (std::string_view key : Balances) {
        auto text = store.Get(key);
        if (!text) continue;
        auto value = ParseJson(*text);
        if (!value)
            faults.push_back(std::string(key) + " does not read: " + *text);
        else
            Number(faults, std::string(key), *value);
    }
    for (std::string_view key : Records) {
        auto text = store.Get(key);
        if (!text) continue;
        auto value = ParseJson(*text);
        if (!value || !value->is_object()) faults.push_back(std::string(key) + " is not a record: " + *text);
    }
    auto mapId = store.Get("MapId");
    auto mapData = ParseJson(store.Get("MapData").value_or("{}"));
    if (mapId && mapData && mapData->is_object()) {
        const Json owner = mapData->value("Owner", Json::object());
        const bool underWay = moving == Moving::MayBeUnderWay && !owner.empty();
        if (!owner.contains(*mapId) && !underWay)
            faults.push_back("MapData has no economy for the current map " + *mapId);
        for (const auto& [id, economy] : owner.items()) {
            Number(faults, "map " + id + " coins", economy.value("TotalCoin", Json()));
            Number(faults, "map " + id + " coins per minute", economy.value("CoinPerMin", Json()));
        }
    }
    return faults;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace SaveChecks
