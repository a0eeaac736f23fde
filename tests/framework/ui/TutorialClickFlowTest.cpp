// The framework's tutorial flows that make the player press a button, over the real hole and dialog templates: the
// dim, the copy of the button, the arrow and the bubble; a screen asked for its button; the step waiting with
// input free while its screen or the tutorial layer is missing; what a failed script leaves behind.
#include "../../engine/render/GlTestContext.h"
#include "engine/base/Assets.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Lifetime.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/Tutorial/ClickButtonTutorial.h"
#include "framework/ui/Tutorial/DefaultTutorialFactory.h"
#include "framework/ui/Tutorial/MultiFlowTutorial.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"
#include "framework/ui/ViewPresenter/Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Quillon::Tutorial;
using namespace Quillon::UI;

namespace {
// Plays whole tutorial flows against the project's real UI assets, with simulated taps and frames
// of 1/60 s. The fixture builds a ViewManager, a TutorialManager with its factory on one node, and
// a MultiFlowTutorial that starts the flow by index; the default flow goes from plant to harvest.
// A test pushes the screens, calls Start, waits with Until for a state of the current step, taps,
// and then reads the button clicks that Listener collected from the event bus. Input, time, screen
// size, assets and the event bus are global, so the fixture sets or clears them around each test.
constexpr const char* Demo = "Tests/TutorialDemo";

// Every button click on the bus, and an answer to the tutorial's questions.
class Listener : public IEventReceiver {
public:
    std::vector<std::string> clicks;
    std::function<void(IEventSender*, const std::string&)> onTutorial;
    bool OnEvent(IEventSender* sender, UIEventType type, const std::string& name, const EventParams&) override {
        if (type == UIEventType::ButtonClicked) clicks.push_back(name);
        // The check is needed because most tests set no callback, and calling an empty
        // std::function throws.
        if (type == UIEventType::Tutorial && onTutorial) onTutorial(sender, name);
        return false;
    }
};

struct TutorialClickFlowTest : ::testing::Test {
    TutorialClickFlowTest() {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        // Other tests in the same program use other asset roots, so nothing loaded under those may
        // be reused here.
        AssetCache::Clear();
        Screen::SetSize(1280, 800);
        Input::Clear();
        Time::Reset();
        ::UISystem::Install(scene);
        manager = &scene.CreateNode("ViewManager").AddComponent<ViewManager>();
        // Gives the manager one frame to start before the rest is built on it.
        Frame();
        EventManager::Instance().RegisterEventReceiver(listener);

        flow = std::make_shared<TutorialFlowData>();
        flow->SetStartTutorial("plant");
        NodeData::TutorialData& plant = flow->AddTutorial("plant", "ClickButtonNode", "Plant the first row");
        plant.BlockUIEvent = true;
        plant.NextTutorial = "harvest";
        // The first pair is spelled out because the element type of the list is deduced from it;
        // the bare braces after it are then converted to that type.
        for (auto [key, value] : {std::pair{"View", Demo},
                                  {"Presenter", "Plant"},
                                  {"ShowArrow", "True"},
                                  {"ArrowPos", "Up"},
                                  {"ShowMessage", "True"},
                                  {"MessagePos", "LeftBottom"},
                                  {"Message", "Tap here to plant your first vines"}})
            plant.SetData(key, value);
        NodeData::TutorialData& harvest = flow->AddTutorial("harvest", "ClickCustomButtonNode", "Harvest it");
        harvest.BlockUIEvent = true;
        for (auto [key, value] : {std::pair{"View", Demo}, {"Presenter", "Harvest"}, {"EventName", "WhereIsHarvest"}})
            harvest.SetData(key, value);

        Node& flowNode = scene.CreateNode("Flow");
        runner = &flowNode.AddComponent<TutorialManager>();
        runner->tutorialFlow = flow;
        factory = &flowNode.AddComponent<DefaultTutorialFactory>();
        factory->HolePrefab = "UI/TutorialFlow/TutorialHole";
        factory->DialogPrefab = "UI/TutorialFlow/TutorialDialog";
        flows = &scene.CreateNode("Flows").AddComponent<MultiFlowTutorial>();
        // The only entry, so index 0 in StartTutorial means this runner. Tests that need another
        // flow replace runner->tutorialFlow before Start and keep the index.
        flows->ListTutorialFlow = {Ref<TutorialManager>(runner)};
        Frame();
    }
    ~TutorialClickFlowTest() override {
        // The event manager outlives the fixture, and the listener is a member about to be
        // destroyed, so it must leave the bus first.
        EventManager::Instance().UnRegisterEventReceiver(listener);
        Input::Clear();
        // Runs in the destructor body, while the scene and its components still exist; members are
        // destroyed only afterwards.
        Quillon::Lifetime::TeardownAll();
    }

