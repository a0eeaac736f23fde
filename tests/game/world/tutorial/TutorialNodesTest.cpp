// The tutorial's step components on bare nodes: which steps show or lift them, what the whole tutorial being passed
// does at creation, and that a destroyed node hears no more of the tutorial.
#include "game/model/EconTestSupport.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/model/TutorialData.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/tutorial/TutorialDisableScrollNode.h"
#include "game/world/tutorial/TutorialOverrideCanvasNode.h"
#include "game/world/tutorial/TutorialSimpleNode.h"
#include "game/world/tutorial/TutorialTweenNode.h"

#include <memory>
#include <vector>

using Quillon::UserData;
using Step = TutorialStep;

namespace {

// Kept outside the node so that it can still be read after the node is destroyed. It outlives a
// test too, hence the reset in SetUp.
int g_heard = 0;

// Counts what it hears, so that a test can tell when it stops listening.
class ListeningNode : public TutorialNode {
protected:
    void OnTutorialDataChange(const Quillon::TutorialData&) override { ++g_heard; }
};

class TutorialNodesTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        LoadSave();
        Screen::SetSize(1280, 800);
        scene = std::make_unique<Scene>();
        ::UISystem::Install(*scene);
        AnimationSystems::Install(*scene);
        g_heard = 0;
    }
    void TearDown() override {
        // The scene goes first, so its nodes are destroyed while the base fixture's data still
        // exists.
        scene.reset();
        EconTest::TearDown();
    }

    // New nodes take up the current tutorial record on their first frame, so most tests run one
    // before they look at anything.
    void Frame() { scene->RunFrame(1.0f / 60); }
    // Changes the shared record in place and then raises it; without the raise no listener would
    // learn of the change. Both fields are written each time, so leaving out the second argument
    // also clears the pending steps of the call before.
    static void SetTutorial(Step current, std::vector<Step> nonBlocking = {}) {
        auto data = UserData::TutorialData.Value();
        data->CurrentStep = current;
        data->NonBlockingSteps = std::move(nonBlocking);
        UserData::TutorialData.Raise();
    }
    template <class T>
    T& Make(const char* name, std::vector<Step> steps, Node* parent = nullptr) {
        T& node = scene->CreateNode(name, parent).AddComponent<T>();
        // The steps arrive after the component was added, so anything it does at creation sees an
        // empty list. They are in place before the first frame.
        node.enableAtSteps = std::move(steps);
        return node;
    }

    std::unique_ptr<Scene> scene;
};

} // namespace

// A node shows if its list contains the current step or any of the non-blocking ones. With
// GetOrder current and ClaimMissionRewards pending the hand shows; with HireWorker3 current and
// GetOrder pending neither is in its list and it hides.
TEST_F(TutorialNodesTest, ShowsDuringItsStepsAndWhileOneOfThemIsPendingWithoutBlocking) {
    auto& hand = Make<TutorialSimpleNode>("Hand", {Step::HireWorker2, Step::ClaimMissionRewards});
    auto& none = Make<TutorialSimpleNode>("NoSteps", {});
    Frame();
    struct Case {
        Step current;
        std::vector<Step> nonBlocking;
        bool shown;
    };
    const Case cases[] = {
        {Step::None, {}, false},
        {Step::HireWorker2, {}, true},
        {Step::HireWorker3, {}, false},
        {Step::GetOrder, {Step::ClaimMissionRewards}, true},
        {Step::None, {Step::ClaimMissionRewards}, true},
        {Step::HireWorker3, {Step::GetOrder}, false},
    };
    for (const Case& c : cases) {
        // No frame runs between this and the checks, so the node has to switch inside the raise.
        // It must also keep listening while hidden, or the second case could not bring it back
        // after the first.
        SetTutorial(c.current, c.nonBlocking);
        EXPECT_EQ(hand.GetNode().ActiveSelf(), c.shown) << static_cast<int>(c.current);
        EXPECT_FALSE(none.GetNode().ActiveSelf());
    }
}

TEST_F(TutorialNodesTest, AfterTheWholeTutorialANewNodeIsOffForGoodAndNeverListens) {
    // Has to come before the nodes are made, because they look at the finished tutorial when they
    // are created.
    TutorialManager::Instance().CompleteAllTutorial();
    auto& hand = Make<TutorialSimpleNode>("Hand", {Step::HireWorker2});
    auto& lift = Make<TutorialOverrideCanvasNode>("Button", {Step::HireWorker2});
    auto& ear = Make<ListeningNode>("Ear", {Step::HireWorker2});
    // Checked before any frame has run: the node is already off at creation.
    EXPECT_FALSE(hand.GetNode().ActiveSelf());
    Frame();
    // Even a tutorial started again afterwards reaches none of them.
    UserData::TutorialData.Value()->Completed.clear();
    SetTutorial(Step::HireWorker2);
    Frame();
    EXPECT_FALSE(hand.GetNode().ActiveSelf());
    EXPECT_FALSE(lift.Enabled());
    // The lift did not even add its canvas, which it otherwise does by the first frame on a widget
    // without one.
    EXPECT_EQ(lift.GetNode().GetComponent<Canvas>(), nullptr);
    // Zero also rules out the delivery of the record on the first frame, which a listening node
    // would have counted as 1.
    EXPECT_EQ(g_heard, 0);
    EXPECT_FALSE(ear.Enabled());
}

