// The guided tutorial: queueing by priority, showing a step after its delay, completing and chaining, resuming after a
// restart, and the steps marked done because the player is already past them.
#include "game/model/EconTestSupport.h"

#include "engine/scene/Scene.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/ScreenPort.h"
#include "game/services/WorldPort.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TutorialManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Quillon;
using Step = TutorialStep;

namespace {
// blockers is a net count: showing adds one and removing takes one away, so 0 means each blocker
// shown has been removed again. The other counters only grow, unless a test resets them.
class TutorialScreens : public ScreenPort {
public:
    void ShowTutorialBlocker() override { ++blockers; }
    void RemoveTutorialBlocker() override { --blockers; }
    void ShowTutorial(bool) override { ++speeches; }
    void CloseTutorial() override { ++closed; }
    void CloseStructure() override { ++structureClosed; }

    int blockers = 0;
    int speeches = 0;
    int closed = 0;
    int structureClosed = 0;
};

// Records what the tutorial asks of the world. The placement callback is kept instead of being
// run, so a test decides when the wagon arrives and can check the state before and after.
class TutorialWorld : public WorldPort {
public:
    void Focus(const std::string& id, bool, bool) override { focused.push_back(id); }
    // Without a wagon this returns false and drops the callback, leaving presented and placed as
    // they were. With one it returns true at once, although the placing is still to come.
    bool PresentVehicle(const std::string& id, float fraction, std::function<void()> onPlaced) override {
        if (!hasWagon) return false;
        presented = {id, fraction};
        placed = std::move(onPlaced);
        return true;
    }

    bool hasWagon = false;
    std::pair<std::string, float> presented;
    std::function<void()> placed;
    std::vector<std::string> focused;
};

class TutorialLog : public PlatformPort {
public:
    // The port passes a plain number, which is cast back so that tests can compare against Step
    // names.
    void LogTutorial(int step, bool skipped) override { logged.emplace_back(static_cast<Step>(step), skipped); }
    std::vector<std::pair<Step, bool>> logged;
};

// One line of the tutorial sheet. Tests fill it by position, so the field order matters:
// {Step::GetOrder, Step::None, 3} is a step with no follow-up and priority 3. Inserting a field in
// the middle would shift the meaning of the rows below.
struct Row {
    Step id;
    Step next = Step::None;
    int priority = 0;
    float delay = 0;
    Step start = Step::None;
    bool nonBlocking = false;
    bool blockInteract = false;
};

// The sheet refers to steps by number, so both the ID and the links to other steps go through
// this. Introduce becomes "1" and Reason "2", the same numbers the save holds.
std::string N(Step step) { return std::to_string(static_cast<int>(step)); }
} // namespace

class TutorialTest : public EconTest {
protected:
    // The scene is created after the base set-up and released after the base teardown, so it still
    // exists while the base cleans up.
    void SetUp() override {
        EconTest::SetUp();
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        EconTest::TearDown();
        scene.reset();
    }

    // Builds the whole sheet as tab-separated text. The columns follow the header, not the order
    // of Row: priority and delay come before the next step, and the start step is last. A new
    // column has to be added to the header and to the row at the same position.
    void Steps(const std::vector<Row>& rows) {
        std::string text = "ID\tPriority\tDelayTimeToStar\tIsNonBlockingTutorial\tNextStep\tBlockInteract\tStartStep\n";
        for (const Row& row : rows)
            text += N(row.id) + "\t" + std::to_string(row.priority) + "\t" + std::to_string(row.delay) + "\t" +
                    (row.nonBlocking ? "true" : "false") + "\t" + N(row.next) + "\t" +
                    (row.blockInteract ? "true" : "false") + "\t" + N(row.start) + "\n";
        Sheet("ConfigTutorial", text);
    }

    // The save, the ports, and a current map whose coins the steps can top up.
    void Start(const std::string& mapId = "m1") {
        // The save is loaded before the map id is set, so the load cannot replace the map a test
        // asked for. Calling Start again after NextRun plays a restart with the same three fakes,
        // whose counts carry over.
        LoadSave();
        ScreenPort::Install(screens);
        WorldPort::Install(world);
        PlatformPort::Install(log);
        UserData::MapId.Set(mapId);
        CoinManager::Instance().Init();
    }

