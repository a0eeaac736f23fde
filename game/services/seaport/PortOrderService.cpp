#include "game/services/seaport/PortOrderService.h"

#include "game/model/UserData.h"

#include <algorithm>

using namespace Quillon;

void PortOrderService::CollectPart(const ConfigPortOrderData& configPortOrderData, int partIndex, int amount) {
    UserData::PortOrderData.Value()->CollectPart(configPortOrderData.ID, partIndex, amount);
}

bool PortOrderService::IsAvailable(const ConfigPortOrderData& configPortOrderData) const {
    const auto& maps = UserData::MapData.Value()->Owner;
    bool reached = std::any_of(maps.begin(), maps.end(),
                               [&](const auto& map) { return map.second.MapId == configPortOrderData.UnlockAtMap; });
    if (!reached) return false;
    if (configPortOrderData.DependencyMissionID == 0) return true;
    const auto& missions = UserData::SeaportData.Value()->MissionsCompleted;
    return std::find(missions.begin(), missions.end(), configPortOrderData.DependencyMissionID) != missions.end();
}

std::vector<ConfigPortOrderData> PortOrderService::GetPortsCanDrop() const {
    return ConfigPortOrder::Instance().Query([this](const auto& row) { return IsAvailable(row); });
}

std::vector<std::pair<std::string, int>> PortOrderService::GetPortCardsCanDrop() const {
    std::vector<std::pair<std::string, int>> parts;
    for (const auto& card : GetPortsCanDrop())
        for (int part = 0; part < card.ContractPiece; ++part)
            parts.emplace_back(card.ID, part);
    return parts;
}
