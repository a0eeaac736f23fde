#include "game/ui/main/MainGameView.h"

#include "framework/core/AppSettings.h"
#include "framework/core/UserContext.h"
#include "game/common/GameUtilities.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/platform/analytics/AttributionManager.h"
#include "game/services/offers/DoubleSpeedController.h"
#include "game/services/offers/ExtraLogManager.h"
#include "game/services/offers/FlashSaleManager.h"
#include "game/services/offers/SpecialDeliveryController.h"
#include "game/services/offers/VipInvestorController.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/battlepass/Screen_BattlePassView.h"
#include "game/ui/economy/Screen_FactoryInfoView.h"
#include "game/ui/economy/Screen_StatisticView.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/managers/Screen_ManagerInfoView.h"
#include "game/ui/offers/Popup_DoubleSpeedView.h"
#include "game/ui/offers/Popup_ExtraLogView.h"
#include "game/ui/offers/Popup_FlashSaleView.h"
#include "game/ui/offers/Popup_VipInvestorView.h"
#include "game/ui/offers/Screen_DoubleMoneyView.h"
#include "game/ui/offers/Screen_SpecialDeliveryView.h"
#include "game/ui/orders/Popup_OrderInfoView.h"
#include "game/ui/shop/Screen_ShopView.h"
#include "game/world/map/Map.h"
#include "game/world/seaport/Seaport.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

REGISTER_COMPONENT(MainGameView)

using Quillon::UserData;
using Step = TutorialStep;

namespace {
// Each feature button shows once the step that teaches it is passed.
struct FeatureUnlock {
    Ref<Button> MainGameView::*button;
    Step step;
};
constexpr FeatureUnlock FeatureUnlocks[] = {
    {&MainGameView::_structureBtn, Step::HireWorker3},  {&MainGameView::_statisticBtn, Step::HireWorker3},
    {&MainGameView::_orderBtn, Step::PurchaseVehicle2}, {&MainGameView::_factoryBtn, Step::PurchaseVehicle2},
    {&MainGameView::_shopBtn, Step::PurchaseVehicle2},  {&MainGameView::_battlePassBtn, Step::UpgradeMachine3},
    {&MainGameView::_managerBtn, Step::Manager1},
};
constexpr Step MissionStripStep = Step::UpgradeMachine3;

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
}
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// An offer's icon follows its offer; each time it comes up from hidden the icon's showing is reported.
void ShowOffer(const Ref<Node>& icon, bool shown, RewardedAdsPlacement placement) {
    if (!icon) return;
    if (shown && !icon->ActiveSelf()) AttributionManager::LogAdIcon(AdsActionManager::GetPlacementName(placement));
    icon->SetActive(shown);
}

Step CurrentStep() {
    auto tutorial = UserData::TutorialData.Value();
    return tutorial ? tutorial->CurrentStep : Step::None;
}

// Completes the step on show when it is one of these.
bool CompleteIfCurrent(std::initializer_list<Step> steps) {
    if (std::find(steps.begin(), steps.end(), CurrentStep()) == steps.end()) return false;
    TutorialManager::Instance().CompleteCurrentTutorial();
    return true;
}

// The wake-driver steps need a sleeping vehicle and this screen; without either they leave the queue.
void RemoveWakeDriverSteps() {
    auto tutorial = UserData::TutorialData.Value();
    if (!tutorial) return;
    std::erase_if(tutorial->WaitingSteps,
                  [](Step step) { return step == Step::WakeDriverFirst1 || step == Step::WakeDriverSecond1; });
    UserData::TutorialData.Raise();
}
} // namespace

// ---- Opening -------------------------------------------------------------------------------------------------------

