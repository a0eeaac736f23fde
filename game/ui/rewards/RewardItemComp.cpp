/*
 * Draws a reward cell, optionally clickable or with a percentage, and fills a fixed row of such
 * cells from a list. Every Init overload stores the reward and goes through SetupUi, which puts
 * the cell in a plain state: text shown, percentage hidden, button off. The longer overloads then
 * change what they need, so their adjustments must come after SetupUi.
 */
#include "game/ui/rewards/RewardItemComp.h"

#include "engine/base/Reflect.h"
#include "engine/scene/Node.h"
#include "framework/core/TextFormat.h"
#include "game/common/DebugLog.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigNPCManager.h"

#include <algorithm>

REGISTER_COMPONENT(RewardItemComp)
REGISTER_COMPONENT(OpenRewardComp)

using Quillon::ConfigNPCManager;
using Quillon::ConfigNPCManagerData;

namespace {
// Null means the id names no manager. GetSpriteName and SetupUi both use that to tell a manager's
// id from an area number.
const ConfigNPCManagerData* Manager(const std::string& id) {
    const auto& index = ConfigNPCManager::Instance().Index();
    auto found = index.find(id);
    return found == index.end() ? nullptr : &found->second;
}
} // namespace

// Turns a reward into the sprite name that SetupUi looks up. A chest id missing from the config
// falls through every case and is returned unchanged.
std::string RewardItemComp::GetSpriteName(RewardType rewardType, const std::string& id) {
    if (rewardType == RewardType::Chest) {
        const auto& chests = Quillon::ConfigChest::Instance().Index();
        if (auto chest = chests.find(id); chest != chests.end()) return std::string(EnumName(chest->second.SpriteName));
    }
    // A token with id "30" becomes "shop_time_30".
    if (rewardType == RewardType::TimeTravelToken) return "shop_time_" + id;
    if (rewardType == RewardType::ManagerCard) {
        if (Manager(id)) return id;
        // Not a manager: the number of an area, drawn as the card of its first manager's rarity.
        const auto& rows = ConfigNPCManager::Instance().dataArray();
        // The id is compared as text with the area's number, so "2" matches the first row whose
        // area has the value 2, while "02" matches none.
        auto first = std::find_if(rows.begin(), rows.end(), [&](const ConfigNPCManagerData& row) {
            return std::to_string(static_cast<int>(row.AreaInCharge)) == id;
        });
        // With no manager for the area the card falls back to Rare, giving
        // "icon_CardUpgrade_Rare".
        const Rarity rarity = first == rows.end() ? Rarity::Rare : first->Rarity;
        return "icon_CardUpgrade_" + std::string(EnumName(rarity));
    }
    return id;
}

void RewardItemComp::OnStart() {
    if (!_btn) return;
    // The handler is looked up at the click, not here, so one given by a later Init is the one
    // that runs.
    _btn->OnClick.Subscribe(*this, [this] {
        // Copied first: the handler may rebuild the list this cell is in.
        const auto onClick = _onClick;
        if (onClick && _dat) onClick(*_dat);
    });
}

void RewardItemComp::Init(const std::optional<RewardData>& dat) {
    _dat = dat;
    if (_dat) SetupUi();
}

void RewardItemComp::Init(RewardType reward, double number, const std::string& id, bool canClick, bool showNum,
                          std::function<void(const RewardData&)> onClickHandler) {
    _dat = RewardData{reward, number, id, {}};
    SetupUi();
    if (_btn) {
        // SetupUi has just turned the button off, so this must follow it or the cell could never
        // be clicked.
        _btn->Interactable = canClick;
        _onClick = std::move(onClickHandler);
    }
    // SetupUi shows the text each time, so hiding the number also has to wait until after it.
    if (_rewardText) _rewardText->GetNode().SetActive(showNum);
}

void RewardItemComp::Init(RewardType reward, double number, const std::string& id, float percentage,
                          const std::string& desc) {
    _dat = RewardData{reward, number, id, {}};
    SetupUi();
    if (_rewardText) {
        // The description replaces the amount or manager name that SetupUi wrote.
        _rewardText->Value = desc;
        _rewardText->GetNode().SetActive(true);
    }
    if (_percentage) {
        _percentage->GetNode().SetActive(true);
        // The percentage is given as a fraction: 0.125 is multiplied to 12.5 and shown as
        // "12.50%".
        _percentage->Value = TextFormat::Format("{0:F2}%", percentage * 100.0f);
    }
}

void RewardItemComp::SetupUi() {
    if (!_dat) return;
    const RewardData& dat = *_dat;
    const std::string spriteName = GetSpriteName(dat.RewardType, dat.ID);
    if (_rewardText) {
        // A manager card given by area number finds no manager here and shows its amount instead
        // of a name.
        const ConfigNPCManagerData* manager = dat.RewardType == RewardType::ManagerCard ? Manager(dat.ID) : nullptr;
        _rewardText->Value = manager ? manager->Name : DoubleExtensions::ConvertToString(dat.Value);
        _rewardText->GetNode().SetActive(true);
    }
    if (_rewardIcon) {
        GameSprite* sprites = GameSprite::Instance();
        _rewardIcon->Sprite = sprites ? sprites->GetSpriteByRewardType(dat.RewardType, spriteName) : nullptr;
        if (!_rewardIcon->Sprite)
            DebugLog::Log("null sprite " + std::string(EnumName(dat.RewardType)) + " id " + dat.ID);
        _rewardIcon->SetEnabled(_rewardIcon->Sprite != nullptr);
    }
    if (_percentage) _percentage->GetNode().SetActive(false);
    if (_btn) _btn->Interactable = false;
}

// With three cells and two rewards the third cell is hidden; with five rewards only the first
// three are drawn. A cell missing from the template is skipped, and the reward at its position
// with it.
void OpenRewardComp::Show(const std::vector<std::optional<RewardData>>& rewards) {
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        RewardItemComp* cell = _rewardItems[i].Get();
        if (!cell) continue;
        if (i >= rewards.size()) {
            cell->GetNode().SetActive(false);
            continue;
        }
        cell->Init(rewards[i]);
        cell->GetNode().SetActive(true);
    }
}
