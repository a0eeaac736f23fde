// The machine popup over the real tables and screen asset: a built machine and its manager's seat, a machine without
// a manager, building, a held upgrade button that pays each step, the top level, evolving at a milestone once the
// manager is up to it, and the machines side by side and along the line.
#include "../ScreenFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/common/DoubleExtensions.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"
#include "game/ui/main/Popup_MachineInfoView.h"

#include <cmath>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
const std::string Press1 = "CrusherMachine_1";

// Each test starts from a default save on Map_1 and gathers log lines of Warning level or above as
// it goes. The destructor then fails the test if there were some, so a popup that looks right but
// logs a complaint still does not pass.
struct MachineInfoPopupTest : ScreenFixture {
    MachineInfoPopupTest() {
        // The sink captures `this` and writes into `problems`, which ties it to the life of the
        // fixture. The destructor puts an empty sink in its place for that reason.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        Quillon::UserMapData map;
        map.MapId = 1;
        // The map record goes in under the same key that MapId was set to, before the coin and
        // machine services below are used.
        UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
        MachineService::Instance().Collect("SortAndCleanMachine_1");
    }
    ~MachineInfoPopupTest() override {
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        Log::SetSink({});
    }

    // Opens the popup for a machine id, lets 0.4 seconds of frames pass and looks the view up on
    // the Main layer. The tests therefore start from a popup that has had time to come in.
    Popup_MachineInfoView& Open(const std::string& id) {
        Popup_MachineInfoView::Open(id);
        RunFor(0.4f);
        Popup_MachineInfoView* view = Popup_MachineInfoView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The 600 coins are the press's exact price, so building takes the balance from 0 back to 0.
    // Tests that need coins afterwards add their own and can count on starting from nothing.
    void BuildPress() {
        CoinManager::Instance().AddIncome(600, false);
        MachineService::Instance().Build(Press1);
    }
    static double Coins() { return CoinManager::Instance().TotalCoin(); }
    // Hands out the live record of the machine rather than a const view of it, which is how the
    // hold test can set levels directly. The pointer is fetched anew in most checks, so they read
    // the state as it is after the action.
    static std::shared_ptr<Quillon::UserMachineData> Machine(const std::string& id = Press1) {
        return MachineService::Instance().UserMachineData(id);
    }
    // Collecting comes before unlocking, and both go through the real service, so an open popup
    // hears of the hire the way it would in play.
    void GiveManager(const std::string& id) {
        NPCManagerService::Instance().Collect(id, 1);
        NPCManagerService::Instance().Unlock(id);
    }
    // Where a touch lands on the button of that node.
    glm::vec2 CentreOf(const Node& node) {
        // Looks for the node among the scene's buttons and accepts it only if a touch can reach
        // it, so a covered button fails the test instead of being pressed through its cover. The
        // rect holds x, y, width and height: {100, 200, 80, 40} gives the point (140, 220).
        for (const auto& button : ::UISystem::Buttons(scene))
            if (button.node == &node && button.reachable)
                return {button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2};
        // ADD_FAILURE records the failure but does not stop the test, so a point off the screen is
        // returned for the tap that follows.
        ADD_FAILURE() << "no reachable button " << node.Name();
        return {-100, -100};
    }
    template <class T>
    void TapOn(const Ref<T>& component) {
        // Goes through a pointer tap at the button's centre, not a call on the button, so layout
        // and hit testing are part of what is tested.
        Tap(CentreOf(component->GetNode()));
    }
    // An unset reference counts as not shown, and so does a node that is active itself but sits
    // under an inactive parent.
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const Ref<T>& component) {
        return component && component->GetNode().ActiveInHierarchy();
    }

    Ref<Node> sprites;
    std::vector<std::string> problems;
};
} // namespace