void MainGameView::InitUI() {
    BaseView::InitUI();
    // Pinches need a second finger; the installer starts the game with one. It stays on from here.
    Quillon::AppSettings::MultiTouch = true;
    // The top bar and the reward overlay stay for the whole run, over whatever screen is on the Main layer.
    if (!TopbarView::Find(ViewLayerType::Top)) TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    FX_ViewController::Instance().InitUI();

    ListenToSleepingVehicles();
    _mainCamera = Ref<MainCamera>(MainCamera::Current());
    if (touchHandler)
        touchHandler->InitTouchHandler([this](glm::vec2 previous, glm::vec2 current) { OnPan(previous, current); },
                                       [this](bool pressed) { OnTouch(pressed); },
                                       [this](glm::vec2 point) { OnClick(point); },
                                       [this](float previous, float current) { OnZoom(previous, current); });
    if (MissionContainer) MissionContainer->InitItems();

    if (!TutorialManager::Instance().IsPassTutorial(Step::UpgradeFactoryIntroduce)) {
        // The gold key answers at once with its balance, so the check also runs now.
        _subscriptions.push_back(UserData::Gold.Subscribe([this](int64_t) { CheckUpgradeFactory(); }));
        _subscriptions.push_back(
            CoinManager::Instance().UpdateCoinCommand.Subscribe([this] { CheckUpgradeFactory(); }));
    }
    // The icon is the button's holder, with its name and dot.
    _subscriptions.push_back(UserData::SpecialDeliveryData.Subscribe([this](const auto&) {
        if (Node* icon = SpecialDeliveryButton ? SpecialDeliveryButton->GetNode().Parent() : nullptr)
            icon->SetActive(SpecialDeliveryController::Instance().IsUnlock());
    }));
    ListenToOffers();
    ListenToSeaport();
    _subscriptions.push_back(UserData::TutorialData.Subscribe([this](const auto& tutorial) {
        if (tutorial) ApplyFeatureUnlocks(*tutorial);
    }));
}

void MainGameView::ListenToOffers() {
    FlashSaleManager& flashSale = FlashSaleManager::Instance();
    _subscriptions.push_back(flashSale.CanActiveFlashSale.Subscribe(
        [this](bool on) { ShowOffer(FlashSaleContainer, on, RewardedAdsPlacement::FlashSale); }));
    _subscriptions.push_back(flashSale.ActiveFlashSale.Subscribe([this](bool running) {
        if (Button* button = FlashSaleContainer ? FlashSaleContainer->GetComponentInChildren<Button>(true) : nullptr)
            button->Interactable = !running;
        SetShown(FlashSaleTitleTxt, !running);
        SetShown(FlashSaleCooldownTxt, running);
    }));
    _subscriptions.push_back(flashSale.CooldownTime.Subscribe([this](float seconds) {
        if (FlashSaleCooldownTxt)
            FlashSaleCooldownTxt->Value = GameUtilities::SecondToString_MinuteSecond(static_cast<int64_t>(seconds));
    }));

    ExtraLogManager& extraLog = ExtraLogManager::Instance();
    _subscriptions.push_back(extraLog.CanActiveExtraLog.Subscribe(
        [this](bool on) { ShowOffer(ExtraLogContainer, on, RewardedAdsPlacement::ExtraLogs); }));
    _subscriptions.push_back(extraLog.CooldownTimeExpireExtraLog.Subscribe([this](float seconds) {
        if (ExtraLogCooldownImg)
            ExtraLogCooldownImg->SetValueWithoutNotify(seconds / ExtraLogManager::DURATION_WHEN_APPEAR);
    }));

    DoubleSpeedController& doubleSpeed = DoubleSpeedController::Instance();
    doubleSpeed.CheckStart();
    ShowOffer(_doubleSpeedContainer, doubleSpeed.IsAppearing(), RewardedAdsPlacement::DoubleSpeed);
    _subscriptions.push_back(doubleSpeed.ActiveCommand.Subscribe(
        [this](bool on) { ShowOffer(_doubleSpeedContainer, on, RewardedAdsPlacement::DoubleSpeed); }));
    _subscriptions.push_back(doubleSpeed.CooldownAppear.Subscribe([this](float share) {
        if (_doubleSpeedFillImage) _doubleSpeedFillImage->SetValueWithoutNotify(share);
    }));
    _subscriptions.push_back(doubleSpeed.DurationRemain.Subscribe([this](const std::string& remain) {
        if (_doubleSpeedTxt) _doubleSpeedTxt->Value = remain;
    }));
    // The check above may already have resumed a boost, before the subscription below could hear of it.
    const bool boosting = doubleSpeed.CurState() == DoubleSpeedController::State::Active;
    SetShown(_doubleSpeedTxt, boosting);
    SetShown(_doubleSpeedProgressBarContainer, !boosting);
    SetShown(_doubleSpeedLbl, !boosting);
    _subscriptions.push_back(doubleSpeed.ApplingCommand.Subscribe([this](bool applying) {
        SetShown(_doubleSpeedTxt, applying);
        SetShown(_doubleSpeedLbl, !applying);
        SetShown(_doubleSpeedProgressBarContainer, !applying);
    }));

    VipInvestorController& investor = VipInvestorController::Instance();
    ShowOffer(_vipInvestorContainer, investor.Available(), RewardedAdsPlacement::VipInvestor);
    _subscriptions.push_back(investor.AvailableCommand.Subscribe(
        [this](bool on) { ShowOffer(_vipInvestorContainer, on, RewardedAdsPlacement::VipInvestor); }));
}

