// The guide's speech screen over the real tables and screen assets: what each step shows, which taps its dimmer lets
// through, the next button and its short guard, the widgets the steps lift on the vineyard and build screens, and the
// tapping hand.
#include "../economy/EconomyScreenFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/model/TutorialData.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/GameScreenPort.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/economy/Screen_VineYardInfoView.h"
#include "game/ui/tutorial/HandTutorial.h"
#include "game/ui/tutorial/Screen_TutorialView.h"

#include <string>

using namespace Quillon::UI;
using Quillon::UserData;
using Step = TutorialStep;

namespace {

// Drives the guide's speech through the tutorial data and the screen port, then checks the result
// by looking at the nodes and by hit testing, so what counts is which node a tap would really
// meet. Speak puts a step on show and returns the open screen, Reachable asks whether a button can
// be tapped through everything above it, and CurrentStep reads back what a press did to the data.
// The hiring and building tests open their economy screen first and speak afterwards, because the
// lifted buttons belong to that screen. The hand is tested on bare nodes without any speech.
struct TutorialScreenTest : EconomyScreenFixture {
    TutorialScreenTest() { GameScreenPort::Install(); }

    // The step on show, as the tutorial starts it: the speech opened, or refreshed when it is up.
    Screen_TutorialView& Speak(Step step, bool useRight = false) {
        // The step is written and raised before the speech is asked for, so the screen opens on
        // the new step and not on the one before. The 0.6 seconds after it outlast the bubble's
        // pop-in and the tap guard.
        UserData::TutorialData.Value()->CurrentStep = step;
        UserData::TutorialData.Raise();
        ScreenPort::Get().ShowTutorial(useRight);
        RunFor(0.6f);
        Screen_TutorialView* view = Screen_TutorialView::Find(ViewLayerType::Tutorial);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    static Step CurrentStep() { return UserData::TutorialData.Value()->CurrentStep; }
    bool Reachable(const Node& node) {
        // A node that is not among the scene's buttons counts as out of reach, the same as one
        // that is covered.
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.node == &node) return button.reachable;
        return false;
    }
};

} // namespace

TEST_F(TutorialScreenTest, EachStepShowsItsSpeakerItsWordsAndTheDimmerItNeeds) {
    struct Case {
        Step step;
        bool useRight;
        // The last two flags are separate: dimmed means the dimmer is active, swallows means it
        // also takes the tap. HireWorker1 is dimmed but does not swallow, so the valley darkens
        // and the vineyard can still be tapped.
        bool message, next, dimmed, swallows;
        const char* words; // a part of the shown message
    };
    const Case cases[] = {
        {Step::Introduce, false, true, true, true, true, "Grandpa Theo.\nI pressed juice"},
        {Step::PlayerRole, true, true, true, true, true, "I'm Rosa"},
        {Step::HireWorker1, false, true, false, true, false, "Tap the vineyard"},
        {Step::HireWorker2, false, true, false, true, true, "Hire three grape pickers."},
        {Step::UpgradeMachine2, true, true, false, true, false, "Rinse & Sort Belt"},
        {Step::WakeDriverFirst2, false, true, false, true, false, "sleepy vehicle"},
        {Step::UpgradeFactoryFinal, true, true, false, false, false, "Copper Creek"},
        // A step without a row: no words, no speaker, but the next button all the same.
        {Step::None, false, false, true, true, true, ""},
    };
    Screen_TutorialView* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Screen_TutorialView& view = Speak(c.step, c.useRight);
        if (!first) first = &view;
        EXPECT_EQ(&view, first) << "each step refreshes the same screen";
        EXPECT_EQ(view._messageGroup->ActiveSelf(), c.message);
        EXPECT_EQ(view._nextBtnGO->ActiveSelf(), c.next);
        EXPECT_EQ(view._dimmer->GetNode().ActiveSelf(), c.dimmed);
        EXPECT_FALSE(view.Overlay->ActiveSelf());
        if (c.message) {
            // The same index picks the speaker and the message: 0 for the left, 1 for the right.
            // With useRight the side is 1, and 1 - side names the speaker that has to be hidden.
            const size_t side = c.useRight ? 1 : 0;
            EXPECT_TRUE(view._npcs[side]->ActiveSelf());
            EXPECT_FALSE(view._npcs[1 - side]->ActiveSelf());
            const std::string& shown = view._messages[side]->Value;
            EXPECT_NE(shown.find(c.words), std::string::npos) << shown;
            // This looks for a backslash followed by the letter n, not for a line break. The words
            // expected of Introduce hold a real line break, so the text has to arrive with its
            // breaks already turned.
            EXPECT_EQ(shown.find("\\n"), std::string::npos) << shown;
            const Node& bubble = *view._messages[side]->GetNode().Parent();
            // Full scale shows that the pop-in is over, so the centres compared below are those of
            // the bubble at rest.
            EXPECT_EQ(bubble.LocalScale(), glm::vec3(1));
            // The next button stands under the middle of the bubble that speaks.
            if (c.next) {
                EXPECT_NEAR(view._nextBtnGO->GetComponent<RectTransform>()->ScreenCenter().x,
                            bubble.GetComponent<RectTransform>()->ScreenCenter().x, 1.0f);
            }
        }
        // Over the valley, above the bubble: the dimmer takes the tap, or lets it through to the world.
        Node* hit = ::UISystem::HitTest({640, 200}, scene);
        EXPECT_EQ(hit == &view._dimmer->GetNode(), c.swallows);
        if (!c.swallows) {
            // Letting the tap through means that no interface node at all is hit, so the bubble
            // and the speaker may not cover this point either.
            EXPECT_EQ(hit, nullptr);
        }
    }
}