    // Moves the clock and the scene together in frames of 0.1 s, so delays pass whether they are
    // measured by time or by frames.
    void Run(double seconds) {
        // The small margin absorbs rounding. Ten additions of 0.1 give slightly less than 1, so
        // Run(1) would play an eleventh frame if it compared with seconds alone.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock->Advance(0.1);
            scene->RunFrame(0.1f);
        }
    }

    // Looks the record up at each call instead of keeping a reference, because a test that
    // restarts loads its save anew and an older reference might no longer be the current record.
    static TutorialData& Data() { return *UserData::TutorialData.Value(); }
    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }

    // Past the first check, which only resumes a step left by a closed game.
    void PastFirstCheck() { Tutorial().CheckStartWaitingTutorial(); }

    std::unique_ptr<Scene> scene;
    // The fixture shares ownership of the fakes with the ports, so tests can read what was
    // recorded. A test that loops over several runs has to clear the counts it checks.
    std::shared_ptr<TutorialScreens> screens = std::make_shared<TutorialScreens>();
    std::shared_ptr<TutorialWorld> world = std::make_shared<TutorialWorld>();
    std::shared_ptr<TutorialLog> log = std::make_shared<TutorialLog>();
};

TEST_F(TutorialTest, ANewPlayerStartsAtTheIntroductionAndEachStepChainsToTheNext) {
    // Two steps without delay, so each speech comes in the same call that starts its step. Only
    // Introduce blocks interaction, which shows that the flag follows the current step.
    Steps({{Step::Introduce, Step::Reason, 0, 0, Step::None, false, true}, {Step::Reason}});
    Start();
    auto& tutorial = Tutorial();

    tutorial.Init();
    // Init queues the introduction for a save with no completed steps, but does not start it.
    EXPECT_EQ(Data().WaitingSteps, std::vector<Step>{Step::Introduce});
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::None) << "the first check only looks for an interrupted step";
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::Introduce);
    EXPECT_TRUE(Data().WaitingSteps.empty());
    EXPECT_TRUE(tutorial.IsBlockInteract());
    EXPECT_TRUE(tutorial.IsActiveTutorial.Value());
    EXPECT_EQ(screens->speeches, 1);

    // Completing a step with a follow-up starts that one directly, with no check in between. The
    // speech count rises to 2 while closed stays 0, because the chain goes on.
    tutorial.CompleteCurrentTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::Reason);
    EXPECT_FALSE(tutorial.IsBlockInteract());
    EXPECT_EQ(screens->speeches, 2);
    EXPECT_EQ(screens->closed, 0);

    tutorial.CompleteCurrentTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::None);
    EXPECT_EQ(Data().Completed, (std::vector<Step>{Step::Introduce, Step::Reason}));
    EXPECT_EQ(screens->closed, 1) << "the speech closes at the end of the chain";
    EXPECT_FALSE(tutorial.IsActiveTutorial.Value());
    // The second value is the skipped flag: both steps were played through, so it is false for
    // each.
    EXPECT_EQ(log->logged, (std::vector<std::pair<Step, bool>>{{Step::Introduce, false}, {Step::Reason, false}}));
    EXPECT_NE(Stored("TutorialData").find("\"Completed\":[1,2]"), std::string::npos);

    // Nothing is shown: only the flags are cleared.
    tutorial.CompleteCurrentTutorial();
    EXPECT_EQ(Data().Completed.size(), 2u);
}