// The seaport button shows once the seaport opens; its dot whenever there is something to do there.
void MainGameView::ListenToSeaport() {
    _subscriptions.push_back(
        SeaportService::Instance().IsUnlock.Subscribe([this](bool unlocked) { SetShown(SeaportButtonGO, unlocked); }));
    _subscriptions.push_back(UserData::SeaportData.Subscribe([this](const auto&) { CheckNotiSeaport(); }));
    _subscriptions.push_back(UserData::PortOrderData.Subscribe([this](const auto&) { CheckNotiSeaport(); }));
    _subscriptions.push_back(UserData::Gold.Subscribe([this](int64_t) { CheckNotiSeaport(); }));
    _subscriptions.push_back(CoinManager::Instance().UpdateCoinCommand.Subscribe([this] { CheckNotiSeaport(); }));
}

void MainGameView::CheckNotiSeaport() {
    const SeaportService& seaport = SeaportService::Instance();
    PortOrderService& cards = PortOrderService::Instance();
    SetShown(NotiSeaport, seaport.CanBuildSeaport() || seaport.IsBuildSeaportComplete() ||
                              seaport.HasPortOrderToChoose() || seaport.CanBuildPortOrder() ||
                              seaport.IsBuildPortOrderComplete() || cards.CanUpgradeAnyPortOrder() ||
                              cards.CanUnlockAnyPortOrder());
}

// The map may go before this screen does (a map move destroys it at once); the token then simply has nothing left to
// release.
void MainGameView::ListenToSleepingVehicles() {
    Map* map = Map::Instance();
    CheckSleepVehicles(map ? static_cast<int>(map->SleepVehiclesInProductionChain().size()) : 0);
    if (!map) return;
    _subscriptions.push_back(map->SleepCommand.Subscribe(
        [this](const auto& sleeping) { CheckSleepVehicles(static_cast<int>(sleeping.size())); }));
}

void MainGameView::ApplyFeatureUnlocks(const Quillon::TutorialData&) {
    const TutorialManager& tutorial = TutorialManager::Instance();
    for (const FeatureUnlock& unlock : FeatureUnlocks)
        SetShown(this->*unlock.button, tutorial.IsPassTutorial(unlock.step));
    SetShown(MissionContainer, tutorial.IsPassTutorial(MissionStripStep));
}

// ---- Tutorial queueing ---------------------------------------------------------------------------------------------

