/*
 * Builds the battle pass screen from prefab rows, then redraws it from the shared pass data.
 * InitUI creates the reward and mission rows before it subscribes, so a change of the pass reaches
 * rows that already exist through RefreshView. The countdown texts run apart from that, once a
 * second from UpdateView. Buttons arrive as event names in OnEvent, and buying experience changes
 * the user data and raises it instead of touching the bars and rows directly.
 */
#include "game/ui/battlepass/Screen_BattlePassView.h"

#include "engine/base/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TextFormat.h"
#include "game/common/GameUtilities.h"
#include "game/data/ConfigBattlePassReward.h"
#include "game/model/UserData.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/progression/TrackingManager.h"
#include "game/ui/common/PopUp_Question_IconView.h"
#include "game/ui/common/Popup_QuestionView.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/world/camera/MainCamera.h"

#include <algorithm>
#include <string>

REGISTER_COMPONENT(Screen_BattlePassView)

using Quillon::BattlePassData;
using Quillon::UserData;

namespace {
// One purchase is worth exactly the experience of one level.
constexpr int ExpBought = BattlePassData::EXP_PER_LEVEL;

// "12/29" of a local time.
std::pair<int, int> MonthAndDay(int64_t localTicks) {
    // The text starts as yyyy-MM-dd, so the month sits at 5 and the day at 8; stoi drops a leading
    // zero, and "2024-05-09" gives {5, 9}. Text too short to hold a date gives {0, 0} instead of
    // an exception from substr or stoi.
    const std::string iso = ticks::FormatIso(localTicks);
    if (iso.size() < 10) return {0, 0};
    return {std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))};
}

// A moment already past counts as zero, so the timers stop at 0 and do not show negative parts.
int64_t Left(int64_t until, int64_t now) { return std::max<int64_t>(0, until - now); }
} // namespace

// ---- Opening -------------------------------------------------------------------------------------------------------

void Screen_BattlePassView::InitUI() {
    BaseView::InitUI();
    InitRewards();
    InitMissions();
    ShowTab(currentTab);
    UserData::BattlePassData.Subscribe(*this, [this](const auto&) { RefreshView(); });
}

void Screen_BattlePassView::InitRewards() {
    if (!_rewardMilestonePrefab || !_rewardMilestoneContainer) return;
    const int loopLevel = BattlePassManager::Instance().LoopLevel();
    // The loop rank is included, so the last row is the repeating reward.
    for (int level = 1; level <= loopLevel; ++level) {
        Ref<Node> copy = Clone(_rewardMilestonePrefab->GetNode(), _rewardMilestoneContainer.Get());
        if (!copy) continue;
        auto* row = copy->GetComponent<Screen_BPRewardMilestone>();
        if (!row) continue;
        // The copy gets its rank and look while still inactive, and is shown only when filled in.
        row->Init(level);
        copy->SetActive(true);
        _rewardMilestones.emplace_back(row);
    }
    const auto pass = UserData::BattlePassData.Value();
    // At pass level 4 this is index 4, the row of rank 5. At the loop rank it is one past the last
    // row, which WaitSnap clamps back; without pass data the list starts at the top.
    const int next = pass ? std::min(pass->Level(), loopLevel) : 0;
    StartRoutine(WaitSnap(next, ++_snapGeneration));
}

