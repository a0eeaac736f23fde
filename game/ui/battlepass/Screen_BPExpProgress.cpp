/*
 * Shows the experience gained within the current rank, worked out from the pass total; without a
 * pass the widgets keep their content.
 */
#include "game/ui/battlepass/Screen_BPExpProgress.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/TextFormat.h"
#include "game/model/UserData.h"

REGISTER_COMPONENT(Screen_BPExpProgress)

using Quillon::BattlePassData;

void Screen_BPExpProgress::UpdateProgress() {
    const auto pass = Quillon::UserData::BattlePassData.Value();
    if (!pass) return;
    const int level = pass->Level();
    // Level n begins at (n - 1) * EXP_PER_LEVEL: at 500 each, 1200 experience on level 3 gives
    // 200.
    const int inRank = pass->Exp - level * BattlePassData::EXP_PER_LEVEL + BattlePassData::EXP_PER_LEVEL;
    if (_expProgressBar)
        _expProgressBar->SetValueWithoutNotify(static_cast<float>(inRank) / BattlePassData::EXP_PER_LEVEL);
    if (_expProgressText) _expProgressText->Value = TextFormat::Format("{0}/500", inRank);
    if (_levelText) _levelText->Value = TextFormat::Format("Rank: {0}", level);
}
