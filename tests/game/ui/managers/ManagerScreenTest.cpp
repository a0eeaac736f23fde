// The manager screen over the real tables and screen asset, on the first map of a new save: which cards each area
// and tab holds, each status's face, a card following unlocks and level-ups, the popup a tap opens, the tabs, the
// tutorial's markers on Rosa's card, and the small card on the structure screen's vehicle rows.
#include "../economy/EconomyScreenFixture.h"

#include "engine/ui/Canvas.h"
#include "framework/ui/EventManager.h"
#include "game/common/GameSprite.h"
#include "game/model/TutorialData.h"
#include "game/model/UnlockManagerData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"
#include "game/ui/managers/NpcManagerCardItemUpgrade.h"
#include "game/ui/managers/NpcManagerCardItemVehicle.h"
#include "game/ui/managers/Screen_ManagerInfoView.h"
#include "game/ui/managers/TutorialNPCOverrideCanvasNode.h"
#include "game/ui/managers/TutorialNPCSimpleNode.h"

#include <string>
#include <vector>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct ManagerScreenTest : EconomyScreenFixture {
    static NPCManagerService& Managers() { return NPCManagerService::Instance(); }
    // A manager hired at that level, with parts to spare.
    static void Own(const std::string& id, int level, int parts = 0) {
        // A hired manager is recorded in three places: the parts, the level and the wrapper object
        // the cards show. All three are written before the single Raise, so listeners never see a
        // level without its wrapper. No hiring condition is checked and no parts or stars are
        // spent, which lets a test hire a manager whose card is still locked.
        auto& data = *UserData::NPCManagerData.Value();
        data.OwnerPart.insert_or_assign(id, parts);
        data.Owner.insert_or_assign(id, level);
        data.InsertOrUpdateNpcManager(id, level, parts);
        UserData::NPCManagerData.Raise();
    }
    // Calling Own before Open tests how a card is first built; calling it, or the service,
    // afterwards tests how an open card follows a change. Both orders are used below.
    Screen_ManagerInfoView& Open() {
        Screen_ManagerInfoView::Show(ShowType::Change, ViewLayerType::Main);
        RunFor(0.4f);
        Screen_ManagerInfoView* view = Screen_ManagerInfoView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The result has one entry per card node, in the container's order. A node without the upgrade
    // component gives a null entry instead of being left out, so callers must check each pointer
    // before using it.
    static std::vector<NpcManagerCardItemUpgrade*> CardsOf(const Screen_ManagerInfoContainerCards& container) {
        std::vector<NpcManagerCardItemUpgrade*> cards;
        for (const Ref<Node>& node : container.Cards())
            cards.push_back(node->GetComponent<NpcManagerCardItemUpgrade>());
        return cards;
    }
    // Searches every area, tree areas included, which is why null entries are skipped. ADD_FAILURE
    // does not stop the test, so after a miss the later checks run on the first card of the first
    // area; the "no card" message is then the one to read first.
    static NpcManagerCardItemUpgrade& Card(Screen_ManagerInfoView& view, const std::string& id) {
        for (const auto& container : view.lst_ContainerCards)
            for (NpcManagerCardItemUpgrade* card : CardsOf(*container))
                if (card && card->ID() == id) return *card;
        ADD_FAILURE() << "no card " << id;
        return *CardsOf(*view.lst_ContainerCards.front()).front();
    }
    // Same contract as Card: a missing tab is reported, and the first tab is returned so that the
    // reference stays valid.
    static Screen_ManagerInfoButtonSelect& Tab(Screen_ManagerInfoView& view, ManagerInfoTab tab) {
        for (const auto& button : view.lst_ButtonTab)
            if (button->managerTab == tab) return *button;
        ADD_FAILURE() << "no tab " << static_cast<int>(tab);
        return *view.lst_ButtonTab.front();
    }
    static SpriteRef Atlas(const std::string& name) { return GameSprite::Instance()->GetSprite_Manager(name); }
    // A null reference counts as not shown. An EXPECT_FALSE on it therefore also passes when the
    // screen asset leaves the field unset.
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveSelf(); }
    // The step is changed inside the stored object, so the key has to be raised for listeners to
    // hear of it.
    static void SetStep(TutorialStep step) {
        UserData::TutorialData.Value()->CurrentStep = step;
        UserData::TutorialData.Raise();
    }
};
} // namespace