TEST_F(MachineInfoPopupTest, ABuiltMachineShowsItsTracksAndItsManagersSeat) {
    BuildPress();
    Popup_MachineInfoView& view = Open(Press1);
    EXPECT_EQ(view._nameText->Value, "Stomping Press");
    EXPECT_EQ(view._upgradeLabel->Value, "Upgrade \nStomping Press");
    EXPECT_EQ(view._evolveLabel->Value, "Optimize \nStomping Press");
    EXPECT_EQ(view._upgradeLevelText->Value, "Lv.1");
    EXPECT_EQ(view._upgradeMilestoneText->Value, "Lv.10");
    EXPECT_EQ(view._upgradeIncomeMultiplier->Value, "X1.5");
    // Price, income and time are worked out from the machine's own record with the game's
    // formatters. These lines check that each value reaches its label, and they keep holding when
    // the balance tables change.
    EXPECT_EQ(view._upgradePrice->Value, DoubleExtensions::ConvertToString(Machine()->CostUpgrade()));
    EXPECT_EQ(view._incomeText->Value, DoubleExtensions::ConvertToString(Machine()->Income()) + "/min");
    EXPECT_EQ(view._processingText->Value, DoubleExtensions::ToGameDisplayValue1Digit(Machine()->ProcessTime()) + "s");
    EXPECT_EQ(view._evolveMilestoneText->Value, "Evolve: Lv.9");
    EXPECT_TRUE(Shown(view._upgradePanel) && Shown(view._evolvePanel) && Shown(view._incomeIcon));
    EXPECT_FALSE(Shown(view._buildPanel));

    // A manager not hired yet: a greyed face, no level, the pale seat.
    EXPECT_TRUE(Shown(view._npcSlot) && Shown(view._npcAvatar));
    // With `||` inside EXPECT_FALSE the line passes only if both parts are hidden; one of them
    // showing is enough to fail it.
    EXPECT_FALSE(Shown(view._questionMarkGO) || Shown(view._npcLevel));
    EXPECT_EQ(view._npcBG->Color, view._npcBGInactiveColor);
    EXPECT_TRUE(view._grayScaleImageForNPC.front()->Enabled());

    // Hired elsewhere while the popup is open.
    GiveManager("Mng_Crusher_1");
    // No frame is run between the hire and these checks, so the seat has to change in response to
    // the hire itself and not at the next update.
    EXPECT_TRUE(Shown(view._npcLevel));
    EXPECT_EQ(view._npcLevel->Value, "Lv 1");
    EXPECT_EQ(view._npcBG->Color, view._npcBGActiveColor);
    EXPECT_FALSE(view._grayScaleImageForNPC.front()->Enabled());

    // The seat opens the manager's card over the popup, which stays.
    Tap(CentreOf(*view._npcSlot));
    RunFor(0.3f);
    auto* card = NpcManagerInfoPopupView::Find(ViewLayerType::Topmost);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ShownId(), "Mng_Crusher_1");
    // Comparing addresses shows that it is still the same popup underneath, not a second one
    // opened in its place.
    EXPECT_EQ(Popup_MachineInfoView::Find(ViewLayerType::Main), &view);
}