    void Frame() {
        Input::BeginFrame();
        scene.RunFrame(1.0f / 60);
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            Frame();
    }
    // Press and release are queued one at a time, each followed by its own frame, so a tap takes
    // two frames and the UI sees the button held in between.
    void Tap(glm::vec2 at) {
        for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            InputEvent e;
            e.kind = kind;
            e.position = at;
            Input::Queue(e);
            Frame();
        }
    }
    // Needs the demo screen to be the current Main view already; neither the view nor the found
    // node is checked for null.
    Node& DemoButton(const char* name) {
        return *manager->GetCurrentView(ViewLayerType::Main)->GetNode().FindDeep(name);
    }
    glm::vec2 CentreOf(Node& node) { return node.GetComponent<RectTransform>()->ScreenCenter(); }
    // Null when no step is running or the step is of another kind. The custom-button step passes
    // the cast too. Ask again after each frame instead of keeping the pointer, since the runner
    // may have moved on.
    ClickButtonTutorial* Step() { return dynamic_cast<ClickButtonTutorial*>(runner->GetCurrentTutorial()); }
    // Waits at most 120 frames, which is 2 s, and stops early if the step disappears. A failed
    // ASSERT here leaves only this helper, so the calling test carries on after it.
    void Until(ClickTutorialState state) {
        for (int i = 0; i < 120 && Step() && Step()->GetState() != state; ++i)
            Frame();
        ASSERT_TRUE(Step());
        ASSERT_EQ(Step()->GetState(), state);
    }
    void Start() {
        // The factory comes first, since the steps use the hole and dialog it makes. It can make
        // them only when a tutorial layer is already up.
        flows->InitTutorialFactory();
        ASSERT_TRUE(flows->StartTutorial(0, ""));
    }

    Scene scene;
    ViewManager* manager = nullptr;
    Listener listener;
    std::shared_ptr<TutorialFlowData> flow;
    TutorialManager* runner = nullptr;
    DefaultTutorialFactory* factory = nullptr;
    MultiFlowTutorial* flows = nullptr;
};

// Boxes are x, y, width and height with y pointing up. Half a unit of slack absorbs rounding in
// the layout.
void ExpectBox(glm::vec4 actual, glm::vec4 expected) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.5f) << "coordinate " << i;
}
} // namespace