TEST_F(ManagerScreenTest, EachAreaListsItsManagersInTableOrderAndTheProductionTabShowsFirst) {
    Screen_ManagerInfoView& view = Open();
    std::vector<std::pair<AreaInCharge, std::vector<std::string>>> listed;
    for (const auto& container : view.lst_ContainerCards) {
        // Tree areas hold placeholders with no manager id, so they would only add "?" entries
        // here. The next test covers them.
        if (dynamic_cast<Screen_ManagerInfoContainerTreeCards*>(container.Get())) continue;
        std::vector<std::string> ids;
        for (NpcManagerCardItemUpgrade* card : CardsOf(*container))
            ids.push_back(card ? card->ID() : "?");
        // Areas are collected in screen order and compared as a whole, so a swapped area, a
        // swapped card, a duplicate or a missing manager each breaks the equality.
        listed.emplace_back(container->container_AreaInCharge, ids);
    }
    using Area = AreaInCharge;
    const std::vector<std::pair<AreaInCharge, std::vector<std::string>>> expected = {
        {Area::SortAndClean, {"Mng_SortNClean_1", "Mng_SortNClean_2"}},
        {Area::Crusher, {"Mng_Crusher_1", "Mng_Crusher_2", "Mng_Crusher_3"}},
        {Area::Blender, {"Mng_Blender_1", "Mng_Blender_2", "Mng_Blender_3"}},
        {Area::Pasteurizer, {"Mng_Pasteurizer_1", "Mng_Pasteurizer_2", "Mng_Pasteurizer_3"}},
        {Area::Vehicle, {"Mng_Wagon", "Mng_Barrows", "Mng_WheelBarrow5"}},
        {Area::Storage, {"Mng_Storage"}},
        {Area::Sale, {"Mng_Sales_Magnet", "Mng_Sales_Flash", "Mng_Sales_Stars", "Mng_Sales_Bigger"}},
    };
    EXPECT_EQ(listed, expected) << "every manager of the table, each once, in its area";

    // The tabs' rows are the union of their areas.
    EXPECT_EQ(Tab(view, ManagerInfoTab::Production).Rows().size(), 14u);
    // Production holds 2 + 3 + 3 + 3 + 3 = 14 cards, vehicles included. Sales holds the one
    // storage card and the four sale cards, so 5.
    EXPECT_EQ(Tab(view, ManagerInfoTab::Sales).Rows().size(), 5u);
    EXPECT_TRUE(Tab(view, ManagerInfoTab::Production).go_ContainerCards->ActiveSelf());
    EXPECT_FALSE(Tab(view, ManagerInfoTab::Sales).go_ContainerCards->ActiveSelf());
    EXPECT_FALSE(Tab(view, ManagerInfoTab::TreeList).go_ContainerCards->ActiveSelf());
    // Rosa's card, which the tutorial asks for, is the first one shown.
    EXPECT_EQ(CardsOf(*view.lst_ContainerCards.front()).front()->ID(), "Mng_SortNClean_1");
}

TEST_F(ManagerScreenTest, TreeAreasHoldOneCardPerLevelOfTheirRarityAndTakeTheirHeightFromTheGrid) {
    Screen_ManagerInfoView& view = Open();
    int trees = 0;
    for (const auto& container : view.lst_ContainerCards) {
        // The cast gives null for the ordinary manager areas, which this test passes over.
        auto* tree = dynamic_cast<Screen_ManagerInfoContainerTreeCards*>(container.Get());
        if (!tree) continue;
        ++trees;
        EXPECT_EQ(tree->Cards().size(), 5u) << "five tree levels of each rarity";
        EXPECT_FLOAT_EQ(tree->rectTransform_Parent->Size().y,
                        Screen_ManagerInfoContainerTreeCards::AreaHeight(*tree->gridLayout, 5));
        EXPECT_EQ(tree->Cards().front()->GetComponent<NpcManagerCardItem>(), nullptr) << "placeholders only";
    }
    // Without this count the loop would pass without checking anything if no container were a tree
    // area.
    EXPECT_EQ(trees, 3);

    // Seven rows in three columns: one cell height, one spacing, both margins and 45.
    GridLayoutGroup grid;
    grid.ConstraintCount = 3;
    grid.CellSize = {150, 196};
    grid.Spacing = {14, 10};
    grid.Padding = {16, 16, 56, 30};
    EXPECT_FLOAT_EQ(Screen_ManagerInfoContainerTreeCards::AreaHeight(grid, 7), 10 + 196 + 56 + 30 + 45);
    // Only the cell part of the sum differs between the two cases. Seven items over three columns
    // are expected at 10 + 196 + 56 + 30 + 45 = 337, and one item with the column count at zero at
    // 141, with the spacing and margins still added.
    grid.ConstraintCount = 0;
    EXPECT_FLOAT_EQ(Screen_ManagerInfoContainerTreeCards::AreaHeight(grid, 1), 10 + 0 + 56 + 30 + 45)
        << "no columns counts as one";
}

