#pragma once
// The story missions: the ones on offer with their progress, and the ones already claimed.
#include <boost/describe.hpp>

#include <map>
#include <vector>

namespace Quillon {

struct MissionProgress {
    // The ConfigMission id.
    int ID = 0;
    // Never above RequireAmount.
    double CurrentAmount = 0;
    double RequireAmount = 0;
};
BOOST_DESCRIBE_STRUCT(MissionProgress, (), (ID, CurrentAmount, RequireAmount))

struct MissionData {
    // Offers the mission, at the row's goal and starting at startAmount (never past the goal). The caller raises.
    void AddMission(int id, double startAmount);
    // Some current mission has reached its goal.
    bool IsHasMissionCanClaimed() const;

    // The mission-list button shows once this is set.
    bool IsUnlockMissionListButton = false;
    // Mission id -> its progress, by ascending id.
    std::map<int, MissionProgress> CurrentMissions;
    // In claim order.
    std::vector<int> ClaimedMissions;
};
BOOST_DESCRIBE_STRUCT(MissionData, (), (IsUnlockMissionListButton, CurrentMissions, ClaimedMissions))

} // namespace Quillon
