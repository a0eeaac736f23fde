#pragma once
// The odds of the special-delivery boxes, one level at a time: each kind of reward with its chance at the level shown,
// and buttons to the previous and the next level. It opens on the player's level.
//
//     Popup_SpecialDeliveryInfoView::Show(ShowType::Push, ViewLayerType::Topmost, {});
//
// Events: none of its own; "Close" that names it closes it.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/rewards/RewardItemComp.h"

#include <vector>

class Popup_SpecialDeliveryInfoController : public Quillon::UI::Controller {};

class Popup_SpecialDeliveryInfoView
    : public GameScreen<Popup_SpecialDeliveryInfoView, Popup_SpecialDeliveryInfoController> {
public:
    // One per reward row, in table order.
    std::vector<Ref<RewardItemComp>> _items;
    // Previous, next.
    std::vector<Ref<Button>> _levelBtns;
    Ref<Text> _levelTxt;

    void InitUI() override;
    void StartView() override;
    void NextLevel();
    void PrevLevel();
    void UpdateUi();
    // From 0.
    int ShownLevel() const { return _level; }

private:
    // The levels the odds are given for.
    static int LevelCount();

    int _level = 0;

public:
    BOOST_DESCRIBE_CLASS(Popup_SpecialDeliveryInfoView, (BaseView), (_items, _levelBtns, _levelTxt), (), ())
};