TEST_F(TutorialTest, WaitingStepsStartLowestPriorityFirstAndNonBlockingOnesRunBeside) {
    // The priorities are 3 for GetOrder and 1 for Manager2. ClaimMissionRewards is marked as
    // non-blocking.
    Steps({{Step::Introduce},
           {Step::GetOrder, Step::None, 3},
           {Step::Manager2, Step::None, 1},
           {Step::ClaimMissionRewards, Step::None, 0, 0, Step::None, true}});
    Start();
    auto& tutorial = Tutorial();
    PastFirstCheck();

    tutorial.AddTutorial(Step::GetOrder);
    tutorial.AddTutorial(Step::Manager2);
    tutorial.AddTutorial(Step::ClaimMissionRewards);
    // GetOrder was added first, yet Manager2 stands in front because 1 is lower than 3. The
    // non-blocking step is kept in a list of its own and takes no place in this queue.
    EXPECT_EQ(Data().WaitingSteps, (std::vector<Step>{Step::Manager2, Step::GetOrder}));
    EXPECT_EQ(Data().NonBlockingSteps, std::vector<Step>{Step::ClaimMissionRewards});
    // A step counts as triggered once it is under way, before it is completed.
    EXPECT_TRUE(tutorial.IsTriggeredTutorial(Step::ClaimMissionRewards));
    EXPECT_FALSE(tutorial.IsTriggeredTutorial(Step::Introduce));

    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::Manager2);
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::Manager2) << "one step at a time";
    tutorial.CompleteCurrentTutorial();
    // Manager2 has no follow-up, so the next waiting step starts only when the queue is checked
    // again.
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::GetOrder);

    // Completing a non-blocking step names it explicitly and leaves the current blocking step
    // alone.
    tutorial.CompleteNonBlockingTutorial(Step::ClaimMissionRewards);
    EXPECT_TRUE(Data().NonBlockingSteps.empty());
    EXPECT_TRUE(tutorial.IsPassTutorial(Step::ClaimMissionRewards));
    EXPECT_EQ(Data().CurrentStep, Step::GetOrder);
}

TEST_F(TutorialTest, AGameClosedDuringAStepResumesItsSequenceAndRequeuesTheWakeDriverSteps) {
    Steps({{Step::Introduce},
           {Step::HireWorker1, Step::HireWorker2},
           {Step::HireWorker2, Step::HireWorker3, 0, 0, Step::HireWorker1},
           {Step::WakeDriverFirst1, Step::WakeDriverFirst2},
           {Step::WakeDriverFirst2}});
    Start();
    // With the introduction done, Init treats this as a returning player and does not queue it
    // again.
    Data().Completed = {Step::Introduce};
    Data().CurrentStep = Step::HireWorker2;
    auto& tutorial = Tutorial();

    tutorial.Init();
    // This first check does the resuming. It follows the start step of HireWorker2, so the current
    // step goes back to HireWorker1, and the coins for the hire are topped up.
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::HireWorker1);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), 150) << "enough coins for the first hire";

    NextRun();
    Start();
    Data().CurrentStep = Step::WakeDriverFirst2;
    Data().Completed = {Step::Introduce, Step::WakeDriverFirst1};
    // The wake-driver steps are handled by Init itself, before any check. Their rows name no start
    // step, so going back to the first one does not come from the sheet. WakeDriverFirst1 is also
    // taken out of Completed, otherwise it would count as passed while waiting to be shown again.
    Tutorial().Init();
    EXPECT_EQ(Data().CurrentStep, Step::None);
    EXPECT_EQ(Data().WaitingSteps, std::vector<Step>{Step::WakeDriverFirst1});
    EXPECT_FALSE(Tutorial().IsPassTutorial(Step::WakeDriverFirst1));
}