TEST_F(TutorialNodesTest, ADestroyedNodeHearsNoMoreRaises) {
    auto& ear = Make<ListeningNode>("Ear", {Step::HireWorker2});
    Frame();
    EXPECT_EQ(g_heard, 1); // the record as it stands, on the first frame
    SetTutorial(Step::HireWorker2);
    EXPECT_EQ(g_heard, 2);
    // The frame after this lets the removal finish before the next raise. From here on ear refers
    // to a destroyed component and must not be used; only the global count is read.
    scene->Destroy(&ear.GetNode());
    Frame();
    SetTutorial(Step::HireWorker3);
    SetTutorial(Step::None);
    EXPECT_EQ(g_heard, 2);
}

// A button on a screen at 101 under a full-screen dimmer at 501: only the lift lets a tap reach it.
TEST_F(TutorialNodesTest, ALiftedWidgetRisesAboveTheDimmerOnlyDuringItsStep) {
    Node& screen = scene->CreateNode("Screen");
    screen.AddComponent<Canvas>().SortOrder = 101;
    screen.AddComponent<RectTransform>().Stretch();
    auto& lift = Make<TutorialOverrideCanvasNode>("Button", {Step::HireWorker2}, &screen);
    lift.offset = 5;
    lift.GetNode().AddComponent<RectTransform>().SizeDelta = {200, 80};
    lift.GetNode().AddComponent<UIImage>();
    Node& dim = scene->CreateNode("Dim");
    dim.AddComponent<Canvas>().SortOrder = 501;
    dim.AddComponent<RectTransform>().Stretch();
    dim.AddComponent<UIImage>().Color = glm::vec4(0, 0, 0, 0.5f);
    Frame();

    const glm::vec2 centre = lift.GetNode().GetComponent<RectTransform>()->ScreenCenter();
    // Out of the step the dimmer wins with 501 over the screen's 101. The added canvas carries 555
    // already, so it must have no say while it is disabled.
    EXPECT_EQ(::UISystem::HitTest(centre, *scene), &dim);
    auto* added = lift.GetNode().GetComponent<Canvas>();
    ASSERT_NE(added, nullptr);
    // -1 marks a widget that had no canvas of its own; the next test, where there is one, finds
    // its order 7 here.
    EXPECT_EQ(lift.defaultSortOrder, -1);
    // The lifted order is 550 plus the offset: 550 + 5 = 555, above the dimmer's 501.
    EXPECT_EQ(added->SortOrder, 555);

    SetTutorial(Step::HireWorker2);
    EXPECT_TRUE(added->Enabled());
    EXPECT_EQ(::UISystem::HitTest(centre, *scene), &lift.GetNode());
    SetTutorial(Step::HireWorker3);
    // The canvas is switched off and not removed, so the pointer taken earlier stays good.
    EXPECT_FALSE(added->Enabled());
    EXPECT_EQ(::UISystem::HitTest(centre, *scene), &dim);
}

TEST_F(TutorialNodesTest, AWidgetWithItsOwnCanvasSwapsBetweenItsOrderAndTheLiftedOne) {
    Node& node = scene->CreateNode("Panel");
    // Added before the lift, so that the lift finds a canvas that belongs to the panel.
    node.AddComponent<Canvas>().SortOrder = 7;
    auto& lift = node.AddComponent<TutorialOverrideCanvasNode>();
    lift.enableAtSteps = {Step::UpgradeMachine3};
    Frame();
    auto* canvas = node.GetComponent<Canvas>();
    EXPECT_EQ(lift.defaultSortOrder, 7);
    EXPECT_EQ(canvas->SortOrder, 7);
    SetTutorial(Step::UpgradeMachine3);
    // Only the order moves, from 7 to 550 and back. The canvas stays enabled on both sides of the
    // step because it is the panel's own, unlike an added one, which is disabled between steps.
    EXPECT_EQ(canvas->SortOrder, 550);
    EXPECT_TRUE(canvas->Enabled());
    SetTutorial(Step::None);
    EXPECT_EQ(canvas->SortOrder, 7);
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(TutorialNodesTest, AScrollViewStandsStillAndATweenPlaysDuringTheirSteps) {
    auto& still = Make<TutorialDisableScrollNode>("List", {Step::PurchaseVehicle2});
    // The scroll view and the tween player join their nodes after the tutorial components, so
    // those cannot rely on finding them at creation.
    auto& scroll = still.GetNode().AddComponent<ScrollRect>();
    auto& bounce = Make<TutorialTweenNode>("Badge", {Step::PurchaseVehicle2});
    auto& player = bounce.GetNode().AddComponent<TweenPlayer>();
    player.Type = TweenType::Scale;
    player.From.value = glm::vec4(1);
    player.From.size = 1;
    player.To.value = glm::vec4(1.3f);
    player.To.size = 1;
    player.Duration = 0.5f;
    Frame();
    // The two react in opposite ways: outside the step the list scrolls and the badge rests,
    // during it the list is held and the badge plays.
    EXPECT_TRUE(scroll.Enabled());
    EXPECT_FALSE(player.IsPlaying());

    SetTutorial(Step::PurchaseVehicle2);
    EXPECT_FALSE(scroll.Enabled());
    EXPECT_TRUE(player.IsPlaying());
    SetTutorial(Step::PurchaseVehicle1);
    EXPECT_TRUE(scroll.Enabled());
}
