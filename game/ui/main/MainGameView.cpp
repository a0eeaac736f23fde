#include "game/ui/main/MainGameView.h"

#include "framework/core/AppSettings.h"
#include "framework/core/UserContext.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/economy/Screen_FactoryInfoView.h"
#include "game/ui/economy/Screen_StatisticView.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/managers/Screen_ManagerInfoView.h"
#include "game/ui/orders/Popup_OrderInfoView.h"
#include "game/world/map/Map.h"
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
    {&MainGameView::_managerBtn, Step::Manager1},
};
constexpr Step MissionStripStep = Step::UpgradeMachine3;

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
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
    _subscriptions.push_back(UserData::TutorialData.Subscribe([this](const auto& tutorial) {
        if (tutorial) ApplyFeatureUnlocks(*tutorial);
    }));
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
    if (manager && manager->GetViewCount(ViewLayerType::Topmost) == 0)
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
    } else if (eventName == "WakeUp") {
        CompleteIfCurrent({Step::WakeDriverSecond1});
        if (Map* map = Map::Instance()) map->ZoomCameraFocus();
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
