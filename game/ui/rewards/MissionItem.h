#pragma once
// One story mission as a row: its picture, what to do, its reward, a bar of its progress, a claim button shown once
// it is done and a go button that takes the player where it can be advanced. The missions screen and the main
// screen's mission strip each derive their own row from it and refresh its progress from MissionData.
//
//     row->Init(missionId);     // wires both buttons; the derived row then follows MissionData
//
// Both buttons are wired here in code, so their templates carry no event of their own.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/IEvent.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"

#include <boost/describe.hpp>

namespace Quillon {
struct ConfigMissionData;
}

class MissionItem : public Component, public Quillon::UI::IEventSender {
public:
    Ref<UIImage> _missionTypeIcon;
    Ref<UIImage> _rewardTypeIcon;
    Ref<Text> _missionDescriptionTxt;
    Ref<Text> _rewardCountTxt;
    Ref<Text> _progressTxt;
    Ref<Quillon::UI::ViewPresenter::ProgressBar> _progressSlider;
    Ref<Button> _claimRewardBtn;
    Ref<Button> _navigateBtn;

    // Draws the row of the ConfigMission id and wires its two buttons. Once per row.
    virtual void Init(int missionID);
    // The reward's icon and its count: the compact amount, the reward's id where it has one, or a port order's
    // name and " Map Fragment".
    virtual void UpdateRewardInfo(const Quillon::ConfigMissionData& configMission);
    // Pays the mission with its fly-ins from the claim button, and ends the tutorial's claim step.
    virtual void ClaimReward();
    // The bar, "done/goal" and the claim button, from the current missions. Nothing once the mission is no longer
    // current.
    virtual void UpdateProgress();
    // Posts the row's go-to event for the world's navigation.
    virtual void Navigate();

    void UpdateMissionInfo(const Quillon::ConfigMissionData& configMission);
    int MissionID() const { return _missionID; }

    // The bar's share: done / goal, and a goal of nothing is complete.
    static float Progress(double current, double require);

protected:
    int _missionID = 0;

public:
    BOOST_DESCRIBE_CLASS(MissionItem, (Component),
                         (_missionTypeIcon, _rewardTypeIcon, _missionDescriptionTxt, _rewardCountTxt, _progressTxt,
                          _progressSlider, _claimRewardBtn, _navigateBtn),
                         (), ())
};