void MainGameView::CheckSleepVehicles(int currentSleepVehicleCount) {
    SetShown(SleepButton, currentSleepVehicleCount > 0);
    if (currentSleepVehicleCount <= 0) {
        RemoveWakeDriverSteps();
        return;
    }
    TutorialManager& tutorial = TutorialManager::Instance();
    if (!tutorial.IsTriggeredTutorial(Step::WakeDriverFirst1))
        tutorial.AddTutorial(Step::WakeDriverFirst1);
    else if (tutorial.IsPassTutorial(Step::WakeDriverFirst2) && !tutorial.IsTriggeredTutorial(Step::WakeDriverSecond1))
        tutorial.AddTutorial(Step::WakeDriverSecond1);
}

// The factory lesson waits until the player could move to the second map. A table with no second map compares with
// nothing, so the lesson comes at once.
void MainGameView::CheckUpgradeFactory() {
    const auto& maps = Quillon::ConfigMap::Instance().dataArray();
    auto next =
        std::find_if(maps.begin(), maps.end(), [](const Quillon::ConfigMapData& row) { return row.Index == 2; });
    const Quillon::ConfigMapData need = next == maps.end() ? Quillon::ConfigMapData{} : *next;
    if (need.CoinNeed > CoinManager::Instance().TotalCoin() || UserData::Gold.Value() < need.GoldNeed) return;
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.IsTriggeredTutorial(Step::UpgradeFactoryIntroduce)) return;
    tutorial.AddTutorial(Step::UpgradeFactoryIntroduce);
}

// ---- Every frame ---------------------------------------------------------------------------------------------------

void MainGameView::UpdateView() {
    BaseView::UpdateView();
    auto* manager = Quillon::UI::ViewManager::Instance();
    // The welcome back, due or on show, goes before the next lesson; one already on show it lets finish.
    const bool welcomeBack = Map::IsOfflineIncomePending && Map::IsOfflineIncomePending();
    if (manager && manager->GetViewCount(ViewLayerType::Topmost) == 0 && !welcomeBack)
        TutorialManager::Instance().CheckStartWaitingTutorial();
}

// ---- Touches -------------------------------------------------------------------------------------------------------

// The rig may come after the screen (a test, a map still loading); look again until there is one.
MainCamera* MainGameView::MapCamera() {
    if (!_mainCamera) _mainCamera = Ref<MainCamera>(MainCamera::Current());
    return _mainCamera.Get();
}

bool MainGameView::IsBlockMoving() { return TutorialManager::Instance().IsBlockMoving(); }

void MainGameView::OnPan(glm::vec2 previous, glm::vec2 current) {
    if (previous == current || IsBlockMoving()) {
        moving = false;
        return;
    }
    moving = true;
    if (MainCamera* camera = MapCamera()) camera->UpdatePositionFromScreenPoint(current, previous);
}

void MainGameView::OnTouch(bool pressed) {
    if (pressed) return;
    if (moving && !IsBlockMoving())
        if (MainCamera* camera = MapCamera()) camera->AutoMove();
    moving = false;
}

void MainGameView::OnClick(glm::vec2 screenPoint) {
    Node* hit = Map::TapTarget(screenPoint);
    if (!hit) return;
    MapInputEvent tap{Ref<Node>(hit)};
    Map::Events().HandleEvent(tap);
}

void MainGameView::OnZoom(float previousDistance, float currentDistance) {
    if (IsBlockMoving()) return;
    if (MainCamera* camera = MapCamera()) camera->CheckZoom(currentDistance - previousDistance);
}

// ---- Events --------------------------------------------------------------------------------------------------------

