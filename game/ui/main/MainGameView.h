#pragma once
// The screen over the valley while the game is played. Behind everything it shows lies a full-screen touch surface
// that turns the player's fingers into the map's input: a drag pans the camera and lets it glide on when the finger
// is lifted, two fingers zoom, and a tap is cast as a ray into the world and posted on the map's bus as a
// MapInputEvent, for the tapped object to answer. While the tutorial holds the camera still, pans, glides and zooms
// are dropped; taps still pass.
//
// The surface draws on its own canvas under the world markers, and the markers under the rest of the screen, so a
// marker's button takes its tap before the map does, and the screen's own buttons before either.
//
// Over it: the feature buttons, each shown once the tutorial has taught what it opens; the special delivery's icon once
// it is unlocked; the mission strip; the "Wake up" button while vehicles sleep, which queues the wake-driver steps;
// and the queueing of the factory-upgrade step once the next map can be afforded. Every frame with no popup open it
// lets the tutorial start a waiting step. Every full screen it opens replaces it on the Main layer, and the layer's
// history makes a fresh one when that screen closes, so all of this runs again on every return to the map.
//
// The timed offers' icons at the right follow their offers: each shows while its offer runs, with its countdown.
//
// Events: "Statistic", "FactoryInfo", "ManagerInfo", "Structure", "Order", "Seaport", "SpecialDelivery", "WakeUp",
// "Shop", "BattlePass", "DoubleMoney", "FlashSale", "ExtraLog", "VipInvestor", "DoubleSpeed" (only while its icon
// shows).
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigTutorial.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/main/MainUIMissionContainer.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/input/TouchHandler.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Quillon {
struct TutorialData;
}

class MainGameController : public Quillon::UI::Controller {};

class MainGameView : public GameScreen<MainGameView, MainGameController> {
public:
    void InitUI() override;
    void UpdateView() override;
    void OnDispose() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // The touch surface's callbacks.
    void OnPan(glm::vec2 previous, glm::vec2 current);
    void OnTouch(bool pressed);
    void OnClick(glm::vec2 screenPoint);
    void OnZoom(float previousDistance, float currentDistance);

    // The "Wake up" button shows while any vehicle sleeps; the first sleeper queues the first wake-driver step, and
    // once that lesson is done a later one queues the second. With none asleep both leave the queue.
    void CheckSleepVehicles(int currentSleepVehicleCount);
    // The seaport button's dot: something to build, confirm, choose, load, claim, unlock or evolve there.
    void CheckNotiSeaport();

    bool IsMoving() const { return moving; }

    // Template
    Ref<TouchHandler> touchHandler;
    Ref<Node> SeaportButtonGO;
    Ref<Node> NotiSeaport;
    Ref<Button> SpecialDeliveryButton;
    Ref<Button> SleepButton;
    Ref<MainUIMissionContainer> MissionContainer;
    // The boost offers' icons, hidden as the template has them until their offers run.
    Ref<Node> FlashSaleContainer;
    Ref<Text> FlashSaleTitleTxt;
    Ref<Text> FlashSaleCooldownTxt;
    Ref<Node> ExtraLogContainer;
    Ref<Slider> ExtraLogCooldownImg;
    Ref<Node> _doubleSpeedContainer;
    Ref<Text> _doubleSpeedLbl;
    Ref<Text> _doubleSpeedTxt;
    Ref<Slider> _doubleSpeedFillImage;
    Ref<Node> _doubleSpeedProgressBarContainer;
    Ref<Node> _vipInvestorContainer;
    // The feature buttons along the bottom.
    Ref<Button> _structureBtn;
    Ref<Button> _statisticBtn;
    Ref<Button> _orderBtn;
    Ref<Button> _shopBtn;
    Ref<Button> _factoryBtn;
    Ref<Button> _managerBtn;
    Ref<Button> _battlePassBtn;

protected:
    // Takes the wake-driver steps out of the queue: they wait only while this screen exists.
    void OnDestroyed() override;

private:
    MainCamera* MapCamera();
    static bool IsBlockMoving();

    void ListenToSleepingVehicles();
    void ListenToOffers();
    void ListenToSeaport();
    void CheckUpgradeFactory();
    void ApplyFeatureUnlocks(const Quillon::TutorialData& tutorial);
    void DropSubscriptions();

    void OpenStructure();

    Ref<MainCamera> _mainCamera;
    // The current touch is dragging the camera.
    bool moving = false;
    // Held here rather than by the node, so that they can go before the destroy hook raises the tutorial record.
    std::vector<Subscription> _subscriptions;

public:
    BOOST_DESCRIBE_CLASS(MainGameView, (BaseView),
                         (touchHandler, SeaportButtonGO, NotiSeaport, SpecialDeliveryButton, SleepButton,
                          MissionContainer, FlashSaleContainer, FlashSaleTitleTxt, FlashSaleCooldownTxt,
                          ExtraLogContainer, ExtraLogCooldownImg, _doubleSpeedContainer, _doubleSpeedLbl,
                          _doubleSpeedTxt, _doubleSpeedFillImage, _doubleSpeedProgressBarContainer,
                          _vipInvestorContainer, _structureBtn, _statisticBtn, _orderBtn, _shopBtn, _factoryBtn,
                          _managerBtn, _battlePassBtn),
                         (), ())
};