TEST_F(TutorialClickFlowTest, ThePlayerPressesTheCopyAndTheRealButtonIsPressedForThem) {
    // The tutorial layer has to be up before Start, or the factory would have no place for the
    // hole and the dialog.
    manager->PushView("UI/TutorialFlow/TutorialFlow", ViewLayerType::Tutorial);
    manager->PushView(Demo, ViewLayerType::Main);
    Frame();
    Start();
    ASSERT_NE(factory->Hole(), nullptr);
    ASSERT_NE(factory->Dialog(), nullptr);
    EXPECT_EQ(&runner->GetTutorialFactory(), factory);
    Until(ClickTutorialState::WaitClick);

    Node& plant = DemoButton("Plant");
    const glm::vec4 box = plant.GetComponent<RectTransform>()->CanvasRect();
    ExpectBox(Step()->GetTutorialViewRect(), box);
    Node* copy = Step()->GetTutorialViewObject();
    ASSERT_NE(copy, nullptr);
    ExpectBox(copy->GetComponent<RectTransform>()->CanvasRect(), box);
    EXPECT_FALSE(plant.GetComponent<::Button>()->Interactable) << "only the copy can be pressed";
    EXPECT_TRUE(factory->Hole()->GetNode().ActiveInHierarchy());
    ExpectBox(factory->Hole()->Hole->GetComponent<RectTransform>()->CanvasRect(), box);

    // The arrow below, pointing up at the button's lower edge; the bubble hangs from a quarter of the way in from
    // the left, at the lower edge.
    TutorialDialog& dialog = *factory->Dialog();
    ASSERT_EQ(dialog.ShownArrow(), dialog.ArrowU.Get());
    const glm::vec2 centre(box.x + box.z / 2, box.y + box.w / 2);
    ASSERT_EQ(dialog.ShownDialog(), dialog.LBDialog.Get());
    auto& bubble = *dialog.LBDialog->GetNode().GetComponent<RectTransform>();
    const glm::vec4 bubbleBox = bubble.CanvasRect();
    // The bubble's right edge is compared with a point a quarter of the button's width left of its
    // centre. For a button at x = 100 and 80 wide, the centre is 140 and the edge belongs at 140 -
    // 20 = 120.
    EXPECT_NEAR(bubbleBox.x + bubbleBox.z, centre.x - box.z / 4, 0.5f);
    // The bubble's top edge meets the button's lower edge, so the bubble does not cover the
    // button.
    EXPECT_NEAR(bubbleBox.y + bubbleBox.w, centre.y - box.w / 2, 0.5f);
    EXPECT_EQ(dialog.LBDialog->message->Value, "Tap here to plant your first vines");
    auto& arrow = *dialog.ArrowU->GetComponent<RectTransform>();
    const float startY = arrow.AnchoredPosition.y;
    RunFor(0.3f);
    // Down is away, because the arrow sits below the button. The arrow is read at one moment,
    // about 18 frames on, so a change to the speed of the bobbing can move this result.
    EXPECT_LT(arrow.AnchoredPosition.y, startY - 10) << "it bobs away from the button and back";

    // The dim takes a tap anywhere else.
    Tap(CentreOf(DemoButton("Harvest")));
    EXPECT_TRUE(listener.clicks.empty());
    EXPECT_EQ(Step()->GetState(), ClickTutorialState::WaitClick);

    // The copy lies exactly over the real button, so a tap at the real button's centre lands on
    // the copy.
    Tap(CentreOf(plant));
    EXPECT_TRUE(listener.clicks.empty()) << "not before the dim is gone";
    // The click is passed on only after the dim has faded; up to 60 frames, or 1 s, are allowed
    // for that.
    for (int i = 0; i < 60 && listener.clicks.empty(); ++i)
        Frame();
    EXPECT_EQ(listener.clicks, (std::vector<std::string>{"Plant"}));
    EXPECT_TRUE(plant.GetComponent<::Button>()->Interactable);
    // The runner records the finished step a frame after the click.
    Frame();
    EXPECT_EQ(runner->GetListTutorialFinished(), (std::vector<std::string>{"plant"}));
    EXPECT_FALSE(factory->Hole()->GetNode().ActiveSelf());
    EXPECT_EQ(dialog.ShownArrow(), nullptr);

    // The next step asks the screen which of its buttons to press.
    int asked = 0;
    listener.onTutorial = [&](IEventSender* sender, const std::string& name) {
        // Counted before the checks, so questions that get no answer are included. The first two
        // are left open on purpose, and the third receives the button.
        ++asked;
        auto* step = dynamic_cast<ClickCustomButtonTutorial*>(sender);
        if (name != "WhereIsHarvest" || !step || asked < 3) return;
        step->SetPresenterButton(*manager->GetCurrentView(ViewLayerType::Main),
                                 *DemoButton("Harvest").GetComponent<ViewPresenter::Button>());
    };
    Until(ClickTutorialState::WaitClick);
    // The number stays at 3 while Until runs on, which also shows that the step stops asking once
    // it has its button.
    EXPECT_EQ(asked, 3) << "asked every frame until the screen answered";
    EXPECT_EQ(dialog.ShownArrow(), nullptr) << "this step shows no arrow";
    Tap(CentreOf(DemoButton("Harvest")));
    for (int i = 0; i < 60 && !runner->IsFinished(); ++i)
        Frame();
    EXPECT_EQ(listener.clicks, (std::vector<std::string>{"Plant", "Harvest"}));
    EXPECT_TRUE(runner->IsFinished());
    // Both flags belong to the view manager and not to the runner, so they are checked apart from
    // IsFinished.
    EXPECT_FALSE(manager->IsBlockEventForTutorial());
    EXPECT_FALSE(manager->IsTutorialRun());
}

