// The main screen's own rules over a fresh save: which feature buttons the tutorial has unlocked, the "Wake up" button
// and the wake-driver steps it queues, the factory lesson once the next map is affordable, the tutorial steps its
// buttons complete, and the waiting steps it starts while no popup is open.
#include "MainHudFixture.h"

#include "game/data/ConfigVehicle.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/main/Screen_SettingView.h"
#include "game/world/map/Map.h"

#include <string>
#include <vector>

using Quillon::UserData;
using Quillon::UI::ViewLayerType;
using Step = TutorialStep;

namespace {
// Post hands a named click straight to the view and passes on what OnEvent returns. False means
// that the view has used the event up and the layers below do not get it.
struct MainGameScreenTest : MainHudFixture {
    bool Post(MainGameView& view, const std::string& name, const EventParams& params = {}) {
        return view.OnEvent(nullptr, UIEventType::ButtonClicked, name, params);
    }
};
} // namespace

TEST_F(MainGameScreenTest, EachFeatureButtonShowsOnceTheStepThatTeachesItIsPassed) {
    MainGameView& view = Open();
    struct Stage {
        Step passed;
        bool structure, statistic, order, factory, missions, manager;
    };
    // The rows build on one another: each step is passed on top of the earlier ones, so a row
    // lists what shows after all steps up to it. Reordering them would change what is being
    // tested.
    const std::vector<Stage> stages = {
        {Step::None, false, false, false, false, false, false},
        {Step::HireWorker3, true, true, false, false, false, false},
        {Step::PurchaseVehicle2, true, true, true, true, false, false},
        {Step::UpgradeMachine3, true, true, true, true, true, false},
        {Step::Manager1, true, true, true, true, true, true},
    };
    for (const Stage& stage : stages) {
        // The first row is the untouched save, so there is no step to pass for it.
        if (stage.passed != Step::None) Pass({stage.passed});
        // Adds the step's number to a failure message, since the same six checks run for each row.
        SCOPED_TRACE(static_cast<int>(stage.passed));
        EXPECT_EQ(Shown(view._structureBtn), stage.structure);
        EXPECT_EQ(Shown(view._statisticBtn), stage.statistic);
        EXPECT_EQ(Shown(view._orderBtn), stage.order);
        EXPECT_EQ(Shown(view._factoryBtn), stage.factory);
        EXPECT_EQ(Shown(view.MissionContainer), stage.missions);
        EXPECT_EQ(Shown(view._managerBtn), stage.manager);
    }
    // A fresh screen (back from a full screen) starts from the record as it stands.
    MainGameView::Remove(ViewLayerType::Main);
    // The new view saw none of the steps being passed, so what it shows can come only from the
    // saved record.
    MainGameView& again = Open();
    EXPECT_TRUE(Shown(again._managerBtn));
    EXPECT_TRUE(Shown(again.MissionContainer));
}

TEST_F(MainGameScreenTest, SleepingVehiclesShowWakeUpAndQueueTheWakeDriverStepsInTurn) {
    MainGameView& view = Open();
    EXPECT_FALSE(Shown(view.SleepButton));

    // The argument is the number of vehicles asleep. One is enough to show the button and queue
    // the first lesson.
    view.CheckSleepVehicles(1);
    EXPECT_TRUE(Shown(view.SleepButton));
    EXPECT_TRUE(Waiting(Step::WakeDriverFirst1));
    EXPECT_FALSE(Waiting(Step::WakeDriverSecond1)) << "the second lesson before the first was done";

    view.CheckSleepVehicles(0);
    EXPECT_FALSE(Shown(view.SleepButton));
    EXPECT_FALSE(Waiting(Step::WakeDriverFirst1)) << "a lesson about a sleeper with none asleep";

    // The second lesson is queued only after both steps of the first are passed; before that the
    // same call asked for WakeDriverFirst1.
    Pass({Step::WakeDriverFirst1, Step::WakeDriverFirst2});
    view.CheckSleepVehicles(2);
    EXPECT_TRUE(Waiting(Step::WakeDriverSecond1));
    // The number of sleepers changes while the lesson is already waiting. The count of 1 below
    // shows that a new report does not queue it twice.
    view.CheckSleepVehicles(3);
    EXPECT_EQ(std::count(Tutorial().WaitingSteps.begin(), Tutorial().WaitingSteps.end(), Step::WakeDriverSecond1), 1);
}

// The step is queued by the screen and must go with it, or it would be left waiting for a button
// that is no longer there.
TEST_F(MainGameScreenTest, TheWakeDriverStepsWaitOnlyWhileTheScreenExists) {
    MainGameView& view = Open();
    view.CheckSleepVehicles(1);
    ASSERT_TRUE(Waiting(Step::WakeDriverFirst1));
    MainGameView::Remove(ViewLayerType::Main);
    EXPECT_FALSE(Waiting(Step::WakeDriverFirst1));
}

// A map move destroys the map at once, while the old screen is still on its way out.
TEST_F(MainGameScreenTest, TheScreenFollowsTheMapsSleepersAndOutlivesTheMap) {
    Node& holder = scene.CreateNode("MapHolder");
    holder.SetActive(false); // the map's own start-up would build a whole valley
    Map& map = holder.AddComponent<Map>();
    // The map registers itself even though its node is inactive. It has to exist before Open so
    // that the screen finds it and listens to its command.
    ASSERT_EQ(Map::Instance(), &map);
    MainGameView& view = Open();

    // The list has one entry, and that entry is an empty reference. The screen therefore has to go
    // by the length of the list, not by the vehicles in it.
    map.SleepCommand.Execute({Ref<SleepVehicleInProductionChain>()});
    EXPECT_TRUE(Shown(view.SleepButton));
    map.SleepCommand.Execute({});
    EXPECT_FALSE(Shown(view.SleepButton));

    // The map goes first and the screen afterwards, with a frame in between. In that frame, and
    // when it is removed, the screen must not reach for a map that is gone.
    scene.DestroyImmediate(&holder);
    Frame();
    MainGameView::Remove(ViewLayerType::Main);
    Frame();
    EXPECT_FALSE(MainGameView::Find(ViewLayerType::Main));
}