TEST_F(ManagerScreenTest, EachStatusHasItsFaceAndHint) {
    // Hired before the screen opens, so this card is built as unlocked; it is the one hired
    // manager among the cases.
    Own("Mng_Storage", 1);
    Screen_ManagerInfoView& view = Open();
    struct Case {
        std::string id;
        CardManagerStatus status;
        std::string background;
        std::string hint; // only checked when set
    };
    // The cases cover one manager ready to hire, three locked ones and one already hired. The
    // locked ones differ in background by side, production or sale, and in what their hint tells.
    for (const Case& c : std::vector<Case>{
             {"Mng_SortNClean_1", CardManagerStatus::CanUnlock, "cardFront", ""},
             {"Mng_Crusher_1", CardManagerStatus::Locked, "cardBack_Production", "Require Stomping Press"},
             {"Mng_Pasteurizer_3", CardManagerStatus::Locked, "cardBack_Production", "???"},
             {"Mng_Sales_Stars", CardManagerStatus::Locked, "cardBack_Sale", ""},
             {"Mng_Storage", CardManagerStatus::Unlocked, "cardFront", ""},
         }) {
        SCOPED_TRACE(c.id);
        NpcManagerCardItemUpgrade& card = Card(view, c.id);
        EXPECT_EQ(card.Status(), c.status);
        EXPECT_EQ(card._img_CardBG->Sprite, Atlas(c.background));
        const bool locked = c.status == CardManagerStatus::Locked;
        EXPECT_EQ(Shown(card._go_GroupLocked), locked);
        EXPECT_EQ(Shown(card._go_GroupCanUnlock), c.status == CardManagerStatus::CanUnlock);
        EXPECT_EQ(Shown(card._go_GroupUnlocked), c.status == CardManagerStatus::Unlocked);
        EXPECT_EQ(Shown(card._go_GroupInfo), !locked);
        EXPECT_EQ(card._avatar->GetNode().ActiveSelf(), !locked);
        // Grey and locked are not the same thing. A card that can be unlocked already shows its
        // front, its info and its face, but stays grey until the manager is hired, so
        // Mng_SortNClean_1 has the avatar on and the grey filter on together.
        EXPECT_EQ(card.grayScaleImg->Enabled(), c.status != CardManagerStatus::Unlocked);
        // An empty hint means it is not compared here, not that the label must be empty. The text
        // for Mng_Sales_Stars comes from the map table and is checked after the loop.
        if (!c.hint.empty()) {
            EXPECT_EQ(card._txt_HintLock->PlainText(), c.hint);
        }
    }
    EXPECT_EQ(Card(view, "Mng_Sales_Stars")._txt_HintLock->Value,
              Quillon::ConfigMap::Instance().Index().at("Map_2").Description)
        << "a manager of the next map names it";
}

