// The shared dialogs played by taps and by the back key, and the base screen's closing.
#include "ScreenFixture.h"

#include "engine/base/Json.h"
#include "engine/host/DriverHooks.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ViewLayer.h"
#include "game/ui/common/BlockUIView.h"
#include "game/ui/common/PopUp_Question_IconView.h"
#include "game/ui/common/Popup_QuestionView.h"

using namespace Quillon::UI;

namespace {
using Strings = std::vector<std::string>;

// A screen below the dialogs that notes the events it is offered.
class UnderView : public BaseView {
public:
    // Names are noted in order of arrival and before the base class sees the event, so an event
    // appears here whatever the base answers.
    Strings heard;
    bool OnEvent(IEventSender* sender, UIEventType type, const std::string& name, const EventParams& params) override {
        heard.push_back(name);
        return BaseView::OnEvent(sender, type, name, params);
    }
};
BOOST_DESCRIBE_STRUCT(UnderView, (BaseView), ())
REGISTER_COMPONENT(UnderView)

struct DialogsTest : ScreenFixture {
    // The dialog takes its parameters by position: title, message, the two button texts, then the
    // Yes and No callbacks. A callback that isn't given becomes an empty any, not an any holding
    // an empty function that would throw when called.
    ViewParams Question(std::function<bool()> yes = {}, std::function<bool()> no = {}) {
        return {std::string("Sell the press?"),
                std::string("You will get 500 coins."),
                std::string("Sell"),
                std::string("Keep"),
                yes ? std::any(yes) : std::any(),
                no ? std::any(no) : std::any()};
    }
    // The wait of 0.3 seconds outlasts the opening animation of 0.25, so the tests begin with a
    // dialog at rest. The result is null when no such dialog is on the layer.
    Popup_QuestionView* OpenQuestion(ViewParams parameters) {
        Popup_QuestionView::Show(ShowType::Push, ViewLayerType::Topmost, std::move(parameters));
        RunFor(0.3f);
        return Popup_QuestionView::Find(ViewLayerType::Topmost);
    }
    // Builds the screen from bare nodes and pushes it on the Main layer, so it takes part in the
    // events while the dialogs lie on Topmost.
    UnderView& PlaceUnder() {
        Node& node = scene.CreateNode("Under");
        node.AddComponent<Canvas>();
        node.AddComponent<RectTransform>().Stretch();
        auto& view = node.AddComponent<UnderView>();
        view.ViewName = "Under";
        manager->GetViewLayer(ViewLayerType::Main).PushView(view);
        return view;
    }
    // The history of the dialogs' layer, one text for each opening that can still be stepped back
    // to. An empty list shows that a dialog left nothing behind.
    Strings Records() { return manager->GetViewLayer(ViewLayerType::Topmost).Records(); }
};
} // namespace

TEST_F(DialogsTest, TheQuestionShowsItsTextsAndBothButtonsCloseItWithoutCallbacks) {
    // The second turn also shows that a new dialog can be opened once the first has gone.
    for (const char* button : {"Yes", "No"}) {
        Popup_QuestionView* dialog = OpenQuestion(Question());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->_title->Value, "Sell the press?");
        EXPECT_EQ(dialog->_message->Value, "You will get 500 coins.");
        EXPECT_EQ(dialog->_yesText->Value, "Sell");
        EXPECT_EQ(dialog->_noText->Value, "Keep");
        Press(button);
        // Checked before any time runs: the lock has to be there as soon as the button is pressed,
        // not when the closing ends.
        EXPECT_TRUE(dialog->GetNode().Find("LockView")) << "no second tap reaches it while it goes";
        RunFor(0.3f);
        EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr) << button;
        EXPECT_TRUE(Records().empty());
    }
}

TEST_F(DialogsTest, ACallbackDecidesWhetherItCloses) {
    int noes = 0;
    bool agreed = false;
    // Each callback's answer decides: true closes the dialog, false keeps it open. The second one
    // counts its calls and answers true on the second press only; the first sets its flag and
    // answers true.
    OpenQuestion(Question([&] { return agreed = true; }, [&] { return ++noes == 2; }));
    Press("No");
    RunFor(0.3f);
    ASSERT_NE(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr) << "the first No answers false";
    Press("No");
    RunFor(0.3f);
    EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);
    EXPECT_EQ(noes, 2);
    EXPECT_FALSE(agreed);
}

TEST_F(DialogsTest, TheBackKeyAnswersNoAndTheEventsGoOnToTheScreenBelow) {
    // Placed before the dialog is opened, so that it is already there to be offered the event.
    UnderView& under = PlaceUnder();
    bool said = false;
    OpenQuestion(Question({}, [&] { return said = true; }));
    Back();
    EXPECT_TRUE(said);
    RunFor(0.3f);
    EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);
    // One entry and no more: the back key reaches the screen below as the same event that the No
    // button posts, and just once.
    EXPECT_EQ(under.heard, (Strings{"No"})) << "the dialog acts, then the event travels on";
}

