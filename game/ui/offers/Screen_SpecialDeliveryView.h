#pragma once
// The special delivery: today's six boxes, each opened by a tap on its card, and the level's milestone over them, a
// bar of the boxes opened towards it and its reward, which shakes and can be claimed once the bar is full; the claim
// shows what it gave and moves to the next level. The question button opens the odds of each level. A full screen:
// it replaces the main screen on the Main layer, and the world is not drawn while it is open.
//
//     Screen_SpecialDeliveryView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: none of its own; "Close" that names it closes it.
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/offers/SlotOpenItem.h"
#include "game/ui/rewards/RewardItemComp.h"

#include <memory>
#include <vector>

class Screen_SpecialDeliveryController : public Quillon::UI::Controller {};

class Screen_SpecialDeliveryView : public GameScreen<Screen_SpecialDeliveryView, Screen_SpecialDeliveryController> {
public:
    Ref<Node> _milestoneRewardHolder;
    // By slot: the card at index i is slot i.
    std::vector<Ref<SlotOpenItem>> _slotOpenItems;
    Ref<RewardItemComp> _milestoneRewardItem;
    // The hint that the milestone can be claimed.
    Ref<Node> _claimMilestoneMessage;
    Ref<Button> _info;
    Ref<Quillon::UI::ViewPresenter::ProgressBar> _progress;
    Ref<Text> _progressTxt;
    Ref<Text> _curLevel;
    // Greyed while the milestone cannot be claimed.
    std::vector<Ref<UIImage>> _grayscaleImgEffecteds;

    void InitUI() override;
    void StartView() override;
    void UpdateMilestone();
    // The slots drawn from the save, in slot order.
    void UpdateSlotOpenItem();
    bool IsShaking() const { return _shakeMilestone != nullptr; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void ClaimMilestone(const RewardData& reward);
    void StartShake();
    void StopShake();
    void ActiveGrayscale(bool on);

    std::shared_ptr<Sequence> _shakeMilestone;

public:
    BOOST_DESCRIBE_CLASS(Screen_SpecialDeliveryView, (BaseView),
                         (_milestoneRewardHolder, _slotOpenItems, _milestoneRewardItem, _claimMilestoneMessage, _info,
                          _progress, _progressTxt, _curLevel, _grayscaleImgEffecteds),
                         (), ())
};