TEST_F(TutorialScreenTest, TheNextButtonCompletesTheStepButNotWhileTheBubblePopsIn) {
    Speak(Step::Introduce);
    Frame();
    // The second step's bubble pops in: a tap at once lands on the overlay.
    TutorialManager::Instance().CompleteCurrentTutorial();
    // The rest of the test is about the guard on this step, so it ends here if the chain did not
    // move on.
    ASSERT_EQ(CurrentStep(), Step::Reason);
    Frame();
    Screen_TutorialView& view = *Screen_TutorialView::Find(ViewLayerType::Tutorial);
    EXPECT_TRUE(view.Overlay->ActiveSelf());
    Tap(view._nextBtnGO->GetComponent<RectTransform>()->ScreenCenter());
    EXPECT_EQ(CurrentStep(), Step::Reason);

    RunFor(0.6f);
    EXPECT_FALSE(view.Overlay->ActiveSelf());
    Press("Next");
    // One press, one step: the tap made during the guard is dropped and not kept for later, or the
    // chain would already be past this step.
    EXPECT_EQ(CurrentStep(), Step::Inheriting);
    EXPECT_NE(view._messages[0]->Value.find("yours"), std::string::npos) << view._messages[0]->Value;
}

TEST_F(TutorialScreenTest, TheLastStepOfAChainTakesTheSpeechAway) {
    Speak(Step::HireWorker3, true); // "Look at them go!", the end of its chain
    Press("Next");
    RunFor(0.6f);
    EXPECT_EQ(CurrentStep(), Step::None);
    EXPECT_EQ(Screen_TutorialView::Find(ViewLayerType::Tutorial), nullptr);
}

TEST_F(TutorialScreenTest, TheHiringStepsLiftOnlyTheirHireButtonWithItsHand) {
    SetCoins(1e6);
    Screen_VineYardInfoView::Open(Screen_VineYardInfoTab::NPC);
    RunFor(0.4f);
    Screen_VineYardInfoView& screen = *Screen_VineYardInfoView::Find(ViewLayerType::Main);
    Node& workers = *screen.GetNode().Find("Card/WorkersTab");
    Node& pickers = *workers.Find("Harvesters/Hire/Right/Button");
    Node& planters = *workers.Find("Planters/Hire/Right/Button");
    Node& training = *workers.Find("Harvesters/Train/Right/Button");
    Node& close = *screen.GetNode().Find("Card/Close");
    // The baseline: training can be tapped before any step is spoken, so its being out of reach
    // further down is the work of the step.
    EXPECT_TRUE(Reachable(training)) << "no tutorial yet";

    Speak(Step::HireWorker2);
    EXPECT_TRUE(Reachable(pickers));
    EXPECT_TRUE(pickers.Find("Hand")->ActiveSelf());
    EXPECT_FALSE(Reachable(planters));
    EXPECT_FALSE(planters.Find("Hand")->ActiveSelf());
    EXPECT_FALSE(Reachable(training));
    // Even the way out of the screen is held back while the step waits for its hire.
    EXPECT_FALSE(Reachable(close));

    // The vineyard screen stays open between the two steps, so the pickers' button has to lose its
    // lift and its hand as the planters' button gains them.
    Speak(Step::HirePlanter2, true);
    EXPECT_FALSE(Reachable(pickers));
    EXPECT_FALSE(pickers.Find("Hand")->ActiveSelf());
    EXPECT_TRUE(Reachable(planters));
    EXPECT_TRUE(planters.Find("Hand")->ActiveSelf());
}