TEST_F(DialogsTest, ThePriceDialogCannotBeConfirmedWhenThePlayerIsShort) {
    bool bought = false;
    // The flag at the end says whether the player can pay; it is false here and true in the next
    // test. The null callback leaves No to close the dialog by itself.
    PopUp_Question_IconView::Show(ShowType::Push, ViewLayerType::Topmost,
                                  {PopUp_Question_IconViewData{"Purchase Seeds", "Buy", "No", 500, 1200,
                                                               [&] { return bought = true; }, nullptr, false}});
    RunFor(0.3f);
    auto* dialog = PopUp_Question_IconView::Find(ViewLayerType::Topmost);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_textValue->Value, "500");
    EXPECT_EQ(dialog->_textPrice->Value, "1200");
    // The channels are given as parts of 255: 138 is about 0.54 and 120 about 0.47.
    EXPECT_EQ(dialog->_textPrice->Color, glm::vec4(1, 138 / 255.0f, 120 / 255.0f, 1)) << "the secondary colour";
    EXPECT_FALSE(dialog->_btn_Yes->Interactable);
    // The press must neither run the callback nor close the dialog, as No is pressed on the same
    // dialog afterwards.
    Press("Yes");
    RunFor(0.3f);
    EXPECT_FALSE(bought);
    Press("No");
    RunFor(0.3f);
    EXPECT_EQ(PopUp_Question_IconView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(DialogsTest, AffordableTheYesButtonBuysAndCloses) {
    bool bought = false;
    PopUp_Question_IconView::Show(ShowType::Push, ViewLayerType::Topmost,
                                  {PopUp_Question_IconViewData{"Purchase Seeds", "Buy", "No", 500, 20,
                                                               [&] { return bought = true; }, nullptr, true}});
    RunFor(0.3f);
    auto* dialog = PopUp_Question_IconView::Find(ViewLayerType::Topmost);
    EXPECT_EQ(dialog->_textPrice->Color, glm::vec4(1));
    Press("Yes");
    // Checked before time runs: the purchase happens within the press, and only the closing takes
    // time.
    EXPECT_TRUE(bought);
    RunFor(0.3f);
    EXPECT_EQ(PopUp_Question_IconView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(DialogsTest, ADialogReopenedFromTheHistoryHasNothingToAskAndStepsBack) {
    OpenQuestion(Question());
    // Popping the view takes it off the layer but leaves its record, which is what the step back
    // in the history then opens again.
    manager->PopView(ViewLayerType::Topmost);
    EXPECT_TRUE(manager->GoBackHistory(ViewLayerType::Topmost)) << "re-opens it, without its parameters";
    // A single frame is far shorter than the closing animation, so the reopened dialog has to go
    // without playing it.
    Frame();
    EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);
    EXPECT_TRUE(Records().empty()) << "the re-opening and its step back leave nothing";
}

TEST_F(DialogsTest, ClosingPlaysTheTweensBackwardsThenStepsBackAndRunsTheCallback) {
    auto* dialog = OpenQuestion(Question());
    EXPECT_FLOAT_EQ(dialog->GetAnimInEndTime(), 0.25f);
    bool called = false;
    Popup_QuestionView::Close(ViewLayerType::Topmost, [&] { called = true; });
    // At 0.2 seconds the closing, as long as the opening's 0.25, is still under way, so the dialog
    // is there and the callback has not run. A further 0.1 takes it past the end.
    RunFor(0.2f);
    EXPECT_FALSE(called);
    EXPECT_NE(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);
    RunFor(0.1f);
    EXPECT_TRUE(called);
    EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);

    OpenQuestion(Question());
    called = false;
    // The view is gone by the time this call returns, so the pointer must not be used after it.
    // The flag was reset above, so that it can't pass on the first closing's call.
    Popup_QuestionView::Find(ViewLayerType::Topmost)->Close([&] { called = true; }, false);
    EXPECT_TRUE(called) << "without the animation, at once";
    EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(DialogsTest, AScreenCoveredByANewerOneClosesItselfAndLeavesTheNewerOne) {
    // As when a map unlock brings a chest over the map-loading screen, and the loading screen's timer closes it.
    Popup_QuestionView* older = OpenQuestion(Question());
    PopUp_Question_IconView::Show(ShowType::Push, ViewLayerType::Topmost, {PopUp_Question_IconViewData{}});
    RunFor(0.3f);
    // Called on the older screen itself while another lies over it. Simply taking the top view off
    // the layer would remove the newer one, and the second call would do so again.
    older->Close(nullptr, true);
    older->Close(nullptr, true);
    RunFor(0.3f);
    EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);
    ASSERT_NE(PopUp_Question_IconView::Find(ViewLayerType::Topmost), nullptr) << "the newer screen stays";
    // The older screen's record has to go from beneath the newer one's, or a later step back would
    // open it again.
    EXPECT_EQ(Records(), (Strings{"Push|UI/PopUp_Question_Icon/PopUp_Question_Icon|"}));
    PopUp_Question_IconView::Close(ViewLayerType::Topmost);
    RunFor(0.3f);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Topmost), 0);
    EXPECT_TRUE(Records().empty());
}

