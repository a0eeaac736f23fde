/*
 * Draws one rank's row from the pass level and passes the same refresh on to its two reward cells.
 * Init stores the rank and sets up the cells before the first UpdateStatus, because that call
 * reads them.
 */
#include "game/ui/battlepass/Screen_BPRewardMilestone.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/model/UserData.h"
#include "game/services/progression/BattlePassManager.h"

#include <string>

REGISTER_COMPONENT(Screen_BPRewardMilestone)

void Screen_BPRewardMilestone::Init(int level) {
    _rewardLevel = level;
    if (_freeItem) _freeItem->Init(level, false);
    if (_premiumItem) _premiumItem->Init(level, true);
    UpdateStatus();
}

void Screen_BPRewardMilestone::UpdateStatus() {
    const auto pass = Quillon::UserData::BattlePassData.Value();
    // Until pass data exists the row keeps its current look; a later call fills it in.
    if (!pass) return;
    const int level = pass->Level();
    const bool locked = level < _rewardLevel;
    const bool loop = _rewardLevel >= BattlePassManager::Instance().LoopLevel();
    if (_bg_Unlocked) _bg_Unlocked->SetActive(!locked);
    if (_bg_GreyScale) _bg_GreyScale->SetActive(locked);
    const glm::vec4 textColor = locked ? _text_LockColor : _text_UnlockColor;
    if (_levelText) {
        _levelText->Color = textColor;
        // The loop row blanks its number and shows the other text instead.
        _levelText->Value = loop ? std::string() : std::to_string(_rewardLevel);
    }
    if (_levelInfinityText) {
        _levelInfinityText->Color = textColor;
        _levelInfinityText->GetNode().SetActive(loop);
    }
    if (_line_BetweenRewards) {
        _line_BetweenRewards->Color = locked ? _line_LockColor : _line_UnlockColor;
        if (auto* rect = _line_BetweenRewards->GetNode().GetComponent<RectTransform>())
            rect->AnchoredPosition = locked ? glm::vec2(0, -5) : glm::vec2(0, 0);
    }
    // An exact match: at level 7 the row of rank 7 has the marker, though rows 1 to 6 are unlocked
    // too.
    if (_line_CurrentLevel) _line_CurrentLevel->GetNode().SetActive(level == _rewardLevel);
    if (_freeItem) _freeItem->UpdateStatus();
    if (_premiumItem) _premiumItem->UpdateStatus();
}