TEST_F(TutorialClickFlowTest, WithoutItsScreenOrATutorialLayerTheStepWaitsWithInputFree) {
    // No tutorial layer yet: the factory makes nothing, and the step cannot show its copy.
    Start();
    EXPECT_EQ(factory->Hole(), nullptr);
    // A wait of about 12 frames shows that the step stays where it is and neither fails nor
    // finishes.
    RunFor(0.2f);
    ASSERT_NE(Step(), nullptr);
    EXPECT_EQ(Step()->GetState(), ClickTutorialState::WaitView);
    EXPECT_FALSE(manager->IsBlockEventForTutorial()) << "the screen is not up yet";

    manager->PushView(Demo, ViewLayerType::Main);
    RunFor(0.2f);
    // The step has moved on from WaitView but stays here, with input still free although the flow
    // data asks for blocking.
    EXPECT_EQ(Step()->GetState(), ClickTutorialState::InitViewPresenter);
    EXPECT_EQ(Step()->GetTutorialViewObject(), nullptr);
    EXPECT_FALSE(manager->IsBlockEventForTutorial()) << "nowhere to show the button";

    // Start is not called again: the waiting step picks up the new layer by itself and goes on to
    // WaitClick.
    manager->PushView("UI/TutorialFlow/TutorialFlow", ViewLayerType::Tutorial);
    Until(ClickTutorialState::WaitClick);
    EXPECT_NE(Step()->GetTutorialViewObject(), nullptr);

    // Aborting takes the copy down.
    runner->AbortCurrentTutorial();
    // The copy is gone from the layer after one more frame, so the children are counted only then.
    Frame();
    EXPECT_EQ(manager->GetTutorialLayer(1).GetObject()->ChildCount(), 0u);
}

TEST_F(TutorialClickFlowTest, AStepWaitingForAScreenLeavesInputFreeUntilTheScreenIsUp) {
    auto waiting = std::make_shared<TutorialFlowData>();
    waiting->SetStartTutorial("open");
    NodeData::TutorialData& open = waiting->AddTutorial("open", "WaitViewNode", "Open the chores");
    // Blocking is asked for here as well, yet it must not apply while the step waits, or the
    // player could not open the screen that ends it.
    open.BlockUIEvent = true;
    open.SetData("View", Demo);
    runner->tutorialFlow = waiting;
    Start();
    RunFor(0.1f);
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_FALSE(manager->IsBlockEventForTutorial()) << "the player opens it";
    manager->PushView(Demo, ViewLayerType::Main);
    // The flow has one step and no next one, so the end of that step is the end of the flow.
    for (int i = 0; i < 60 && !runner->IsFinished(); ++i)
        Frame();
    EXPECT_TRUE(runner->IsFinished());
}

TEST_F(TutorialClickFlowTest, ACustomArrowPlaceWithNoArrowShownPointsWithNothingAndTheStepGoesOn) {
    auto custom = std::make_shared<TutorialFlowData>();
    custom->SetStartTutorial("plant");
    NodeData::TutorialData& plant = custom->AddTutorial("plant", "ClickButtonNode", "Plant the first row");
    plant.BlockUIEvent = true;
    // No arrow is on show for Custom1, although ShowArrow is on. The step must still accept the
    // tap and finish the flow.
    for (auto [key, value] :
         {std::pair{"View", Demo}, {"Presenter", "Plant"}, {"ShowArrow", "True"}, {"ArrowPos", "Custom1"}})
        plant.SetData(key, value);
    runner->tutorialFlow = custom;
    manager->PushView("UI/TutorialFlow/TutorialFlow", ViewLayerType::Tutorial);
    manager->PushView(Demo, ViewLayerType::Main);
    Frame();
    Start();
    Until(ClickTutorialState::WaitClick);
    EXPECT_EQ(factory->Dialog()->ShownArrow(), nullptr);
    Tap(CentreOf(DemoButton("Plant")));
    for (int i = 0; i < 60 && !runner->IsFinished(); ++i)
        Frame();
    EXPECT_EQ(listener.clicks, (std::vector<std::string>{"Plant"}));
    EXPECT_TRUE(runner->IsFinished());
}

TEST_F(TutorialClickFlowTest, AStepWithoutAButtonNameIsDoneAtOnce) {
    NodeData::TutorialData data;
    data.ID = "nothing";
    data.Type = "ClickButtonNode";
    data.SetData("View", Demo);
    // Built straight from the factory and updated by hand, so no flow, layer or screen takes part.
    // The data names a View but no Presenter, and one Update is enough to end the step.
    auto step = LogicTutorialFactory().CreateTutorial(*runner, data);
    ASSERT_NE(step, nullptr);
    step->Update();
    EXPECT_TRUE(step->IsDone());
}

