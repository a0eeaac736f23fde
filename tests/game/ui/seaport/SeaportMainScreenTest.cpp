// The seaport's pieces of the main screen: its button shows once the seaport opens, with a dot while there is
// something to do there, and opens the seaport's screen.
#include "SeaportScreenFixture.h"

#include "game/ui/main/MainGameView.h"
#include "game/ui/seaport/Popup_BuildSeaportView.h"
#include "game/ui/seaport/Screen_BuildPortOrderView.h"

using namespace Quillon;
using Quillon::UI::ViewLayerType;

namespace {
struct SeaportMainScreenTest : SeaportScreenFixture {
    MainGameView& Open() {
        MainGameView::Show(ShowType::Change, ViewLayerType::Main);
        RunFor(0.4f);
        auto* view = MainGameView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
};
} // namespace

TEST_F(SeaportMainScreenTest, TheButtonFollowsTheUnlockAndItsDotWhatThereIsToDo) {
    // The view is opened before the seaport is unlocked and kept throughout, so the later checks
    // show it following the raised records without being reopened.
    MainGameView& view = Open();
    EXPECT_FALSE(Shown(view.SeaportButtonGO));
    OwnMachine("CrusherMachine_1");
    // Phase 1 is unlocked with nothing built and nothing delivered. Phases raises the record
    // itself.
    Phases(1, 0, 0);
    EXPECT_TRUE(Shown(view.SeaportButtonGO));
    EXPECT_FALSE(Shown(view.NotiSeaport)) << "nothing to build before the order is in";

    // Delivered (1) is now ahead of built (0), which is what lights the dot; the field is written
    // directly, so Raise must follow.
    Seaport().NextCurrentPhaseToUnlock = 1;
    Raise();
    EXPECT_TRUE(Shown(view.NotiSeaport)) << "the phase can be built";

    // Hands the view the button's event directly, without a tap. With the seaport unfinished it
    // leads to the build popup.
    view.OnEvent(nullptr, UIEventType::ButtonClicked, "Seaport", {});
    RunFor(0.4f);
    EXPECT_NE(Popup_BuildSeaportView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(SeaportMainScreenTest, TheFinishedSeaportOpensItsPortOrders) {
    // Three offers are drawn and none is chosen, so there is something to do as soon as the screen
    // opens.
    CompleteSeaport();
    MainGameView& view = Open();
    EXPECT_TRUE(Shown(view.NotiSeaport)) << "offers to choose";
    view.OnEvent(nullptr, UIEventType::ButtonClicked, "Seaport", {});
    RunFor(0.4f);
    EXPECT_NE(Screen_BuildPortOrderView::Find(ViewLayerType::Main), nullptr);
}
