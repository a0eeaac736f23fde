#include "game/services/seaport/SeaportService.h"

#include "engine/base/Time.h"
#include "game/model/UserData.h"

#include <algorithm>

using namespace Quillon;

namespace {
SeaportData& Data() { return *UserData::SeaportData.Value(); }
} // namespace

void SeaportService::Save() { UserData::SeaportData.Raise(); }

void SeaportService::AddToStorage(int& current, int capacity, int n) {
    if (current >= capacity) return;
    current = std::min(capacity, current + n);
    Save();
    UpdateResourceInStorageCommand.Execute();
}

void SeaportService::UpdateFoodInSeaportStorage(int n) { AddToStorage(Data().CurrentFood, Data().MaxFood(), n); }

void SeaportService::UpdateWaterInSeaportStorage(int n) { AddToStorage(Data().CurrentWater, Data().MaxWater(), n); }

void SeaportService::SaveSeaportMissionComplete(int missionID) {
    auto& missions = Data().MissionsCompleted;
    if (std::find(missions.begin(), missions.end(), missionID) != missions.end()) return;
    missions.push_back(missionID);
    Save();
}

void SeaportService::SkipByTimeTravel(int skipMinutes) {
    auto& data = Data();
    if (!data.BuildSeaportComplete) {
        data.TriggerBuildTime = std::max<int64_t>(0, data.TriggerBuildTime - skipMinutes * ticks::PerMinute);
        Save();
    }
    if (data.OrderIndex < 0 || data.OrderIndex >= static_cast<int>(data.Orders.size())) return;
    auto order = data.Orders[static_cast<size_t>(data.OrderIndex)];
    if (order->WaitToBuildTime <= 0) return;
    order->BonusTimeBySkipAds += static_cast<int64_t>(skipMinutes) * 60;
    Save();
    UpdateCooldownTimeCommand.Execute();
    SkipSeaportOrderTime.Execute();
}
