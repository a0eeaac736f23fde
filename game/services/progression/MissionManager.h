#pragma once
// The story missions: three at a time from the active rows in table order, seeded from the save when offered,
// advanced by the behaviour tracker, and paid when the player claims a finished one. The set does not depend on the
// map.
#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "framework/core/Lifetime.h"
#include "game/common/RewardData.h"
#include "game/data/ConfigMission.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Quillon {
struct MissionProgress;
}

class MissionManager : public Quillon::Single<MissionManager> {
public:
    static constexpr int MAX_MISSIONS = 3;

    // Once at start-up, before the map exists.
    void Init();
    void AddMissionIfAvailable();
    // How far a mission is when it is offered, read from the save.
    double GetMissionStartAmount(const Quillon::ConfigMissionData& configMission) const;

    // Progress of the current, unfinished missions of that type (and, where the type names one, that object).
    // Counting missions add; state missions take the new value. Both stop at the goal.
    void IncreaseMissionProgress(MissionType type, double increaseValue, std::string_view objectID);
    void ReplaceMissionProgress(MissionType type, double replaceValue, std::string_view objectID);

    // Pays a finished current mission and offers the next. Nothing, and an empty result, for a mission that is not
    // current or not finished.
    std::vector<RewardResultData> FinishMission(int missionID, const Ref<Node>& fxAnchor = {});
    // Debug: every current mission finished.
    void ForceCompleteMissions();
    // Every row may be offered; the hook for a row the game would hold back.
    bool IsMissionValid(const Quillon::ConfigMissionData&) const { return true; }

    // The ids still to be offered, in table order.
    const std::vector<int>& RemainingMissions() const { return _remaining; }

private:
    friend class Quillon::Single<MissionManager>;
    MissionManager() = default;

    void IterateOverCurrentMissions(MissionType type,
                                    const std::function<void(Quillon::MissionProgress&)>& updateAction,
                                    std::string_view objectID);

    std::vector<int> _remaining;
};
