/*
 * Draws one page of odds at a time from the reward table: the rows fill the items, and _level,
 * counted from 0, picks the entry of each row's RewardRatio. InitUI starts at the player's level
 * and the two buttons step it by one. Each path ends in UpdateUi, which clamps the level before
 * drawing, so the steps themselves check no range.
 */
#include "game/ui/offers/Popup_SpecialDeliveryInfoView.h"

#include "game/data/ConfigSpecialDelivery.h"
#include "game/services/offers/SpecialDeliveryController.h"

#include <algorithm>

REGISTER_COMPONENT(Popup_SpecialDeliveryInfoView)

using Quillon::ConfigSpecialDeliveryReward;

namespace {
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
}

// A missing button comes back as an empty Ref, so callers need a single null test. That empty Ref
// is static because the result is a reference.
const Ref<Button>& LevelButton(const std::vector<Ref<Button>>& buttons, size_t index) {
    static const Ref<Button> none;
    return index < buttons.size() ? buttons[index] : none;
}
} // namespace

// The first row speaks for the whole table: its number of ratios is the number of levels. An empty
// table gives 0.
int Popup_SpecialDeliveryInfoView::LevelCount() {
    const auto& rows = ConfigSpecialDeliveryReward::Instance().dataArray();
    return rows.empty() ? 0 : static_cast<int>(rows.front().RewardRatio.size());
}

void Popup_SpecialDeliveryInfoView::InitUI() {
    BaseView::InitUI();
    // The controller counts levels from 1 and the page from 0: level 3 opens as _level 2.
    _level = SpecialDeliveryController::Instance().Level - 1;
    UpdateUi();
}

void Popup_SpecialDeliveryInfoView::StartView() {
    BaseView::StartView();
    if (const auto& previous = LevelButton(_levelBtns, 0)) previous->OnClick.Subscribe(*this, [this] { PrevLevel(); });
    if (const auto& next = LevelButton(_levelBtns, 1)) next->OnClick.Subscribe(*this, [this] { NextLevel(); });
}

void Popup_SpecialDeliveryInfoView::NextLevel() {
    _level += 1;
    UpdateUi();
}

void Popup_SpecialDeliveryInfoView::PrevLevel() {
    _level -= 1;
    UpdateUi();
}

void Popup_SpecialDeliveryInfoView::UpdateUi() {
    const int levels = LevelCount();
    // A page past either end (a level beyond the odds given, a tap too many) shows the nearest one.
    _level = std::clamp(_level, 0, std::max(levels - 1, 0));
    const Ref<Button>& previous = LevelButton(_levelBtns, 0);
    const Ref<Button>& next = LevelButton(_levelBtns, 1);
    SetShown(previous, _level > 0);
    // With 5 levels, _level 4 hides this button, as 4 < 4 is false. With no levels both buttons
    // are hidden.
    SetShown(next, _level < levels - 1);
    if (_levelTxt) _levelTxt->Value = "Fortune Level " + std::to_string(_level + 1);

    const auto& rows = ConfigSpecialDeliveryReward::Instance().dataArray();
    for (size_t i = 0; i < _items.size(); ++i) {
        RewardItemComp* item = _items[i].Get();
        if (!item) continue;
        // Items beyond the table's rows are hidden; rows beyond the items are not drawn.
        if (i >= rows.size()) {
            item->GetNode().SetActive(false);
            continue;
        }
        const auto& row = rows[i];
        // Short rows are still drawn: an empty number list counts as 1, an empty id list as "1",
        // and a level past the row's own ratios as a chance of 0.
        const double number = row.RewardNum.empty() ? 1 : row.RewardNum.front();
        const std::string id = row.RewardSub.empty() ? "1" : row.RewardSub.front();
        const size_t level = static_cast<size_t>(_level);
        const float ratio = level < row.RewardRatio.size() ? row.RewardRatio[level] : 0.0f;
        item->GetNode().SetActive(true);
        item->Init(row.Reward, number, id, ratio, row.Desc);
    }
}