bool MainGameView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                           const EventParams& eventParams) {
    if (eventName == "Statistic") {
        Screen_StatisticView::Show(ShowType::Change, ViewLayerType::Main);
    } else if (eventName == "FactoryInfo") {
        // During the factory lesson the tap only moves the lesson on; its next step opens the screen.
        if (!CompleteIfCurrent({Step::UpgradeFactoryClickIcon}))
            Screen_FactoryInfoView::Show(ShowType::Change, ViewLayerType::Main, {});
    } else if (eventName == "ManagerInfo") {
        CompleteIfCurrent({Step::Manager2});
        Screen_ManagerInfoView::Show(ShowType::Change, ViewLayerType::Main,
                                     ViewParams(eventParams.begin(), eventParams.end()));
    } else if (eventName == "Structure") {
        OpenStructure();
    } else if (eventName == "Order") {
        CompleteIfCurrent({Step::GetOrder, Step::SeaportAcceptFirstOrder1, Step::SeaportAcceptSecondOrder1});
        Popup_OrderInfoView::Open();
    } else if (eventName == "Seaport") {
        Seaport::OpenSeaport();
    } else if (eventName == "SpecialDelivery") {
        Screen_SpecialDeliveryView::Show(ShowType::Change, ViewLayerType::Main, {});
    } else if (eventName == "Shop") {
        Screen_ShopView::Show(ShowType::Change, ViewLayerType::Main, {});
    } else if (eventName == "BattlePass") {
        Screen_BattlePassView::Show(ShowType::Change, ViewLayerType::Main, {});
    } else if (eventName == "DoubleMoney") {
        Screen_DoubleMoneyView::Show(ShowType::Change, ViewLayerType::Main);
    } else if (eventName == "FlashSale") {
        Popup_FlashSaleView::Show(ShowType::Change, ViewLayerType::Main);
    } else if (eventName == "ExtraLog") {
        Popup_ExtraLogView::Show(ShowType::Change, ViewLayerType::Main);
    } else if (eventName == "VipInvestor") {
        Popup_VipInvestorView::Show(ShowType::Change, ViewLayerType::Main);
    } else if (eventName == "DoubleSpeed") {
        // Only while the icon is showing; the showing holds still until the popup is answered.
        DoubleSpeedController& doubleSpeed = DoubleSpeedController::Instance();
        if (doubleSpeed.CurState() == DoubleSpeedController::State::Appear) {
            doubleSpeed.PauseAppear();
            Popup_DoubleSpeedView::Show(ShowType::Change, ViewLayerType::Main);
        }
    } else if (eventName == "WakeUp") {
        // A step that holds the camera still keeps it on what the step asks to be tapped, which the player could
        // not drag back into view; only the step that teaches this button lets it move.
        const bool held = IsBlockMoving() && CurrentStep() != Step::WakeDriverSecond1;
        CompleteIfCurrent({Step::WakeDriverSecond1});
        if (Map* map = Map::Instance(); map && !held) map->ZoomCameraFocus();
    }
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

// While the tutorial teaches buying a vehicle the list opens on the first vehicle; otherwise on the machines.
void MainGameView::OpenStructure() {
    const auto& vehicles = Quillon::ConfigVehicle::Instance().dataArray();
    if (CurrentStep() == Step::PurchaseVehicle1 && !vehicles.empty()) {
        TutorialManager::Instance().CompleteCurrentTutorial();
        Screen_StructureView::Show(ShowType::Change, ViewLayerType::Main,
                                   {Screen_StructureTab::Vehicle, vehicles.front().ID});
        return;
    }
    CompleteIfCurrent({Step::BuildMachine1});
    Screen_StructureView::Show(ShowType::Change, ViewLayerType::Main, {Screen_StructureTab::Machine});
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void MainGameView::DropSubscriptions() {
    for (Subscription& subscription : std::exchange(_subscriptions, {}))
        subscription.Release();
}

void MainGameView::OnDispose() {
    DropSubscriptions();
    BaseView::OnDispose();
}

void MainGameView::OnDestroyed() {
    // Our own handlers go first: the raise below must not reach a screen on its way out.
    DropSubscriptions();
    // At shutdown the save goes before the scene; there is then no queue left to tidy.
    if (Quillon::UserContext::Exists()) RemoveWakeDriverSteps();
    BaseView::OnDestroyed();
}
