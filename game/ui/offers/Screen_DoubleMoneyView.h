#pragma once
// The double-money offer, a full screen over the striped cloth (the world is not drawn while it is open): the
// doubled income banked so far, up to six hours, with a rewarded ad for one hour more; and, once unlocked, the big
// chest that three ads earn, claimable once and then resting eight hours. It redraws on every change of the offer's
// record.
//
//     Screen_DoubleMoneyView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "WatchAds", "Claim".
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/common/BaseView.h"

#include <vector>

class Screen_DoubleMoneyController : public Quillon::UI::Controller {};

class Screen_DoubleMoneyView : public GameScreen<Screen_DoubleMoneyView, Screen_DoubleMoneyController> {
public:
    Ref<Text> _accuActiveTime;
    Ref<Text> _cdChestTime;
    Ref<Slider> _accumulateTimeSlider;
    // One per ad towards the chest, shown through the parent of the first.
    std::vector<Ref<Toggle>> _togles;
    Ref<Node> _bigChestGo;
    Ref<Button> _claimBigChestBtn;
    Ref<Button> _watchAdsBtn;
    // The slider's full scale: six hours.
    double _maxTimeAccu = 2.16e11;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    void UpdateUi();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Node* TogglesParent() const;

public:
    BOOST_DESCRIBE_CLASS(Screen_DoubleMoneyView, (BaseView),
                         (_accuActiveTime, _cdChestTime, _accumulateTimeSlider, _togles, _bigChestGo, _claimBigChestBtn,
                          _watchAdsBtn),
                         (), ())
};