TEST_F(TutorialTest, TheStartDelayBlocksInputAndAStepDoneMeanwhileLeavesNoBlockerOrSpeech) {
    // Both steps wait 2 s before their speech.
    Steps({{Step::Introduce, Step::Reason, 0, 2}, {Step::Reason, Step::None, 0, 2}});
    Start();
    auto& tutorial = Tutorial();
    tutorial.Init();
    PastFirstCheck();

    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(screens->blockers, 1);
    EXPECT_EQ(screens->speeches, 0);
    // 1.9 s is just short of the delay, and the next 0.2 s brings the total to 2.1 s. The blocker
    // must go in the same stretch in which the speech appears.
    Run(1.9);
    EXPECT_EQ(screens->speeches, 0);
    Run(0.2);
    EXPECT_EQ(screens->blockers, 0);
    EXPECT_EQ(screens->speeches, 1);

    // Reason starts with its own delay and is done by the game before it is shown.
    tutorial.CompleteCurrentTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::Reason);
    EXPECT_EQ(screens->blockers, 1);
    // Only 1 of the 2 seconds has passed when Reason is completed, so its delayed start is still
    // pending. Completing has to cancel it and take its blocker away.
    Run(1);
    tutorial.CompleteCurrentTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::None);
    EXPECT_EQ(screens->blockers, 0) << "the blocker of Reason went with it";
    // Long enough to pass the moment at which the cancelled start would have fired.
    Run(3);
    EXPECT_EQ(screens->speeches, 1) << "no late speech for a step already done";
}

TEST_F(TutorialTest, AStepThePlayerIsAlreadyPastIsMarkedDoneInsteadOfShown) {
    Steps({{Step::Introduce},
           {Step::SeaportCompleteFirstOrder1, Step::SeaportCompleteFirstOrder2},
           {Step::SeaportCompleteFirstOrder2},
           {Step::SeaportCompleteFirstBuild1, Step::SeaportCompleteFirstBuild2},
           {Step::SeaportCompleteFirstBuild2}});
    Start();
    auto& tutorial = Tutorial();
    PastFirstCheck();
    auto& seaport = *UserData::SeaportData.Value();

    // The first build order is delivered and the build under way.
    seaport.TriggerBuildTime = Now();
    // The second order step is done while the first is not, so the first is queued for a player
    // who is already past it.
    Data().Completed = {Step::SeaportCompleteFirstOrder2};
    tutorial.AddTutorial(Step::SeaportCompleteFirstOrder1);
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::None);
    // Order1 is added behind Order2 because Completed keeps the order of completion. Its follow-up
    // is already done, so no step is started.
    EXPECT_EQ(Data().Completed,
              (std::vector<Step>{Step::SeaportCompleteFirstOrder2, Step::SeaportCompleteFirstOrder1}));
    // The log marks the step as skipped, and only one entry is written.
    EXPECT_EQ(log->logged, (std::vector<std::pair<Step, bool>>{{Step::SeaportCompleteFirstOrder1, true}}));
    EXPECT_EQ(screens->speeches, 0);

    // The build's time is out but the phase is still 0: the build lesson is shown.
    seaport.TriggerBuildComplete = true;
    tutorial.AddTutorial(Step::SeaportCompleteFirstBuild1);
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::SeaportCompleteFirstBuild1);
    // The list holds a single entry, so the step that was passed earlier did not move the view.
    EXPECT_EQ(world->focused, std::vector<std::string>{"Seaport"});
}

TEST_F(TutorialTest, TheFactoryStepsArePassedByAPlayerAlreadyOnTheSecondMap) {
    Sheet("ConfigMap", "ID\tIndex\nm1\t1\nm2\t2\n");
    Steps({{Step::UpgradeFactoryIntroduce, Step::UpgradeFactoryClickIcon}, {Step::UpgradeFactoryClickIcon}});
    // Each map is a run of its own: on m1, with index 1, the lesson is shown, and on m2, with
    // index 2, it is passed.
    for (const char* map : {"m1", "m2"}) {
        SCOPED_TRACE(map);
        Start(map);
        auto& tutorial = Tutorial();
        PastFirstCheck();
        tutorial.AddTutorial(Step::UpgradeFactoryIntroduce);
        tutorial.CheckStartWaitingTutorial();
        if (std::string(map) == "m1") {
            EXPECT_EQ(Data().CurrentStep, Step::UpgradeFactoryIntroduce);
        } else {
            EXPECT_EQ(Data().CurrentStep, Step::None);
            // Seven steps are marked done although the sheet lists only two, so passing does not
            // depend on the rows or follow their links.
            for (int step = 45; step <= 51; ++step)
                EXPECT_TRUE(tutorial.IsPassTutorial(static_cast<Step>(step))) << step;
        }
        NextRun();
    }
}

