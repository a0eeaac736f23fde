// UI events from the bus to the screens, the blockers, and the framework button: clicks, holds and the back key.
#include "ViewFixture.h"

#include "engine/ui/Button.h"
#include "framework/ui/ViewPresenter/Button.h"

#include <new>

using namespace fixture;

namespace {
using Journal_ = std::vector<std::string>;

// A receiver that writes down what it hears and can remove itself.
struct Ear : IEventReceiver {
    // The names in the order they arrived, so a test can check sequence as well as delivery.
    std::vector<std::string> heard;
    bool leaveOnHearing = false;
    bool OnEvent(IEventSender*, UIEventType, const std::string& name, const EventParams&) override {
        heard.push_back(name);
        // Happens inside the bus's own walk over its receivers, so it exercises a list that
        // changes while it is being read.
        if (leaveOnHearing) EventManager::Instance().UnRegisterEventReceiver(*this);
        return true;
    }
};

// Builds a button node that also listens to the back key. The event name is pasted into the XML as
// it is, so it must not contain quotes or other markup characters.
std::string BackButton(const std::string& event) {
    return R"(<Node name="Back"><RectTransform/><Button/><ViewButton ButtonEventName=")" + event +
           R"(" OSBackKey="true"/></Node>)";
}
} // namespace

TEST_F(ViewFixture, TheBusQueuesRegistrationsAndEveryReceiverHearsEveryPost) {
    auto& bus = EventManager::Instance();
    Ear first, second;
    bus.RegisterEventReceiver(first);
    bus.RegisterEventReceiver(first);
    bus.RegisterEventReceiver(second);
    Post("early");
    EXPECT_TRUE(first.heard.empty()) << "active from the next update";
    // Registrations wait in a queue until this update, which also folds the double one into one.
    bus.Update();
    EXPECT_EQ(bus.ActiveCount(), 2u) << "registered twice, active once";

    first.leaveOnHearing = true;
    // Leaving, unlike joining, takes effect at once: the first receiver hears "one", removes
    // itself and misses "two" without an update in between.
    Post("one");
    Post("two");
    EXPECT_EQ(first.heard, (Journal_{"one"})) << "gone from its own handler on";
    EXPECT_EQ(second.heard, (Journal_{"one", "two"})) << "both answer true, both hear";
}

TEST_F(ViewFixture, TheBusTellsReceiversApartByIdentityNotByAddress) {
    auto& bus = EventManager::Instance();
    // Raw, aligned storage makes certain that the second receiver gets the very address of the
    // first, which ordinary allocation would not promise.
    alignas(Ear) unsigned char place[sizeof(Ear)];
    Ear* old = new (place) Ear;
    bus.RegisterEventReceiver(*old);
    // Makes the old receiver active, so that its removal below concerns a real entry and not just
    // a queued one.
    bus.Update();
    // Within one frame: the old one leaves and is freed, a new one is made in its place and joins.
    bus.UnRegisterEventReceiver(*old);
    old->~Ear();
    Ear* fresh = new (place) Ear;
    bus.RegisterEventReceiver(*fresh);
    // If the bus compared addresses, it could take the newcomer for the one that just left and
    // drop it here.
    bus.Update();
    Post("hello");
    EXPECT_EQ(fresh->heard, (Journal_{"hello"}));
    // Destroyed without unregistering. The next post must notice that and not call into the dead
    // object.
    fresh->~Ear();
    Post("after");
    EXPECT_EQ(bus.ActiveCount(), 0u) << "a destroyed receiver is dropped";
}

TEST_F(ViewFixture, EventsGoToEachLayersTopFromTheHighestUntilOneAnswers) {
    // The dialog answers true to "Yes" only, and the view nested inside it answers nothing.
    Write("UI/Dialog.xml", ScreenXml("Dialog", R"(<Node name="Inner"><ProbeView ViewName="Inner"/></Node>)",
                                     "ProbeView", R"(Answers="Yes")"));
    StartManager();
    // A and B share a layer, so A lies under B and should hear neither event.
    manager->PushView("UI/A", ViewLayerType::Main);
    manager->PushView("UI/B", ViewLayerType::Main);
    manager->PushView("UI/Dialog", ViewLayerType::Topmost);
    Frame();
    // Drops whatever the screens recorded while opening, leaving just the events.
    Journal().clear();
    // "Yes" ends at the dialog. "Other" finds no answer there and falls through to B, the top of
    // the next layer down.
    Post("Yes");
    Post("Other");
    EXPECT_EQ(Journal(), (Journal_{"Inner:Yes", "Dialog:Yes", "Inner:Other", "Dialog:Other", "B:Other"}))
        << "nested first; a true answer stops; only the top of a layer is asked";

    Journal().clear();
    // The dialog keeps its place in the layer; being inactive is enough to be skipped along with
    // its nested view.
    manager->GetCurrentView(ViewLayerType::Topmost)->GetNode().SetActive(false);
    Post("Other");
    EXPECT_EQ(Journal(), (Journal_{"B:Other"})) << "a hidden top is passed over";
}