TEST_F(TutorialClickFlowTest, AFailedScriptStopsTheFlowUnfinishedAndAFinishedFlowIsNotARunningTutorial) {
    auto broken = std::make_shared<TutorialFlowData>();
    broken->SetStartTutorial("count");
    NodeData::TutorialData& count = broken->AddTutorial("count", "ActionTutorialNode", "Count the barrels");
    count.BlockUIEvent = true;
    // The script is the single word Add with nothing after it, and it fails when the step runs.
    count.SetList("Action", {"Add"});
    runner->tutorialFlow = broken;
    Start();
    EXPECT_TRUE(manager->IsTutorialRun());
    // Unlike a step that waits for a screen, this one blocks input from the start, so the later
    // checks prove that the block is lifted again.
    EXPECT_TRUE(manager->IsBlockEventForTutorial());
    RunFor(0.1f);
    EXPECT_FALSE(runner->IsRunning());
    // Stopped and finished are different states: a failed flow is neither running nor finished,
    // and its step is not counted as done.
    EXPECT_FALSE(runner->IsFinished());
    EXPECT_EQ(runner->GetNumFinishTutorial(), 0);
    EXPECT_FALSE(manager->IsBlockEventForTutorial());
    EXPECT_FALSE(manager->IsTutorialRun());
    EXPECT_TRUE(manager->IsEnableOSBackKey());
    ASSERT_TRUE(flows->StartTutorial(0, ""));
    EXPECT_EQ(runner->GetCurrentTutorial()->GetID(), "count") << "started again, it tries the same step";

    // Skipping makes the flow count as finished, so the StartTutorial below does not set it
    // running again.
    runner->SkipTutorial();
    // Cleared by hand so that the check below shows what StartTutorial does and not what the
    // earlier run left behind.
    manager->SetTutorialRun(false);
    flows->StartTutorial(0, "");
    EXPECT_FALSE(manager->IsTutorialRun());
    EXPECT_FALSE(runner->IsRunning());
}

// With SUNPRESS_SHOT_DIR set, the step is saved there as pictures to be looked at, at the design size, at 4:3 and at
// the widest phone.
TEST_F(TutorialClickFlowTest, ShotOfAClickStep) {
    REQUIRE_GL();
    Node& world = scene.CreateNode("World");
    // The negative order puts this plain green backdrop behind the views.
    world.AddComponent<Canvas>().SortOrder = -10;
    world.AddComponent<RectTransform>().Stretch();
    world.AddComponent<UIImage>().Color = glm::vec4(0.56f, 0.80f, 0.35f, 1);
    manager->PushView("UI/TutorialFlow/TutorialFlow", ViewLayerType::Tutorial);
    manager->PushView(Demo, ViewLayerType::Main);
    Frame();
    Start();
    Until(ClickTutorialState::WaitClick);
    // Null when the variable is not set. The step is still drawn and checked at each size, and
    // only the saving is left out.
    const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
    for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
        Screen::SetSize(size.x, size.y);
        // The copy follows its button a frame after the step is set up; a new screen size moves both.
        runner->AbortCurrentTutorial();
        // Puts the runner back after the abort, so each size starts the flow afresh and waits for
        // the click on its own layout.
        runner->Reset();
        ASSERT_TRUE(flows->StartTutorial(0, ""));
        Until(ClickTutorialState::WaitClick);
        RunFor(0.4f);
        // Catches text cut off by a narrow or wide screen without anyone having to look at the
        // pictures.
        for (const auto& label : ::UISystem::Labels(scene))
            EXPECT_FALSE(label.clipped) << size.x << ": " << label.text;
        DrawList2D list;
        ::UISystem::Draw(list, scene);
        Renderer::Render(scene, list, size.x, size.y);
        Image image = Renderer::ReadPixels();
        ASSERT_EQ(image.width, size.x);
        // The width alone tells the files apart, as in tutorial-click-1024.png, so two sizes of
        // equal width would overwrite each other.
        if (dir) image.SavePng(std::string(dir) + "/tutorial-click-" + std::to_string(size.x) + ".png");
    }
    // The screen size is global, so the design size is put back for whatever runs next.
    Screen::SetSize(1280, 800);
}
