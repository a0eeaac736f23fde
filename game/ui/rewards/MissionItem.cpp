/*
 * Fills a mission row from its config entry and keeps it in step with the player's saved progress.
 * Init stores the mission id and wires the two buttons. The later calls look up everything by that
 * id, the config for texts and navigation and MissionData for amounts. Widgets are optional, so
 * each is tested before use. Claiming and navigating are handed to the mission service and the UI
 * event manager.
 */
#include "game/ui/rewards/MissionItem.h"

#include "engine/scene/Node.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/UISystem.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/UserData.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/TutorialManager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(MissionItem)

using Quillon::ConfigMission;
using Quillon::ConfigMissionData;
using Quillon::UserData;

namespace {
// Gives a pointer into the config's own index, or null for an id it does not hold, so callers must
// test it before reading.
const ConfigMissionData* Row(int missionID) {
    const auto& index = ConfigMission::Instance().Index();
    auto found = index.find(missionID);
    return found == index.end() ? nullptr : &found->second;
}

// A null sprite switches the image off, and a later real sprite switches it on again.
void SetSprite(const Ref<UIImage>& image, SpriteRef sprite) {
    if (!image) return;
    image->Sprite = std::move(sprite);
    image->SetEnabled(image->Sprite != nullptr);
}

bool Contains(const std::vector<TutorialStep>& steps, TutorialStep step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}
} // namespace

float MissionItem::Progress(double current, double require) {
    // Nothing to do is done, not a bar of NaN.
    if (require == 0 && current == 0) return 1;
    // 30 of 120 gives 0.25, and 150 of 100 is cut to 1. A goal of 0 with some amount done divides
    // to infinity, which the clamp also turns into 1.
    return std::clamp(static_cast<float>(current / require), 0.0f, 1.0f);
}

// The id is kept even when the config has no such mission, but then nothing is drawn and neither
// button is wired.
void MissionItem::Init(int missionID) {
    _missionID = missionID;
    const ConfigMissionData* row = Row(missionID);
    if (!row) return;
    GameSprite* sprites = GameSprite::Instance();
    SetSprite(_missionTypeIcon, sprites ? sprites->GetMissionSpriteByRewardType(row->RewardType) : nullptr);
    if (_missionDescriptionTxt) _missionDescriptionTxt->Value = row->Description;
    UpdateRewardInfo(*row);
    // ClaimReward is virtual, so a click runs the derived row's override although the wiring is
    // done here.
    if (_claimRewardBtn) _claimRewardBtn->OnClick.Subscribe(*this, [this] { ClaimReward(); });
    if (_navigateBtn) _navigateBtn->OnClick.Subscribe(*this, [this] { Navigate(); });
}

void MissionItem::UpdateMissionInfo(const ConfigMissionData& configMission) {
    if (_missionDescriptionTxt) _missionDescriptionTxt->Value = configMission.Description;
}

// The count text is chosen in two steps: the reward's id, or the amount when the id is empty, and
// then for a port order the order's name.
void MissionItem::UpdateRewardInfo(const ConfigMissionData& configMission) {
    GameSprite* sprites = GameSprite::Instance();
    SetSprite(_rewardTypeIcon, sprites ? sprites->GetSpriteByRewardType(configMission.RewardType) : nullptr);
    if (!_rewardCountTxt) return;
    _rewardCountTxt->Value = configMission.RewardID.empty()
                                 ? DoubleExtensions::ConvertToString(configMission.RewardAmount)
                                 : configMission.RewardID;
    if (configMission.RewardType != RewardType::PortOrder) return;
    const auto& portOrders = Quillon::ConfigPortOrder::Instance().Index();
    // An order named "Harbor" reads "Harbor Map Fragment". An id not found among the port orders
    // leaves the text set above.
    if (auto order = portOrders.find(configMission.RewardID); order != portOrders.end())
        _rewardCountTxt->Value = order->second.Name + " Map Fragment";
}

// Reads the mission's entry afresh on each call, so it can be run on every change of MissionData.
// With no data or no entry for this id, the widgets keep what they last showed.
void MissionItem::UpdateProgress() {
    const auto missions = UserData::MissionData.Value();
    if (!missions) return;
    auto found = missions->CurrentMissions.find(_missionID);
    if (found == missions->CurrentMissions.end()) return;
    const Quillon::MissionProgress& progress = found->second;
    if (_progressSlider)
        _progressSlider->SetSliderValue(Progress(progress.CurrentAmount, progress.RequireAmount), true);
    if (_progressTxt)
        _progressTxt->Value = DoubleExtensions::ConvertToString(progress.CurrentAmount) + "/" +
                              DoubleExtensions::ConvertToString(progress.RequireAmount);
    // Reaching the goal exactly counts as done, so 120 of 120 shows the claim button and 119 of
    // 120 hides it. A goal of 0 with 0 done is complete here too, in agreement with Progress.
    const bool complete = progress.CurrentAmount >= progress.RequireAmount;
    if (_claimRewardBtn) _claimRewardBtn->GetNode().SetActive(complete);
    TutorialManager& tutorial = TutorialManager::Instance();
    // This method runs repeatedly while a mission stays complete, so the step is added only if it
    // has not been triggered yet.
    if (complete && !tutorial.IsTriggeredTutorial(TutorialStep::ClaimMissionRewards))
        tutorial.AddTutorial(TutorialStep::ClaimMissionRewards);
}

void MissionItem::ClaimReward() {
    // The id and the button's node are taken before the mission is finished. Nothing after that
    // call reads the row's own fields.
    const int missionID = _missionID;
    Ref<Node> from = _claimRewardBtn ? Ref<Node>(&_claimRewardBtn->GetNode()) : Ref<Node>();
    MissionManager::Instance().FinishMission(missionID, from);
    const auto tutorial = UserData::TutorialData.Value();
    if (!tutorial) return;
    // The step is completed only while it is listed as non-blocking and not yet as completed, so
    // later claims leave the tutorial alone.
    if (!Contains(tutorial->Completed, TutorialStep::ClaimMissionRewards) &&
        Contains(tutorial->NonBlockingSteps, TutorialStep::ClaimMissionRewards))
        TutorialManager::Instance().CompleteNonBlockingTutorial(TutorialStep::ClaimMissionRewards);
}

void MissionItem::Navigate() {
    const ConfigMissionData* row = Row(_missionID);
    if (!row) return;
    // The event's name and parameters come from the mission's config row, and the row passes
    // itself as the sender.
    Quillon::UI::UISystem::Instance().GetEventManager().PostEvent(this, Quillon::UI::UIEventType::MissionNavigation,
                                                                  row->Event, row->EventParams);
}