TEST_F(TutorialScreenTest, TheBuildStepsLiftTheWagonsBuyAndThePressBuildAndHoldTheirListsStill) {
    SetCoins(1e6);
    Screen_StructureView::Open(Screen_StructureTab::Vehicle, "RawGrapeWapon");
    RunFor(0.4f);
    Screen_StructureView& screen = *Screen_StructureView::Find(ViewLayerType::Main);
    Node& buy = *screen.GetNode().Find("Card/VehicleTab/Viewport/Content/Group0/Buy/Right/Button");
    Node& upgrade = *screen.GetNode().Find("Card/VehicleTab/Viewport/Content/Group0/Upgrade/Right/Button");
    Speak(Step::PurchaseVehicle2);
    EXPECT_TRUE(Reachable(buy));
    EXPECT_TRUE(buy.Find("Hand")->ActiveSelf());
    EXPECT_FALSE(Reachable(upgrade));
    // With the list scrolling, the lifted button could slide away from under the player's finger.
    EXPECT_FALSE(screen.GetNode().Find("Card/VehicleTab")->GetComponent<ScrollRect>()->Enabled());

    Speak(Step::BuildMachine2);
    // The step is spoken while the vehicle tab is still up, so the lift has to reach a tab that is
    // opened after it.
    screen.SwitchTab(Screen_StructureTab::Machine);
    RunFor(0.3f);
    int lifted = 0;
    for (const auto& item : screen._tabMachine->Items()) {
        Node& build = item->_buildBtn->GetNode();
        const bool press = item->MachineID() == "CrusherMachine_1";
        EXPECT_EQ(Reachable(build), press) << item->MachineID();
        // ActiveSelf knows nothing of the parents, so a hand under a hidden build button could
        // still count; the button's own visibility is asked first. Each hand in view adds one.
        lifted += build.ActiveInHierarchy() && build.Find("Hand")->ActiveSelf();
    }
    // The total also catches a list that is empty or lacks the press, which the loop alone would
    // pass.
    EXPECT_EQ(lifted, 1) << "one hand, on the press";
    EXPECT_FALSE(screen.GetNode().Find("Card/MachineTab")->GetComponent<ScrollRect>()->Enabled());
}

TEST_F(TutorialScreenTest, TheHandTapsBetweenItsTwoPicturesOnEitherKindOfPicture) {
    for (bool world : {false, true}) {
        SCOPED_TRACE(world ? "world sprite" : "interface image");
        Node& node = scene.CreateNode("Hand");
        UIImage* image = nullptr;
        SpriteRenderer* sprite = nullptr;
        if (world) {
            sprite = &node.AddComponent<SpriteRenderer>();
        } else {
            node.AddComponent<RectTransform>();
            image = &node.AddComponent<UIImage>();
        }
        // The hand joins a node that already carries its picture, an interface image or a world
        // sprite, and has to work with whichever it finds.
        auto& hand = node.AddComponent<HandTutorial>();
        Frame();
        // Both pictures must be there before shows follows the references.
        ASSERT_TRUE(hand.Sprites()[0] && hand.Sprites()[1]);
        auto shows = [&](int index) {
            const SpriteRef& expected = hand.Sprites()[static_cast<size_t>(index)];
            if (image) return image->Sprite == expected;
            // The world sprite is compared by name, the interface image by the reference itself.
            return sprite->CurrentSprite().name == expected->name;
        };
        EXPECT_EQ(hand.CurrentSprite(), 0);
        // The first change has to come within 0.21 seconds and the change back between 0.21 and
        // 0.41, which fits a beat of about 0.2 seconds.
        RunFor(0.21f);
        EXPECT_EQ(hand.CurrentSprite(), 1);
        EXPECT_TRUE(shows(1));
        RunFor(0.2f);
        EXPECT_EQ(hand.CurrentSprite(), 0);
        EXPECT_TRUE(shows(0));
        scene.DestroyImmediate(&node);
    }
}
