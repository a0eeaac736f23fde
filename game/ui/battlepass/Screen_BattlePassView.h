#pragma once
// The fourteen-day battle pass, a full screen over the striped cloth (the world is not drawn while it is open). The
// rewards page lists every rank with its free and premium reward and scrolls to the player's next rank when it
// opens; the missions page lists the day's missions. The experience bars, the season's dates and timers, buying 500
// experience with gems and, once the last rank is reached, starting a new season sit around them.
//
//     Screen_BattlePassView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "CloseScreen_BattlePass", "BuyExp", "Rewards", "Missions", "StartNew".
#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/battlepass/Screen_BPDailyMissionItem.h"
#include "game/ui/battlepass/Screen_BPExpProgress.h"
#include "game/ui/battlepass/Screen_BPRewardMilestone.h"
#include "game/ui/battlepass/Screen_BPTabButton.h"
#include "game/ui/common/BaseView.h"

#include <vector>

class Screen_BattlePassController : public Quillon::UI::Controller {};

class Screen_BattlePassView : public GameScreen<Screen_BattlePassView, Screen_BattlePassController> {
public:
    std::vector<Ref<Screen_BPExpProgress>> _expProgresBars;
    Ref<Node> _startNewBtn;
    std::vector<Ref<Screen_BPTabButton>> _lst_TabButtons;
    // Takes the touches on the reward list until it has scrolled to the player's rank.
    Ref<Node> _goLockScroll;
    Ref<Node> _rewardGroup;
    Ref<Node> _missionGroup;
    Ref<Text> _remainingTimeText;
    Ref<Text> _timeFrameText;
    Ref<Text> _missionRemainingTimeText;
    // Inactive rows kept outside the lists, copied for each rank and each mission.
    Ref<Screen_BPRewardMilestone> _rewardMilestonePrefab;
    Ref<Node> _rewardMilestoneContainer;
    Ref<ScrollRect> _rewardScrollRect;
    Ref<Screen_BPDailyMissionItem> _dailyMissionPrefab;
    Ref<Node> _missionItemContainer;

    BattlePass_ViewTabs currentTab = BattlePass_ViewTabs::Tab_Rewards;

    void InitUI() override;
    void UpdateView() override;
    void RefreshView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    const std::vector<Ref<Screen_BPRewardMilestone>>& RewardMilestones() const { return _rewardMilestones; }
    const std::vector<Ref<Screen_BPDailyMissionItem>>& MissionItems() const { return _missionItems; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void InitRewards();
    void InitMissions();
    Routine WaitSnap(int indexItem, int generation);
    void UpdateTimers();
    void BuyExp();
    void ShowTab(BattlePass_ViewTabs tab);
    void AskStartNew();

    std::vector<Ref<Screen_BPRewardMilestone>> _rewardMilestones;
    std::vector<Ref<Screen_BPDailyMissionItem>> _missionItems;
    // A newer scroll makes an older one give up.
    int _snapGeneration = 0;
    float _timerSecond = 0;

public:
    BOOST_DESCRIBE_CLASS(Screen_BattlePassView, (BaseView),
                         (_expProgresBars, _startNewBtn, _lst_TabButtons, _goLockScroll, _rewardGroup, _missionGroup,
                          _remainingTimeText, _timeFrameText, _missionRemainingTimeText, _rewardMilestonePrefab,
                          _rewardMilestoneContainer, _rewardScrollRect, _dailyMissionPrefab, _missionItemContainer),
                         (), ())
};
