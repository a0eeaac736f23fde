// The framework's tutorial flows: a runner over a flow of steps, its delays and scripts, and several flows side by
// side.
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/Lifetime.h"
#include "framework/ui/Action/Action.h"
#include "framework/ui/Tutorial/MultiFlowTutorial.h"

#include <gtest/gtest.h>

using namespace Quillon::Tutorial;

namespace {
// Gives each test a freshly reset clock, a two-step flow that starts at "wait" and goes on to
// "later", and a runner on a scene node that shares the flow. Nothing advances on its own: a test
// starts the runner and then calls Frame.
struct TutorialFlowTest : ::testing::Test {
    TutorialFlowTest() {
        Time::Reset();
        flow = std::make_shared<TutorialFlowData>();
        flow->SetStartTutorial("wait");
        NodeData::TutorialData& wait = flow->AddTutorial("wait", "ActionTutorialNode", "Wait a frame or two");
        // Steps are chained by ID. "later" names no successor, which ends the flow and leaves
        // nothing to start after it.
        wait.NextTutorial = "later";
        // The script takes one line a frame while it waits in a coroutine: it is a few frames long.
        wait.SetList("Action", {"(number)1", "(number)2"});
        // No script: done as soon as it runs, which is after its delay.
        NodeData::TutorialData& later = flow->AddTutorial("later", "ActionTutorialNode", "Nothing to wait for");
        later.DelayTime = 2;
        // The scene holds the component, so this plain pointer is good only as long as the scene
        // member is.
        runner = &scene.CreateNode("Flow").AddComponent<TutorialManager>();
        runner->tutorialFlow = flow;
    }
    // The body runs before the members are destroyed, so the teardown happens while the scene and
    // the flow still exist.
    ~TutorialFlowTest() override { Quillon::Lifetime::TeardownAll(); }
    // Updates the scene first and the shared Action instance second, one update of each per call.
    void Frame(float dt = 0.1f) {
        scene.RunFrame(dt);
        Quillon::UI::Action::Action::GetInstance().UpdateAction();
    }

    Scene scene;
    std::shared_ptr<TutorialFlowData> flow;
    TutorialManager* runner = nullptr;
};
} // namespace

TEST_F(TutorialFlowTest, StepsRunInTurnAfterTheirDelayAndTheFlowFinishes) {
    runner->InitTutorial();
    runner->StartTutorial();
    ASSERT_NE(runner->GetCurrentTutorial(), nullptr);
    EXPECT_EQ(runner->GetCurrentTutorial()->GetID(), "wait");
    // Stops on the frame where "wait" finishes, so the frames after it count towards the delay of
    // "later". The limit of five turns a stuck script into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 5 && runner->GetNumFinishTutorial() == 0; ++i)
        Frame();
    EXPECT_EQ(runner->GetLastTutorialFinish(), "wait") << "done once its script ended";
    ASSERT_NE(runner->GetCurrentTutorial(), nullptr);
    // Two frames give 0.2 s of the 2 s delay: "later" is already current but has not run.
    Frame(0.1f);
    Frame(0.1f);
    ASSERT_NE(runner->GetCurrentTutorial(), nullptr);
    EXPECT_FALSE(runner->GetCurrentTutorial()->IsRun()) << "still waiting out its two seconds";
    for (int i = 0; i < 20 && !runner->IsFinished(); ++i)
        Frame(0.1f);
    // Counted from the reset in the constructor, so a skipped delay would show here as too small a
    // time.
    EXPECT_GE(Time::UnscaledSinceStartup(), 2.0);
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_EQ(runner->GetListTutorialFinished(), (std::vector<std::string>{"wait", "later"}));
    Frame();
    EXPECT_FALSE(runner->IsRunning());
}

TEST_F(TutorialFlowTest, AFlowStartsAfterTheSavedStepOrNotAtAll) {
    MultiFlowTutorial& flows = scene.CreateNode("Flows").AddComponent<MultiFlowTutorial>();
    Frame();
    EXPECT_FALSE(flows.StartTutorial(0, "")) << "no flows, so disabled";

    MultiFlowTutorial& some = scene.CreateNode("Some").AddComponent<MultiFlowTutorial>();
    some.ListTutorialFlow = {Ref<TutorialManager>(runner)};
    Frame();
    // The second argument is the step already done, so the flow resumes at its successor: "wait"
    // gives "later".
    EXPECT_TRUE(some.StartTutorial(0, "wait"));
    EXPECT_EQ(runner->GetCurrentTutorial()->GetID(), "later");
    EXPECT_EQ(some.GetCurrentRunningTutorialManager(), runner);

    runner->Reset();
    EXPECT_FALSE(some.StartTutorial(0, "later")) << "the last step has no next";
    Frame();
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(some.GetTutorialFlowID(*runner), 0);
}

TEST(TutorialFlowDataTest, KeysAndPositionsReadAsTheyAreWritten) {
    NodeData::TutorialData data;
    data.ID = "1";
    data.SetData("ShowMessage", "True");
    data.SetData("MessagePos", "LeftBottom");
    data.SetData("ArrowPos", "Num");
    data.SetList("Data", {"a", "b"});
    // No manager is passed; the answers below come from the step's data alone.
    DoNothingTutorial step(nullptr, data);
    EXPECT_TRUE(step.IsShowMessage());
    EXPECT_EQ(step.GetMessagePosition(), MessagePosition::LeftBottom);
    EXPECT_EQ(step.GetArrowPosition(), ArrowPosition::Right) << "only the first ten names count";
    EXPECT_EQ(step.GetListData(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(step.IsDone());
    step.Done();
    EXPECT_TRUE(step.IsDone());
    // A key that was not set reads as an empty string.
    EXPECT_EQ(data.GetValue("Missing"), "");
}