TEST_F(MachineInfoPopupTest, AMachineWithoutAManagerHasNoSeatAndTheBackKeyCloses) {
    MachineService::Instance().Collect("PackingMachine");
    Popup_MachineInfoView& view = Open("PackingMachine");
    EXPECT_FALSE(Shown(view._npcSlot));
    // There is no visible seat to tap, so the event is handed to the view directly. It must be
    // ignored: no card opens and nothing is logged.
    view.OnEvent(nullptr, UIEventType::ButtonClicked, "Manager", {});
    RunFor(0.3f);
    EXPECT_EQ(NpcManagerInfoPopupView::Find(ViewLayerType::Topmost), nullptr);
    // Checked here as well as in the destructor, so that a warning caused by the "Manager" event
    // is told apart from one caused by closing.
    EXPECT_TRUE(problems.empty()) << problems.front();

    // The world above the card is seen but not touched; the back key closes.
    EXPECT_NE(::UISystem::HitTest({640, 60}, scene), nullptr);
    Back();
    RunFor(0.4f);
    EXPECT_EQ(Popup_MachineInfoView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(MachineInfoPopupTest, AMachineNotBuiltOffersItsPriceAndTurnsIntoTheBuiltViewOnceBuilt) {
    Popup_MachineInfoView& view = Open(Press1);
    EXPECT_TRUE(Shown(view._buildPanel));
    EXPECT_FALSE(Shown(view._upgradePanel) || Shown(view._evolvePanel) || Shown(view._incomeIcon));
    EXPECT_EQ(view._processingText->Value, "---");
    EXPECT_EQ(view._incomeText->Value, "---");
    EXPECT_EQ(view._buildPrice->Value, "600");
    EXPECT_TRUE(Shown(view._questionMarkGO));
    // The fixture leaves the balance at 0, below the price of 600, so the button is off and the
    // price takes the secondary colour of its skin.
    EXPECT_FALSE(view._buildBtn->Interactable);
    EXPECT_EQ(view._buildPrice->Color, view._buildPriceTextSkin->SecondaryColor);

    // 650 is the price plus 50. The surplus shows below that the purchase took exactly 600.
    CoinManager::Instance().AddIncome(650, false);
    // One frame is needed here: the popup compares the balance with the price in its update, so
    // without it the button would still be off.
    Frame();
    EXPECT_TRUE(view._buildBtn->Interactable) << "the balance is followed every frame";
    EXPECT_EQ(view._buildPrice->Color, view._buildPriceTextSkin->PrimaryColor);
    TapOn(view._buildBtn);
    EXPECT_TRUE(MachineService::Instance().IsOwned(Press1));
    EXPECT_DOUBLE_EQ(Coins(), 50);
    EXPECT_TRUE(Shown(view._upgradePanel));
    EXPECT_FALSE(Shown(view._buildPanel));
    // The dashes stand for a machine with no figures yet, so their absence shows that the labels
    // were filled in again after the purchase.
    EXPECT_NE(view._incomeText->Value, "---");
}

TEST_F(MachineInfoPopupTest, HoldingTheUpgradeButtonPaysForEachStepUntilTheCoinsRunOut) {
    BuildPress();
    // Exactly three upgrades' worth.
    auto machine = Machine();
    double three = 0;
    // Steps the real record through levels 1, 2 and 3 and adds up the price of leaving each one.
    // The sum pays for 1 to 2, 2 to 3 and 3 to 4, which is why the test expects level 4 at the
    // end.
    for (int level = 1; level <= 3; ++level) {
        machine->SetLevel({level, 1});
        three += machine->CostUpgrade();
    }
    // The loop above left the machine at level 3, so it is put back before the popup opens and
    // reads it.
    machine->SetLevel({1, 1});
    // Adds only the difference, so the balance is the sum itself whatever was left over from
    // building.
    CoinManager::Instance().AddIncome(three - Coins(), false);
    Popup_MachineInfoView& view = Open(Press1);

    // The point is measured once, before the press. Down and up then land on the same spot,
    // whatever has happened to the button in between.
    const glm::vec2 at = CentreOf(view._upgradeBtn->GetNode());
    Send(InputEvent::Kind::PointerDown, at);
    RunFor(0.3f);
    EXPECT_TRUE(view._upgradeParticle->IsAlive()) << "the burst of the first step";
    // Together with the 0.3 seconds above, the finger is down for 1.5 seconds. That has to be long
    // enough for three paid steps and for further repeats that cannot pay.
    RunFor(1.2f);
    EXPECT_EQ(Machine()->Level().first, 4) << "every repeat pays; the rest find too little";
    Send(InputEvent::Kind::PointerUp, at);
    EXPECT_EQ(Machine()->Level().first, 4) << "the release cannot pay either";
    // The balance is a sum and difference of doubles, so it is compared with a small tolerance
    // instead of exactly.
    EXPECT_NEAR(Coins(), 0, 1e-6);
    EXPECT_EQ(view._upgradeLevelText->Value, "Lv.4");
    EXPECT_FALSE(view._upgradeBtn->Interactable);
    EXPECT_EQ(view._upgradePrice->Color, view._upgradePriceTextSkin->SecondaryColor);

    // With coins to spare, a plain tap is one step.
    CoinManager::Instance().AddIncome(1e6, false);
    Frame();
    // A tap is a press and a release, and it must count once: level 4 becomes 5, not 6.
    TapOn(view._upgradeBtn);
    EXPECT_EQ(Machine()->Level().first, 5);
}

TEST_F(MachineInfoPopupTest, AtTheTopLevelTheTracksReadMaxAndTheBarIsFull) {
    BuildPress();
    UserData::MachineData.Value()->CheatLevel(Press1, 100, 40);
    // With this many coins the price cannot be what turns the buttons off below, which leaves the
    // top level as the reason.
    CoinManager::Instance().AddIncome(1e30, false);
    Popup_MachineInfoView& view = Open(Press1);
    EXPECT_EQ(view._upgradeMilestoneText->Value, "MAX");
    EXPECT_EQ(view._upgradePrice->Value, "MAX");
    EXPECT_EQ(view._evolvePrice->Value, "MAX");
    EXPECT_EQ(view._upgradeIncomeMultiplier->Value, "X3.0");
    EXPECT_FLOAT_EQ(view._upgradeProgressBar->Target(), 1);
    EXPECT_FALSE(view._upgradeBtn->Interactable);
    EXPECT_FALSE(view._evolveBtn->Interactable);
    // Sent past the disabled button straight to the view, so the upgrade path itself must refuse
    // to go beyond the top. The pair below is the upgrade level followed by the evolve level.
    view.OnEvent(nullptr, UIEventType::ButtonClicked, "Upgrade", {});
    EXPECT_EQ(Machine()->Level(), std::make_pair(100, 40));

    // Between the last two milestones the bar is a share of the way.
    UserData::MachineData.Value()->CheatLevel(Press1, 90, 40);
    // The level was changed behind the popup's back, so the test asks for the refresh itself
    // before it reads the labels.
    view.RefreshView();
    EXPECT_EQ(view._upgradeMilestoneText->Value, "Lv.100");
    // The last two milestones are 75 and 100. Level 90 is 15 levels into a stretch of 25, so the
    // bar aims at 0.6.
    EXPECT_FLOAT_EQ(view._upgradeProgressBar->Target(), 15.0f / 25.0f);
}

TEST_F(MachineInfoPopupTest, AnEvolveMilestoneWaitsForTheManagersLevelThenEvolves) {
    BuildPress();
    // Evolve level 9 is the milestone that the popup of a new press names as "Evolve: Lv.9", so
    // the next step is an evolution and not a plain upgrade.
    UserData::MachineData.Value()->CheatLevel(Press1, 1, 9);
    // Coins are plentiful, so the missing manager is the one thing that can hold the button back.
    CoinManager::Instance().AddIncome(1e9, false);
    Popup_MachineInfoView& view = Open(Press1);
    EXPECT_EQ(view._evolveBtnTxt->Value, "Evolve");
    // Two separate buttons share the place: at a milestone this one shows and the plain one is
    // hidden, and after the evolution they swap back.
    EXPECT_TRUE(Shown(view._evolveBtnAtMilestone));
    EXPECT_FALSE(Shown(view._evolveBtn));
    EXPECT_FALSE(view._evolveBtnAtMilestone->Interactable);
    EXPECT_TRUE(Shown(view._evolveNPCHint));
    EXPECT_EQ(view._evolveNPCHint->Value, "Require Bruno Oakhands Level 1");

    GiveManager("Mng_Crusher_1");
    Frame();
    EXPECT_FALSE(Shown(view._evolveNPCHint));
    EXPECT_TRUE(view._evolveBtnAtMilestone->Interactable);
    const double before = Coins();
    // Read before the tap, because evolving changes the level that the cost is worked out from.
    const double price = Machine()->CostEvolve();
    TapOn(view._evolveBtnAtMilestone);
    EXPECT_EQ(Machine()->Level().second, 10);
    EXPECT_DOUBLE_EQ(Coins(), before - price);
    EXPECT_EQ(view._evolveBtnTxt->Value, "Upgrade");
    EXPECT_TRUE(Shown(view._evolveBtn));
    EXPECT_EQ(view._evolveLevelText->Value, "Lv.10");
}

TEST_F(MachineInfoPopupTest, MachinesSideBySideExplainWhatTheyWaitForAndTheArrowsStepAlongTheLine) {
    BuildPress();
    Popup_MachineInfoView& view = Open(Press1);
    // Must hold before the entries at 0 and 2 are taken by index and dereferenced.
    ASSERT_TRUE(Shown(view._machinesInLineGroup));
    MachineInLineButton& first = *view._machinesInLine[0];
    MachineInLineButton& third = *view._machinesInLine[2];
    EXPECT_EQ(first.MachineId(), Press1);
    EXPECT_TRUE(Shown(first._selectedFrame));
    EXPECT_FALSE(Shown(third._selectedFrame));
    EXPECT_TRUE(third._grayScaleImage->Enabled());

    // The third press belongs to a later factory.
    TapOn(third._button);
    RunFor(0.3f);
    EXPECT_EQ(third._hintText->Value, "Require new factory");
    // The hint's visibility is read from its scale, near 1 when open and near 0 when hidden. The
    // bounds 0.9 and 0.1 leave room for the end of the animation.
    EXPECT_GT(third._showAnim->GetNode().LocalScale().x, 0.9f);
    // A press in the corner, away from the button that opened the hint.
    Tap({40, 40});
    RunFor(0.3f);
    EXPECT_LT(third._showAnim->GetNode().LocalScale().x, 0.1f) << "the next press anywhere hides it";

    // Along the line: the first of its group has no way back; the next open one is the packing bench.
    EXPECT_FALSE(Shown(view._prevButton));
    // Compared as an optional, so having no next machine fails the check cleanly. It is an ASSERT
    // because the tap on the next arrow depends on it.
    ASSERT_EQ(view.NextMachineId(), std::optional<std::string>("PackingMachine"));
    TapOn(view._nextButton);
    RunFor(0.8f);
    // Looked up afresh instead of using `view`, since the step along the line may have put another
    // popup in its place.
    Popup_MachineInfoView* next = Popup_MachineInfoView::Find(ViewLayerType::Main);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->MachineId(), "PackingMachine");
    EXPECT_EQ(next->PrevMachineId(), std::optional<std::string>(Press1));
    EXPECT_FALSE(Shown(next->_nextButton)) << "the last of its group";
}
