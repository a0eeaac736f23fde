/*
 * Fills one mission row from two sources: the mission tables give the texts and the defaults, and
 * the battle-pass save gives the progress. Init() must come first, since UpdateProgress() finds
 * both by the id stored there.
 */
#include "game/ui/battlepass/Screen_BPDailyMissionItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/TextFormat.h"
#include "game/data/ConfigBattlePassReward.h"
#include "game/model/UserData.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Screen_BPDailyMissionItem)

using Quillon::ConfigBattlePassMission;
using Quillon::ConfigBattlePassMissionData;

namespace {
const ConfigBattlePassMissionData* Row(int id) {
    const auto& rows = ConfigBattlePassMission::Instance().Index();
    auto row = rows.find(id);
    return row == rows.end() ? nullptr : &row->second;
}

// Cuts the fraction off instead of rounding, so 9.9 of 10 reads 9/10 and not 10/10.
std::string Whole(double value) { return TextFormat::Format("{0}", static_cast<int64_t>(std::trunc(value))); }
} // namespace

void Screen_BPDailyMissionItem::Init(int missionID) {
    _missionID = missionID;
    const ConfigBattlePassMissionData* row = Row(missionID);
    // The id is already stored at this point, but an unknown one leaves the texts as they were.
    if (!row) return;
    if (_missionDescriptionTxt) {
        const auto& types = Quillon::ConfigBattlePassMissionType::Instance().Index();
        auto type = types.find(row->Type);
        const std::string pattern = type == types.end() ? std::string() : type->second.Description;
        _missionDescriptionTxt->Value = TextFormat::Format(pattern, row->SubField1, row->SubField2, row->SubField3);
    }
    if (_expAmount) _expAmount->Value = TextFormat::Format("{0}", row->BPExp);
}

void Screen_BPDailyMissionItem::UpdateProgress() {
    const ConfigBattlePassMissionData* row = Row(_missionID);
    const auto pass = Quillon::UserData::BattlePassData.Value();
    Quillon::BattlePassMissionProgress progress;
    int dailyCount = row ? row->DailyCount : 0;
    progress.RequireAmount = row ? row->Amount : 0;
    progress.DailyRemaining = dailyCount;
    if (pass) {
        auto saved = pass->CurrentMissions.find(_missionID);
        // A saved run replaces all the defaults, its required amount included; only dailyCount
        // still comes from the table.
        if (saved != pass->CurrentMissions.end()) progress = saved->second;
    }
    // A required amount of zero gives an empty bar instead of a division by zero.
    const float share =
        progress.RequireAmount > 0 ? static_cast<float>(progress.CurrentAmount / progress.RequireAmount) : 0.0f;
    if (_missionProgressSlider) _missionProgressSlider->SetValueWithoutNotify(std::clamp(share, 0.0f, 1.0f));
    if (_missionProgressText)
        _missionProgressText->Value = Whole(progress.CurrentAmount) + "/" + Whole(progress.RequireAmount);
    // The save counts runs left, the label runs done: 3 a day with 1 left reads 2/3.
    if (_dailyProgressText)
        _dailyProgressText->Value = TextFormat::Format("{0}/{1}", dailyCount - progress.DailyRemaining, dailyCount);
    if (_checkDoneGO) _checkDoneGO->SetActive(progress.DailyRemaining == 0);
}