TEST_F(ViewFixture, AScreenThatClosesItselfWhileHearingAnEventLetsTheWalkGoOn) {
    // PopOn makes the screen pop itself from inside its handler for that event.
    Write("UI/Closing.xml", ScreenXml("Closing", "", "ProbeView", R"(PopOn="Go")"));
    StartManager();
    manager->PushView("UI/A", ViewLayerType::Main);
    manager->PushView("UI/Closing", ViewLayerType::Topmost);
    Frame();
    Journal().clear();
    Post("Go");
    // The disposal falls between the two deliveries, so the walk must not rely on the removed view
    // or on a layer list that has just shrunk.
    EXPECT_EQ(Journal(), (Journal_{"Closing:Go", "Closing:dispose", "A:Go"}));
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Topmost), 0);
}

TEST_F(ViewFixture, TheBlockersAreTheirLayersOwnWhateverIsPushedOverThem) {
    StartManager();
    // Fetched before the push, because afterwards the layer's current view is the pushed screen
    // and no longer the blocker.
    View* overlay = manager->GetCurrentView(ViewLayerType::BlockEvent);
    View* pushed = manager->PushView("UI/A", ViewLayerType::BlockEvent);
    manager->BlockEvent(true);
    EXPECT_TRUE(overlay->GetNode().ActiveSelf());
    EXPECT_TRUE(pushed->GetNode().ActiveSelf());
    EXPECT_TRUE(manager->IsBlockEvent());
    // Hides the same overlay but leaves the flag set by BlockEvent, so the overlay's visibility
    // and IsBlockEvent can disagree.
    manager->BlockEventForAction(false);
    EXPECT_FALSE(overlay->GetNode().ActiveSelf());
    EXPECT_TRUE(pushed->GetNode().ActiveSelf()) << "the screen pushed over the blocker is not its to hide";
    EXPECT_TRUE(manager->IsBlockEvent()) << "the script's blocker changes no flag";
}

TEST_F(ViewFixture, AHeldButtonRepeatsAndACountdownLandingOnZeroStillFires) {
    Write("UI/Hold.xml",
          ScreenXml("Hold", R"(<Node name="Buy"><RectTransform/><Button/><ViewButton ButtonEventName="Buy"/></Node>)"));
    StartManager();
    manager->PushView("UI/Hold", ViewLayerType::Main);
    Frame();
    auto* button =
        manager->GetCurrentView(ViewLayerType::Main)->GetNode().Find("Buy")->GetComponent<ViewPresenter::Button>();
    Ear ear;
    EventManager::Instance().RegisterEventReceiver(ear);
    // Lets the queued registration take effect before the button is pressed.
    Frame();

    // At 1/60 s the first hold comes on the 13th frame.
    button->OnPointerDown({});
    int frames = 0;
    // The limit of 30 keeps a button that does not repeat from hanging the test.
    while (ear.heard.empty() && frames < 30) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 13);
    // A hold puts "Hold_" before the button's event name; a plain press posts the name alone.
    EXPECT_EQ(ear.heard, (Journal_{"Hold_Buy"}));
    button->OnPointerUp({});

    // At 0.1 s steps the countdown of 0.2 s lands on exactly zero.
    ear.heard.clear();
    // A fresh press starts the countdown over. 0.2 - 0.1 - 0.1 is exactly zero, so the event comes
    // on the second frame only if zero already counts as run out.
    button->OnPointerDown({});
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(ear.heard, (Journal_{"Hold_Buy"}));
    button->OnPointerUp({});
}