// The row at the position is the next rank to reach: positions count from 0, ranks from 1.
Routine Screen_BattlePassView::WaitSnap(int indexItem, int generation) {
    // The rows were only just created, so the frame is left to finish before their rectangles are
    // read.
    co_await EndOfFrame();
    // An outdated routine leaves the lock node alone, because the newer one still has its own
    // scroll to finish.
    if (generation != _snapGeneration || _rewardMilestones.empty()) co_return;
    const int index = std::clamp(indexItem, 0, static_cast<int>(_rewardMilestones.size()) - 1);
    // The callback can run after this routine has ended, so it captures its own copy of the
    // reference and neither the view nor a local by reference.
    Ref<Node> lock = _goLockScroll;
    auto unlock = [lock] {
        if (lock) lock->SetActive(false);
    };
    const Ref<Screen_BPRewardMilestone>& row = _rewardMilestones[static_cast<size_t>(index)];
    auto* rowRect = row ? row->GetNode().GetComponent<RectTransform>() : nullptr;
    auto* screenRect = GetNode().GetComponent<RectTransform>();
    if (rowRect && screenRect) {
        const glm::vec4 r = rowRect->ScreenRect();
        const glm::vec4 s = screenRect->ScreenRect();
        // The rectangles are read as x, y, width, height. On a screen of {0, 0, 1080, 1920}, a row
        // at {0, 1800, 1080, 200} ends at 2000 and needs the scroll; one at y 1700 ends at 1900,
        // is whole on screen, and the list stays where it is.
        if (r.x >= s.x && r.y >= s.y && r.x + r.z <= s.x + s.z && r.y + r.w <= s.y + s.w) {
            unlock();
            co_return;
        }
    }
    auto* layout = _rewardMilestoneContainer ? _rewardMilestoneContainer->GetComponent<LayoutGroup>() : nullptr;
    // With nothing to scroll, the lock has to be released here, or it would go on taking the
    // touches on the list.
    if (!_rewardScrollRect || !layout) {
        unlock();
        co_return;
    }
    GameUtilities::SnapTo(*_rewardScrollRect, index, *layout, 0, 500, 0.5f, 0.5f, unlock);
}

void Screen_BattlePassView::InitMissions() {
    if (!_dailyMissionPrefab || !_missionItemContainer) return;
    for (const auto& row : Quillon::ConfigBattlePassMission::Instance().dataArray()) {
        Ref<Node> copy = Clone(_dailyMissionPrefab->GetNode(), _missionItemContainer.Get());
        if (!copy) continue;
        auto* item = copy->GetComponent<Screen_BPDailyMissionItem>();
        if (!item) continue;
        item->Init(row.ID);
        copy->SetActive(true);
        _missionItems.emplace_back(item);
    }
}

// ---- Redrawing -----------------------------------------------------------------------------------------------------

void Screen_BattlePassView::RefreshView() {
    const auto pass = UserData::BattlePassData.Value();
    // Without a pass the whole redraw is skipped and the widgets keep their last state.
    if (!pass) return;
    for (const Ref<Screen_BPExpProgress>& bar : _expProgresBars)
        if (bar) bar->UpdateProgress();
    for (const Ref<Screen_BPRewardMilestone>& row : _rewardMilestones)
        if (row) row->UpdateStatus();
    for (const Ref<Screen_BPDailyMissionItem>& item : _missionItems)
        if (item) item->UpdateProgress();
    if (_startNewBtn) _startNewBtn->SetActive(pass->Level() >= BattlePassManager::Instance().LoopLevel());
    // A new season moves the dates, so they are written with everything else rather than once.
    if (_timeFrameText) {
        const auto [startMonth, startDay] = MonthAndDay(pass->StartTimeInTicks);
        const auto [endMonth, endDay] = MonthAndDay(pass->ExpireTimeInTicks);
        _timeFrameText->Value =
            TextFormat::Format("Time frame: {0}/{1} - {2}/{3}", startMonth, startDay, endMonth, endDay);
    }
}

void Screen_BattlePassView::UpdateView() {
    BaseView::UpdateView();
    // Unscaled time keeps the countdown going when the game's time scale is slowed or zero. The
    // timer starts at 0, so the first update already fills in the texts.
    _timerSecond -= Time::UnscaledDeltaTime();
    if (_timerSecond > 0) return;
    _timerSecond = 1;
    UpdateTimers();
}

void Screen_BattlePassView::UpdateTimers() {
    const auto pass = UserData::BattlePassData.Value();
    if (!pass) return;
    const int64_t now = Time::NowLocalTicks();
    if (_remainingTimeText) {
        const int64_t span = Left(pass->ExpireTimeInTicks, now);
        // Hours are what remains after whole days: 53 hours left reads "2d 5h".
        _remainingTimeText->Value = TextFormat::Format("Ends in: <color=#FF5A36>{0}d {1}h</color>",
                                                       span / ticks::PerDay, span / ticks::PerHour % 24);
    }
    if (_missionRemainingTimeText) {
        const int64_t span = Left(pass->MissionExpireTimeInTicks, now);
        // Each unit is cut to what the larger one leaves over: 12307 seconds are 3 hours, 205 % 60
        // = 25 minutes and 12307 % 60 = 7 seconds, so "3h 25m 7s".
        _missionRemainingTimeText->Value =
            TextFormat::Format("Mission refresh in: <color=#FF5A36>{0}h {1}m {2}s</color>", span / ticks::PerHour % 24,
                               span / ticks::PerMinute % 60, span / ticks::PerSecond % 60);
    }
}