TEST_F(ManagerScreenTest, ACardTurnsOverOnUnlockAndFollowsItsLevelsAndTheTabDot) {
    Screen_ManagerInfoView& view = Open();
    // These references are kept for the whole test, so each check below proves that the same card
    // and tab objects were updated, not replaced by new ones.
    NpcManagerCardItemUpgrade& rosa = Card(view, "Mng_SortNClean_1");
    Screen_ManagerInfoButtonSelect& production = Tab(view, ManagerInfoTab::Production);
    EXPECT_FALSE(Shown(rosa.go_Notify)) << "nothing to hire her with yet";
    EXPECT_FALSE(Shown(production.go_Notify));

    // One part is enough to hire her. No frame runs between the service call and the checks, so
    // the card and its tab must react within the call itself.
    Managers().Collect("Mng_SortNClean_1", 1);
    EXPECT_TRUE(Shown(rosa.go_Notify));
    EXPECT_TRUE(Shown(production.go_Notify));
    EXPECT_FALSE(Shown(Tab(view, ManagerInfoTab::Sales).go_Notify)) << "a tab with nothing to do has no dot";

    Managers().Unlock("Mng_SortNClean_1");
    EXPECT_EQ(rosa.Status(), CardManagerStatus::Unlocked);
    EXPECT_EQ(rosa._img_CardBG->Sprite, Atlas("cardFront"));
    EXPECT_FALSE(rosa.grayScaleImg->Enabled());
    EXPECT_TRUE(Shown(rosa._group_BuffCoin));
    EXPECT_FALSE(Shown(rosa._group_BuffOhers));
    EXPECT_EQ(rosa._txt_level->Value, "Lv 1");
    // Hiring used up the one collected part, so the count starts again at 0, now against the 2
    // that level 2 needs.
    EXPECT_EQ(rosa._txt_PartOwned->Value, "0/2");
    EXPECT_FLOAT_EQ(rosa._sl_OwnedPart->Target(), 0);
    EXPECT_EQ(rosa._txt_ValueBuff_Coin->Value, "<color=#95B441>x1.5</color>");
    EXPECT_FALSE(Shown(rosa.go_Notify));
    EXPECT_FALSE(Shown(production.go_Notify));

    // The parts and the stars for the next level: the dot comes back; the upgrade moves the card on.
    UserData::Star.Set(5);
    Managers().Collect("Mng_SortNClean_1", 1);
    EXPECT_EQ(rosa._txt_PartOwned->Value, "1/2");
    EXPECT_FLOAT_EQ(rosa._sl_OwnedPart->Target(), 0.5f);
    // One part of two is not enough even though the stars are there, so the dot stays off until
    // the second Collect.
    EXPECT_FALSE(Shown(production.go_Notify));
    Managers().Collect("Mng_SortNClean_1", 1);
    EXPECT_TRUE(Shown(production.go_Notify));
    Managers().Upgrade("Mng_SortNClean_1");
    EXPECT_EQ(rosa._txt_level->Value, "Lv 2");
    // The upgrade spends both parts, 2 - 2 = 0, and the next level asks for 3.
    EXPECT_EQ(rosa._txt_PartOwned->Value, "0/3");
    EXPECT_EQ(rosa._txt_ValueBuff_Coin->Value, "<color=#95B441>x2</color>");
    EXPECT_FALSE(Shown(production.go_Notify));

    // At the top level nothing more is needed: the bar is full and the count reads against nothing.
    Own("Mng_SortNClean_1", 10, 3);
    EXPECT_EQ(rosa._txt_PartOwned->Value, "3/0");
    // The fill is parts over need, 1 / 2 = 0.5 above, but here the need is 0 and the ratio has no
    // value, so a full bar is expected.
    EXPECT_FLOAT_EQ(rosa._sl_OwnedPart->Target(), 1);
    EXPECT_EQ(rosa._txt_ValueBuff_Coin->Value, "<color=#95B441>x8</color>");
}

TEST_F(ManagerScreenTest, EachRoleNamesWhatItGives) {
    Own("Mng_Wagon", 3);
    Own("Mng_Storage", 1);
    Own("Mng_Sales_Magnet", 2);
    // Both switches are set before the screen opens, so the cards read them while they are built.
    Managers().ActiveAutomation("Mng_Wagon", true);
    Managers().ActiveAutomation("Mng_Storage", false);
    Screen_ManagerInfoView& view = Open();
    struct Case {
        std::string id, name, value;
    };
    // The wagon's expected text is taken from the service, so that row checks that card and
    // service agree whichever way the switch stands. The other two rows have fixed texts.
    for (const Case& c : std::vector<Case>{
             {"Mng_Wagon", "Automate: ",
              Managers().IsAutomationOn("Mng_Wagon") ? "<color=#95B441>On</color>" : "<color=red>Off</color>"},
             {"Mng_Storage", "Recurring Order: ", "<color=red>Off</color>"},
             {"Mng_Sales_Magnet", "Customer wait: ", "<color=#95B441>-15s</color>"},
         }) {
        SCOPED_TRACE(c.id);
        NpcManagerCardItemUpgrade& card = Card(view, c.id);
        // Managers who give something other than coins use the second group, with a name and a
        // value label. The coin group must be hidden, the reverse of Rosa's card.
        EXPECT_TRUE(Shown(card._group_BuffOhers));
        EXPECT_FALSE(Shown(card._group_BuffCoin));
        EXPECT_EQ(card._txt_ValueBuffName_Others->Value, c.name);
        EXPECT_EQ(card._txt_ValueBuffValue_Others->Value, c.value);
    }
}

