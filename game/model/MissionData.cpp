/*
 * Offers missions by copying the goal from the mission table into the player's record, and finds
 * one ready to claim by comparing the saved progress with that copied goal.
 */
#include "game/model/MissionData.h"

#include "game/data/ConfigMission.h"

#include <algorithm>

namespace Quillon {

void MissionData::AddMission(int id, double startAmount) {
    const auto& rows = ConfigMission::Instance().Index();
    auto row = rows.find(id);
    if (row == rows.end()) return;
    MissionProgress progress;
    progress.ID = id;
    progress.RequireAmount = row->second.Amount;
    // With a goal of 100, a start of 130 is stored as 100.
    progress.CurrentAmount = std::min(startAmount, progress.RequireAmount);
    CurrentMissions.insert_or_assign(id, progress);
}

bool MissionData::IsHasMissionCanClaimed() const {
    return std::any_of(CurrentMissions.begin(), CurrentMissions.end(),
                       [](const auto& entry) { return entry.second.CurrentAmount >= entry.second.RequireAmount; });
}

} // namespace Quillon