// ---- Events --------------------------------------------------------------------------------------------------------

bool Screen_BattlePassView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                    const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "CloseScreen_BattlePass")
        Close(nullptr, true);
    else if (eventName == "BuyExp")
        BuyExp();
    else if (eventName == "Rewards")
        ShowTab(BattlePass_ViewTabs::Tab_Rewards);
    else if (eventName == "Missions")
        ShowTab(BattlePass_ViewTabs::Tab_Missions);
    else if (eventName == "StartNew")
        AskStartNew();
    // The base view gets every event, including those handled above.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_BattlePassView::BuyExp() {
    const int64_t price = BattlePassManager::Instance().GemToBuyEXP();
    auto buy = [] {
        // Price and balance are read again when the player answers, since either may have changed
        // while the popup was open. Too few gems returns false before anything is spent or
        // tracked.
        const int64_t price = BattlePassManager::Instance().GemToBuyEXP();
        if (UserData::Gem.Value() < price) return false;
        UserData::Gem.SetAndRaise(UserData::Gem.Value() - price);
        TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::SpendResource,
                                          {static_cast<double>(price), RewardType::Gem});
        auto pass = UserData::BattlePassData.Value();
        // Both fields are changed in place on the shared pass, which tells nobody by itself. The
        // single Raise after them makes the subscribers redraw, this view among them, with both
        // changes already made.
        pass->BuyEXPByGoldTimes += 1;
        pass->Exp += ExpBought;
        UserData::BattlePassData.Raise();
        if (FX_ViewView* fx = FX_ViewView::Find(ViewLayerType::UI_FX))
            fx->PlayFX_Reward(RewardType::BattlePassExp, std::nullopt, "", 0, {});
        return true;
    };
    // The last value tells the popup whether the gems cover the price at the moment it opens; the
    // buy callback still makes its own test.
    PopUp_Question_IconView::Show(ShowType::Push, ViewLayerType::Topmost,
                                  {PopUp_Question_IconViewData{"Purchase Seeds", "Buy", "No", ExpBought, price, buy,
                                                               nullptr, UserData::Gem.Value() >= price}});
}

void Screen_BattlePassView::ShowTab(BattlePass_ViewTabs tab) {
    // The stored tab, the button faces and the two page groups change together here, so switching
    // tabs should go through this method to keep them in agreement.
    currentTab = tab;
    for (const Ref<Screen_BPTabButton>& button : _lst_TabButtons)
        if (button) button->UpdateButton_Status(currentTab);
    if (_rewardGroup) _rewardGroup->SetActive(tab == BattlePass_ViewTabs::Tab_Rewards);
    if (_missionGroup) _missionGroup->SetActive(tab == BattlePass_ViewTabs::Tab_Missions);
}

void Screen_BattlePassView::AskStartNew() {
    Popup_QuestionView::Show(ShowType::Push, ViewLayerType::Topmost,
                             {std::string("NEW SEASON PASS"),
                              std::string("Are you sure you want to start new Season Pass?"), std::string("Ok"),
                              std::string("Cancel"), Popup_QuestionView::Answer([] {
                                  // The season ends from the popup's answer callback, not from the
                                  // button event that opened it.
                                  BattlePassManager::Instance().EndBattlePass();
                                  return true;
                              }),
                              std::any()});
}

// ---- World drawing -------------------------------------------------------------------------------------------------

void Screen_BattlePassView::OnEnabled() {
    BaseView::OnEnabled();
    // Paired with OnDisabled, which turns world rendering back on; without that half the world
    // would stay undrawn after the screen closes.
    MainCamera::Rendering(false);
}

void Screen_BattlePassView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