TEST_F(ViewFixture, TheBackKeyPressesOnlyTheHighestBackButtonOncePerFrame) {
    // Each screen closes on its own button's event, so the journal shows which button was pressed.
    Write("UI/Page.xml", ScreenXml("Page", BackButton("PageBack"), "ProbeView", R"(PopOn="PageBack")"));
    Write("UI/Popup.xml", ScreenXml("Popup", BackButton("PopupBack"), "ProbeView", R"(PopOn="PopupBack")"));
    StartManager();
    manager->PushView("UI/Page", ViewLayerType::Main);
    manager->PushView("UI/Popup", ViewLayerType::Topmost);
    Frame();
    Journal().clear();
    QueueBack();
    Frame();
    // The popup's event still travels on to the page, which does not react to that name. Closing
    // the popup makes the page's button the highest, and it must wait for another key press.
    EXPECT_EQ(Journal(), (Journal_{"Popup:PopupBack", "Popup:dispose", "Page:PopupBack"}))
        << "the popup went at once, and the page's own back button did not fire in the same frame";
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Main), 1);

    Journal().clear();
    manager->BlockEvent(true);
    QueueBack();
    Frame();
    manager->BlockEvent(false);
    bool stepActive = true;
    // The blocker is asked again for each press and reads the local by reference, so changing
    // stepActive is enough to let the key through.
    manager->SetBackKeyBlocker([&] { return stepActive; });
    QueueBack();
    Frame();
    EXPECT_TRUE(Journal().empty()) << "held off by the blocker, then by a tutorial step";
    stepActive = false;
    QueueBack();
    Frame();
    EXPECT_EQ(Journal(), (Journal_{"Page:PageBack", "Page:dispose"}));
}

TEST_F(ViewFixture, AButtonThatPlaysTheOutAnimationPostsWhenItEnds) {
    // UIAnimationOut names the node whose animation is played on leaving, and PlayOutAnimation
    // makes the button wait for it before posting.
    Write("UI/Leaving.xml", ScreenXml("Leaving",
                                      R"(<Node name="Out"><FakeAnimation/></Node>
                       <Node name="Go"><RectTransform/><Button/><ViewButton ButtonEventName="Go" PlayOutAnimation="true"/></Node>)",
                                      "ProbeView", R"(UIAnimationOut="Out")"));
    StartManager();
    View* view = manager->PushView("UI/Leaving", ViewLayerType::Main);
    Frame();
    Journal().clear();
    view->GetNode().Find("Go")->GetComponent<::Button>()->Press();
    EXPECT_TRUE(Journal().empty()) << "waits for the animation";
    // The event is posted from within Finish; no frame has to pass.
    view->GetNode().Find("Out")->GetComponent<FakeAnimation>()->Finish();
    EXPECT_EQ(Journal(), (Journal_{"Leaving:Go"}));

    // Disposing the view while its Out animation plays ends the wait as if it had finished.
    Ear ear;
    // Listens on the bus itself, so the post can be observed even though the view is being
    // disposed.
    EventManager::Instance().RegisterEventReceiver(ear);
    Frame();
    view->GetNode().Find("Go")->GetComponent<::Button>()->Press();
    EXPECT_TRUE(ear.heard.empty());
    // The animation has not finished at this point. Popping the view releases the held event, so
    // it arrives instead of being lost.
    manager->PopView(ViewLayerType::Main);
    EXPECT_EQ(ear.heard, (Journal_{"Go"}));
}

TEST_F(ViewFixture, AnInAnimationBlocksInputWhileItPlaysWhenTheManagerAsks) {
    Write("UI/Entering.xml",
          ScreenXml("Entering", R"(<Node name="In"><FakeAnimation/></Node>)", "ProbeView", R"(UIAnimationIn="In")"));
    StartManager();
    // Must be on before the push: the animation starts there, and input is blocked before the
    // first frame has run.
    manager->EnableBlockUIOnAnimation(true);
    View* view = manager->PushView("UI/Entering", ViewLayerType::Main);
    EXPECT_TRUE(manager->IsBlockEvent());
    Frame();
    EXPECT_EQ(view->AnimationState(), EAnimationState::AnimIn);
    // Ending the animation lifts the block at once, while the view's state is read after another
    // frame.
    view->GetNode().Find("In")->GetComponent<FakeAnimation>()->Finish();
    EXPECT_FALSE(manager->IsBlockEvent());
    Frame();
    EXPECT_EQ(view->AnimationState(), EAnimationState::None);
}