TEST_F(DialogsTest, ClosingTwiceStepsBackOnce) {
    OpenQuestion(Question());
    Popup_QuestionView* upper = OpenQuestion(Question());
    // Two dialogs of one kind are open. If each call stepped back, the lower one would go too and
    // the count would be 0 instead of 1.
    upper->Close(nullptr, true);
    upper->Close(nullptr, true);
    RunFor(0.5f);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Topmost), 1);
    EXPECT_EQ(Records(), (Strings{"Push|UI/Popup_Question/Popup_Question|"}));
}

TEST_F(DialogsTest, OnlyACloseThatNamesTheScreenClosesIt) {
    auto* dialog = OpenQuestion(Question());
    // The event is handed over directly, and the answer tells whether the dialog took it. Another
    // screen's name or no name at all must leave it open; its own name starts the closing.
    EXPECT_FALSE(dialog->OnEvent(nullptr, UIEventType::ButtonClicked, "Close", {"Screen_Shop"}));
    EXPECT_FALSE(dialog->OnEvent(nullptr, UIEventType::ButtonClicked, "Close", {}));
    EXPECT_FALSE(dialog->IsClosing());
    EXPECT_TRUE(dialog->OnEvent(nullptr, UIEventType::ButtonClicked, "Close", {"Popup_Question"}));
    EXPECT_TRUE(dialog->IsClosing());
}

TEST_F(DialogsTest, ASafeAreaGetsOneOutsideFrameAsItsLastChild) {
    Node& node = scene.CreateNode("Screen");
    node.AddComponent<RectTransform>();
    auto& view = node.AddComponent<BlockUIView>();
    Node& safeArea = scene.CreateNode("SafeArea", &node);
    scene.CreateNode("Content", &safeArea);
    // InitUI runs twice on purpose: the content and one frame make two children, and a second
    // frame would make three. Index 1 checks that the frame comes after the content.
    view.InitUI();
    view.InitUI();
    ASSERT_EQ(safeArea.ChildCount(), 2u);
    EXPECT_EQ(safeArea.Child(1)->Name(), "OutSide(Clone)");
}

TEST_F(DialogsTest, TheBlockerCatchesEveryTouchOnTheBlockEventLayer) {
    BlockUIView::Show(ShowType::Push, ViewLayerType::BlockEvent);
    Frame();
    EXPECT_EQ(BlockUIView::PrefabPath(), "UI/BlockUI/BlockUI");
    ASSERT_NE(BlockUIView::Find(ViewLayerType::BlockEvent), nullptr);
    Node* hit = ::UISystem::HitTest({640, 400}, scene);
    ASSERT_NE(hit, nullptr);
    // The hit may be the view's own node or one beneath it, and both mean that the touch was
    // caught.
    EXPECT_TRUE(hit->IsChildOf(&BlockUIView::Find(ViewLayerType::BlockEvent)->GetNode()) ||
                hit == &BlockUIView::Find(ViewLayerType::BlockEvent)->GetNode());
}

TEST_F(DialogsTest, ThePlaytestDriverReadsTheScreensAndTheEventAButtonPosts) {
    OpenQuestion(Question());
    // The command is looked up by name and called as the driver would: with an argument text, a
    // JSON object to fill and a text for the error.
    const DriverHooks::Command* screens = DriverHooks::FindCommand("screens");
    ASSERT_NE(screens, nullptr);
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    std::string error;
    ASSERT_TRUE((*screens)("", answer, error)) << error;
    EXPECT_EQ(answer["screens"]["Topmost"][0], "UI/Popup_Question/Popup_Question");
    // The hook has to be set before it is called in the loop below.
    ASSERT_TRUE(DriverHooks::EventOf);
    for (auto& button : ::UISystem::Buttons(scene)) {
        if (button.name != "No") continue;
        ButtonEvent event = DriverHooks::EventOf(*button.node);
        EXPECT_EQ(event.name, "No");
        // The first button named No settles the test, so getting past the loop means that there
        // was none, and that has to count as a failure.
        return;
    }
    ADD_FAILURE() << "no button No";
}