TEST_F(TutorialTest, TheBoughtWagonIsShownOffWhenThereIsOneAndTheBuildScreenClosesEitherWay) {
    Steps({{Step::PurchaseVehicle2}});
    for (bool hasWagon : {false, true}) {
        SCOPED_TRACE(hasWagon);
        // The fakes outlive each pass of the loop, so what the last pass recorded is cleared
        // before the next.
        world->hasWagon = hasWagon;
        screens->structureClosed = 0;
        world->focused.clear();
        Start();
        auto& tutorial = Tutorial();
        // Declared before the subscription whose handler writes to it, so it is destroyed after
        // the subscription handle.
        std::vector<Step> done;
        auto heard = tutorial.CompleteTutorialCommand.Subscribe([&](Step step) { done.push_back(step); });
        PastFirstCheck();
        tutorial.AddTutorial(Step::PurchaseVehicle2);
        tutorial.CheckStartWaitingTutorial();

        tutorial.CompleteCurrentTutorial();

        EXPECT_EQ(done, std::vector<Step>{Step::PurchaseVehicle2}) << "the timed offers hear it";
        // With no wagon there is no placement to wait for, so completing the step closes the build
        // screen at once and the view stays where it is.
        if (!hasWagon) {
            EXPECT_EQ(screens->structureClosed, 1);
            EXPECT_TRUE(world->focused.empty());
        } else {
            EXPECT_EQ(world->presented, (std::pair<std::string, float>{"RawGrapeWapon", 0.6f}));
            EXPECT_EQ(screens->structureClosed, 0) << "it closes once the wagon is in place";
            // Plays the moment the wagon arrives. Only now may the screen close and the view move
            // to the wagon.
            world->placed();
            EXPECT_EQ(screens->structureClosed, 1);
            EXPECT_EQ(world->focused, std::vector<std::string>{"RawGrapeWapon"});
        }
        NextRun();
    }
}

TEST_F(TutorialTest, ASaveFromBeforeTheSeaportPassesItsStepsAtStartUp) {
    Start();
    auto& tutorial = Tutorial();

    tutorial.CheckAutoPassTutorialSeaportAndUpgradeFactory();
    EXPECT_TRUE(Data().Completed.empty()) << "a new player is not touched";

    // One completed step is enough to make this an existing player. From here only the install
    // version decides.
    Data().Completed = {Step::Introduce};
    UserData::InstallVersion.Set("1.0.0");
    tutorial.CheckAutoPassTutorialSeaportAndUpgradeFactory();
    EXPECT_EQ(Data().Completed.size(), 1u) << "a player who started on this version is not touched";

    // No stored install version marks a save from before the seaport.
    UserData::InstallVersion.Set(std::nullopt);
    tutorial.CheckAutoPassTutorialSeaportAndUpgradeFactory();
    // The 27 entries are the introduction that was already there plus 26 steps added behind it.
    ASSERT_EQ(Data().Completed.size(), 27u);
    EXPECT_EQ(Data().Completed[1], Step::SeaportIntroduce1);
    EXPECT_EQ(Data().Completed.back(), Step::UpgradeFactoryFinal);
}

TEST_F(TutorialTest, AcceptingAnOrderCompletesTheSeaportAcceptStep) {
    Steps({{Step::SeaportAcceptFirstOrder2}});
    Start();
    auto& tutorial = Tutorial();
    PastFirstCheck();
    tutorial.AddTutorial(Step::SeaportAcceptFirstOrder2);
    tutorial.CheckStartWaitingTutorial();

    // The order is made by the real service, so the test covers the link between accepting and the
    // tutorial: the step is completed without any call to the tutorial manager.
    OrderService::Instance().CreateOrderToBuildSeaport(10);
    OrderService::Instance().AcceptOrder(UserData::OrderData.Value()->Orders[0]);

    EXPECT_TRUE(tutorial.IsPassTutorial(Step::SeaportAcceptFirstOrder2));
    EXPECT_EQ(Data().CurrentStep, Step::None);
}