TEST_F(ManagerScreenTest, ATapOpensThePopupOnTheCardsOfItsAreaAtItsOwnPlace) {
    // Both managers of the area are hired, so neither card is locked when the popup opens on the
    // second one.
    Own("Mng_SortNClean_1", 1);
    Own("Mng_SortNClean_2", 1);
    Screen_ManagerInfoView& view = Open();
    TapNode(Card(view, "Mng_SortNClean_2").GetNode());
    RunFor(0.4f);
    NpcManagerInfoPopupView* popup = NpcManagerInfoPopupView::Find(ViewLayerType::Topmost);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownId(), "Mng_SortNClean_2");
    // The index counts from zero within the area: Mng_SortNClean_1 is 0 and Mng_SortNClean_2 is 1.
    EXPECT_EQ(popup->CurrentIndex(), 1);
    EXPECT_EQ(popup->GetScreenController().UserNPCManager(), Card(view, "Mng_SortNClean_2").Npc())
        << "the live wrapper, not a copy";
    // The first popup has to be gone before the locked card is tapped, or the search below would
    // find it and say nothing about that tap.
    NpcManagerInfoPopupView::Remove(ViewLayerType::Topmost);
    RunFor(0.1f);

    // A locked card opens nothing.
    TapNode(Card(view, "Mng_Crusher_1").GetNode());
    RunFor(0.4f);
    EXPECT_EQ(NpcManagerInfoPopupView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(ManagerScreenTest, TheTutorialLiftsRosasCardPointsAtItAndCompletesOnItsTap) {
    // The part makes Rosa ready to hire, which is what her unlock button needs. Part and step are
    // both set before Open, so her card is built with the tutorial already at Manager3.
    Managers().Collect("Mng_SortNClean_1", 1);
    SetStep(TutorialStep::Manager3);
    Screen_ManagerInfoView& view = Open();
    NpcManagerCardItemUpgrade& rosa = Card(view, "Mng_SortNClean_1");
    NpcManagerCardItemUpgrade& tomas = Card(view, "Mng_SortNClean_2");
    // Lifted means the card has its own canvas, enabled, at order 550; a card without a canvas
    // counts as not lifted. The shots of this step put the dimming at 500, so 550 draws above it.
    // The EXPECT inside also runs on every call, which checks the link from node to card for both
    // cards, lifted or not.
    auto lifted = [](NpcManagerCardItemUpgrade& card) {
        auto* node = card.GetNode().GetComponent<TutorialNPCOverrideCanvasNode>();
        auto* canvas = card.GetNode().GetComponent<Canvas>();
        EXPECT_TRUE(node && node->npcManagerCardItem.Get() == &card) << "finds the card it sits on";
        return canvas && canvas->Enabled() && canvas->SortOrder == 550;
    };
    // The child is used without a null check, so every card passed in needs a node named "Hand",
    // even where it is hidden.
    auto pointed = [](NpcManagerCardItemUpgrade& card) { return card.GetNode().Find("Hand")->ActiveSelf(); };
    EXPECT_TRUE(lifted(rosa));
    EXPECT_TRUE(pointed(rosa));
    EXPECT_FALSE(lifted(tomas)) << "another card of the same template stays under the dimming";
    EXPECT_FALSE(pointed(tomas));

    // The tap goes to the unlock button, not to the card itself. That one tap must pass the step,
    // open the popup on Rosa and take away both the lift and the hand.
    TapNode(rosa._btn_Unlock->GetNode());
    RunFor(0.4f);
    EXPECT_TRUE(TutorialManager::Instance().IsPassTutorial(TutorialStep::Manager3));
    // An ASSERT, because the next line dereferences the popup.
    ASSERT_NE(NpcManagerInfoPopupView::Find(ViewLayerType::Topmost), nullptr);
    EXPECT_EQ(NpcManagerInfoPopupView::Find(ViewLayerType::Topmost)->ShownId(), "Mng_SortNClean_1");
    EXPECT_FALSE(lifted(rosa));
    EXPECT_FALSE(pointed(rosa));
}

TEST_F(ManagerScreenTest, TabsFollowTheirNameOrNumberAndIgnoreAnythingElse) {
    Screen_ManagerInfoView& view = Open();
    struct Case {
        std::string param;
        ManagerInfoTab shown;
    };
    // The order of the cases matters, as they all run on the same screen. "4" selects the tree
    // list by number; "0", "Workshop" and the empty text are then ignored, so the tree list stays.
    // With another tab selected before them, their expected values would be wrong.
    for (const Case& c : std::vector<Case>{{"Sales", ManagerInfoTab::Sales},
                                           {"4", ManagerInfoTab::TreeList},
                                           {"0", ManagerInfoTab::TreeList},
                                           {"Workshop", ManagerInfoTab::TreeList},
                                           {"", ManagerInfoTab::TreeList},
                                           {"Production", ManagerInfoTab::Production}}) {
        SCOPED_TRACE(c.param);
        // The event is posted directly, which lets the test send texts no tab button would carry.
        // Real taps follow after the loop.
        Quillon::UI::EventManager::Instance().PostEvent(nullptr, UIEventType::ButtonClicked, "Select_ManagersTab",
                                                        {c.param});
        Frame();
        EXPECT_EQ(view.GetScreenController().Current_ManagerTab(), c.shown);
        for (const auto& button : view.lst_ButtonTab) {
            // Every tab is checked for every case, so a tab left open next to the new one fails
            // too.
            const bool selected = button->managerTab == c.shown;
            EXPECT_EQ(button->go_ContainerCards->ActiveSelf(), selected);
            EXPECT_EQ(button->go_GroupSelect->ActiveSelf(), selected);
            EXPECT_EQ(button->go_GroupUnselect->ActiveSelf(), !selected);
        }
    }

    // The player's own taps on the tabs, then the close button back to the main game screen.
    TapNode(Tab(view, ManagerInfoTab::Sales).GetNode());
    EXPECT_EQ(view.GetScreenController().Current_ManagerTab(), ManagerInfoTab::Sales);
    Press("Close");
    RunFor(0.6f);
    EXPECT_EQ(Screen_ManagerInfoView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(ManagerScreenTest, AVehicleRowsManagerCardStaysShutUntilHiredThenShowsTheStoredSwitch) {
    Screen_StructureView::Open(Screen_StructureTab::Vehicle);
    RunFor(0.4f);
    Screen_StructureView* structure = Screen_StructureView::Find(ViewLayerType::Main);
    ASSERT_NE(structure, nullptr);
    const int row = structure->_tabVehicle->VehicleIndex("RawGrapeWapon");
    // Checked before the cast to size_t below, where a negative row would turn into a huge index.
    ASSERT_GE(row, 0);
    // The row holds its manager card through a more general type, so the cast also checks that the
    // vehicle kind of card sits there.
    auto* card = dynamic_cast<NpcManagerCardItemVehicle*>(
        structure->_tabVehicle->_groupVehicle[static_cast<size_t>(row)]->_upgradeItem->_managerCard.Get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ID(), "Mng_Wagon");
    EXPECT_EQ(card->Status(), CardManagerStatus::Locked);
    EXPECT_EQ(card->_automationText->Value, "Automate: <color=red>OFF</color>");
    EXPECT_FALSE(card->_btn->Interactable);
    EXPECT_FALSE(Shown(card->_go_GroupInfo));
    EXPECT_EQ(card->_img_CardBG->Sprite, Atlas("cardBack_Production"));

    // The structure screen is already open and no frame runs before the checks, so the card must
    // follow both the hiring and the switch at once.
    Own("Mng_Wagon", 1);
    Managers().ActiveAutomation("Mng_Wagon", true);
    // This card writes ON in plain green, while the manager screen writes On in #95B441, so the
    // two texts can't be shared.
    EXPECT_EQ(card->_automationText->Value, "Automate: <color=green>ON</color>");
    EXPECT_TRUE(card->_btn->Interactable);
    EXPECT_TRUE(Shown(card->_go_GroupUnlocked));
    EXPECT_FALSE(card->_grayScaleAvatar->Enabled());
    EXPECT_EQ(card->_img_CardBG->Sprite, Atlas("cardFront"));
    Managers().ActiveAutomation("Mng_Wagon", false);
    EXPECT_EQ(card->_automationText->Value, "Automate: <color=red>OFF</color>");

    // Calls the click handler directly, without a touch position or hit test, so this checks what
    // the button does and not whether it can be reached.
    card->ClickBtn();
    RunFor(0.4f);
    NpcManagerInfoPopupView* popup = NpcManagerInfoPopupView::Find(ViewLayerType::Topmost);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownId(), "Mng_Wagon");
}