TEST_F(MainGameScreenTest, TheFactoryLessonIsQueuedOnceTheNextMapIsAffordable) {
    const auto& next = Quillon::ConfigMap::Instance().Index().at("Map_2");
    // If the map cost no coins, the check made before the gold is set would not show that both are
    // needed.
    ASSERT_GT(next.CoinNeed, 0);
    Open();
    CoinManager::Instance().AddIncome(next.CoinNeed, false);
    EXPECT_FALSE(Waiting(Step::UpgradeFactoryIntroduce)) << "queued without the gold";
    UserData::Gold.Set(next.GoldNeed);
    // No frame has passed since the gold was set, so the change of gold itself must trigger the
    // check. Coins alone were not enough two lines earlier.
    EXPECT_TRUE(Waiting(Step::UpgradeFactoryIntroduce));
    // Another change of balance with the map still affordable runs the check again, and the step
    // must stay in the queue once.
    CoinManager::Instance().AddIncome(1, false);
    EXPECT_EQ(std::count(Tutorial().WaitingSteps.begin(), Tutorial().WaitingSteps.end(), Step::UpgradeFactoryIntroduce),
              1);
}

// "Order" is listed twice on purpose: the same button completes whichever of its steps is the
// current one.
TEST_F(MainGameScreenTest, ButtonsCompleteTheStepsThatAskForThem) {
    struct Case {
        std::string event;
        Step step;
    };
    for (const Case& c : std::vector<Case>{{"FactoryInfo", Step::UpgradeFactoryClickIcon},
                                           {"ManagerInfo", Step::Manager2},
                                           {"Order", Step::GetOrder},
                                           {"Order", Step::SeaportAcceptSecondOrder1},
                                           {"WakeUp", Step::WakeDriverSecond1}}) {
        SCOPED_TRACE(c.event);
        MainGameView& view = Open();
        Current(c.step);
        EXPECT_FALSE(Post(view, c.event)) << "the layers below no longer hear it";
        EXPECT_TRUE(Passed(c.step));
        // Tutorial() refers to the record in the save, so this clears it in place. Raise then
        // tells the listeners, and the next case starts without the steps passed here.
        Tutorial() = {};
        UserData::TutorialData.Raise();
    }
    // During its own step the factory button only moves the lesson on.
    MainGameView& view = Open();
    Current(Step::UpgradeFactoryClickIcon);
    Post(view, "FactoryInfo");
    Frame();
    // The main screen is still the view on its layer, so the press did not open another screen
    // over the lesson.
    EXPECT_EQ(MainGameView::Find(ViewLayerType::Main), &view);
}

TEST_F(MainGameScreenTest, BuildOpensOnTheFirstVehicleWhileTheTutorialTeachesBuyingOne) {
    struct Case {
        Step current;
        Screen_StructureTab tab;
    };
    // Buying a vehicle is the one case that changes the tab. The machine lesson and play without a
    // lesson both open on Machine.
    for (const Case& c : std::vector<Case>{{Step::PurchaseVehicle1, Screen_StructureTab::Vehicle},
                                           {Step::BuildMachine1, Screen_StructureTab::Machine},
                                           {Step::None, Screen_StructureTab::Machine}}) {
        SCOPED_TRACE(static_cast<int>(c.current));
        MainGameView& view = Open();
        if (c.current != Step::None) Current(c.current);
        Post(view, "Structure");
        Frame();
        Screen_StructureView* structure = Screen_StructureView::Find(ViewLayerType::Main);
        ASSERT_TRUE(structure);
        EXPECT_EQ(structure->CurrentTab(), c.tab);
        if (c.current != Step::None) {
            EXPECT_TRUE(Passed(c.current));
        }
        if (c.tab == Screen_StructureTab::Vehicle) {
            // Parameters are counted from 0, so this is the second one: the vehicle to start on,
            // which must be the first row of the vehicle table.
            auto id = structure->Parameter<std::string>(1);
            EXPECT_EQ(id.value_or(""), Quillon::ConfigVehicle::Instance().dataArray().front().ID);
        }
        Tutorial() = {};
        UserData::TutorialData.Raise();
    }
}

TEST_F(MainGameScreenTest, AWaitingStepStartsOnlyWhileNoPopupIsOpen) {
    Open();
    Screen_SettingView::Show(ShowType::Push, ViewLayerType::Topmost);
    Frame();
    // Makes sure the popup is really counted as open; otherwise the next check could pass for the
    // wrong reason.
    ASSERT_EQ(manager->GetViewCount(ViewLayerType::Topmost), 1);
    TutorialManager::Instance().AddTutorial(Step::Introduce);
    RunFor(0.2f);
    EXPECT_EQ(Tutorial().CurrentStep, Step::None) << "a step started under a popup";

    Screen_SettingView::Remove(ViewLayerType::Topmost);
    Frame();
    // The step is not added again after the popup closes, so the one that starts now is the one
    // that was left waiting.
    Frame();
    EXPECT_EQ(Tutorial().CurrentStep, Step::Introduce);
}