// The marker is one way into the seaport; opening it from anywhere completes the step that waits for the opening.
TEST_F(TutorialTest, OpeningTheSeaportCompletesTheStepThatWaitsForIt) {
    Steps({{Step::SeaportCompleteFirstOrder1, Step::SeaportCompleteFirstOrder2},
           {Step::SeaportCompleteFirstOrder2},
           {Step::SeaportCompleteSecondOrder1},
           {Step::SeaportPortOrder}});
    Start();
    auto& tutorial = Tutorial();
    PastFirstCheck();
    // Only a build order is delivered, so the step is not passed already.
    UserData::SeaportData.Value()->NextCurrentPhaseToUnlock = 1;
    tutorial.AddTutorial(Step::SeaportCompleteFirstOrder1);
    tutorial.CheckStartWaitingTutorial();
    ASSERT_EQ(Data().CurrentStep, Step::SeaportCompleteFirstOrder1);

    // One opening completes the waiting step and starts its follow-up. The second opening below
    // must not complete that one too, or its lesson would be lost.
    tutorial.OpenSeaport();
    EXPECT_TRUE(tutorial.IsPassTutorial(Step::SeaportCompleteFirstOrder1));
    EXPECT_EQ(Data().CurrentStep, Step::SeaportCompleteFirstOrder2);
    tutorial.OpenSeaport();
    EXPECT_EQ(Data().CurrentStep, Step::SeaportCompleteFirstOrder2) << "the next step waits for the build";
    tutorial.CompleteCurrentTutorial();

    // Moves the seaport on by one phase, with the next phase again one ahead of the current one,
    // so that the step for the second order is due.
    UserData::SeaportData.Value()->CurrentPhaseToUnlock = 1;
    UserData::SeaportData.Value()->NextCurrentPhaseToUnlock = 2;
    tutorial.AddTutorial(Step::SeaportCompleteSecondOrder1);
    tutorial.CheckStartWaitingTutorial();
    tutorial.OpenSeaport();
    EXPECT_TRUE(tutorial.IsPassTutorial(Step::SeaportCompleteSecondOrder1));

    // The port-order step waits for the finished seaport only.
    tutorial.AddTutorial(Step::SeaportPortOrder);
    tutorial.CheckStartWaitingTutorial();
    // The seaport is not complete yet, so this opening leaves the step standing. The same call
    // completes it once BuildSeaportComplete is set.
    tutorial.OpenSeaport();
    EXPECT_EQ(Data().CurrentStep, Step::SeaportPortOrder);
    UserData::SeaportData.Value()->BuildSeaportComplete = true;
    tutorial.OpenSeaport();
    EXPECT_TRUE(tutorial.IsPassTutorial(Step::SeaportPortOrder));
}

// A planter hired from a screen opened during the lesson before passes the hiring lesson, whose coins would no longer
// pay for the next one; with none hired the lesson is shown.
TEST_F(TutorialTest, APlanterHiredBeforeItsLessonPassesTheLesson) {
    Steps({{Step::Introduce}, {Step::HirePlanter2, Step::HirePlanter3}, {Step::HirePlanter3}});
    // Lists the one planter whose ownership decides whether the lesson is passed.
    Sheet("ConfigPlanter", "ID_NPC\nPlanter\n");
    Start();
    auto& tutorial = Tutorial();
    PastFirstCheck();

    tutorial.AddTutorial(Step::HirePlanter2);
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::HirePlanter2);

    // Clears the current step and the completed list by hand, so that the same lesson can be
    // queued again in this run.
    Data().CurrentStep = Step::None;
    Data().Completed.clear();
    UserData::NPCOfVineyardData.Value()->Owner.insert_or_assign("Planter", 5);
    tutorial.AddTutorial(Step::HirePlanter2);
    tutorial.CheckStartWaitingTutorial();
    EXPECT_EQ(Data().CurrentStep, Step::None);
    // The follow-up HirePlanter3 is marked done together with the lesson, so the chain does not
    // continue into it.
    EXPECT_EQ(Data().Completed, (std::vector<Step>{Step::HirePlanter2, Step::HirePlanter3}));
}
