#pragma once
// What the current map earned while the game was away, capped at the offline limit, and three ways to take it: as it
// is, twice for an ad, or three times for 20 gems. It lies over everything on the Highest layer; only the reward
// fly-ins draw above it. Whichever way it closes, the leaving time is stamped afresh, so the same absence never pays
// twice. Opened by its controller alone:
//
//     Screen_OfflineRewardController::Instance().CheckPushPopup();
//
// Events: "Continue", "WatchAds", "SpendGem". It takes all three for itself, so that no screen underneath acts on
// them too.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/rewards/Screen_OfflineRewardController.h"

class Screen_OfflineRewardView : public GameScreen<Screen_OfflineRewardView, Screen_OfflineRewardController> {
public:
    Ref<Text> _incomeReceive;
    Ref<Text> _incomeLimitTitle;
    Ref<Text> _incomeLimitDesc;
    Ref<Node> _exceedTime;
    Ref<Node> _notEnoughGemGo;
    // The price of the triple is written in the template.
    Ref<Text> _gemPrice;
    Ref<Button> _spendGem;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    void Close(std::function<void()> callBack, bool playAnimOut) override;
    using GameScreen::Close;

    double RewardCoinOffline() const { return rewardCoinOffline; }

    // "2H 0M", or with days "3D 4H 5M" where days are asked for and there are some.
    static std::string TimeText(int64_t ticks, bool withDays);

protected:
    void OnDestroyed() override;

private:
    void WatchAds();
    void SpendGem();
    void Continue();

    double rewardCoinOffline = 0;
    bool _canWatchAds = false;
    // This screen set Showing and has not closed.
    bool _holdsShowing = false;

public:
    BOOST_DESCRIBE_CLASS(Screen_OfflineRewardView, (BaseView),
                         (_incomeReceive, _incomeLimitTitle, _incomeLimitDesc, _exceedTime, _notEnoughGemGo, _gemPrice,
                          _spendGem),
                         (), ())
};
