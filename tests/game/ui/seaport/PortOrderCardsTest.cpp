// The card collection tab and the evolve popup: what a card waits for, unlocking it, and evolving it for coins, Gold
// and its contract pieces.
#include "SeaportScreenFixture.h"

#include "framework/ui/ViewManager.h"
#include "game/model/MissionData.h"
#include "game/ui/seaport/Popup_PortOrderUpgradeView.h"
#include "game/ui/seaport/Screen_BuildPortOrderView.h"

#include <functional>

using namespace Quillon;
using Quillon::UI::ViewLayerType;

namespace {
// Drives the card tab and the evolve popup over the player's real card, mission and balance data.
// OpenCards goes through the screen port and picks the tab, CardOf finds one card's item in it,
// and OpenEvolve pushes the popup directly with a card and a callback. Missions and pieces are set
// before the view is opened, or InitUI is called after them, because the items take their state
// when the tab is built; the popup follows the balances by itself.
struct PortOrderCardsTest : SeaportScreenFixture {
    PortOrderCardsTest() { CompleteSeaport(); }
    SeaportPortOrderView& OpenCards() {
        ScreenPort::Get().ShowBuildPortOrder();
        RunFor(0.4f);
        auto* view = Screen_BuildPortOrderView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        view->SelectTab(Screen_BuildPortOrderView::SeaportTabType::PortOrder, false);
        return *view->SeaportPortOrderView;
    }
    // An item is good only until the tab is built again, so look it up anew after InitUI or an
    // unlock. An id that is not found fails the test but still returns the first item, so the tab
    // must have at least one.
    static PortOrderInfoItem& CardOf(SeaportPortOrderView& tab, const std::string& id) {
        for (const auto& item : tab.Items())
            if (item->Card()->ID() == id) return *item;
        ADD_FAILURE() << id;
        return *tab.Items().front();
    }
    // The popup takes its arguments by position: the card first, then what to run after an evolve,
    // which may be left empty. An id that is not in the card list throws at the lookup.
    Popup_PortOrderUpgradeView& OpenEvolve(const std::string& id, std::function<void()> after = {}) {
        auto card = Cards().PortOrders().at(id);
        Quillon::UI::ViewManager::Instance()->PushView(Popup_PortOrderUpgradeView::PrefabPath(), ViewLayerType::Topmost,
                                                       {card, after});
        RunFor(0.4f);
        auto* popup = Popup_PortOrderUpgradeView::Find(ViewLayerType::Topmost);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};
} // namespace

// The first condition still missing decides: the map, then the story mission, then the pieces.
TEST_F(PortOrderCardsTest, ACardNotOwnedShowsWhatItWaitsFor) {
    SeaportPortOrderView& tab = OpenCards();
    // There is one item for each row of the table, whether the card is owned or not.
    ASSERT_EQ(tab.Items().size(), ConfigPortOrder::Instance().dataArray().size());
    PortOrderInfoItem& owned = CardOf(tab, "PO_Picnic");
    EXPECT_TRUE(owned.IsUserData());
    EXPECT_TRUE(Shown(owned.Info));
    EXPECT_TRUE(Shown(owned.EvolveGO));

    PortOrderInfoItem& lighthouse = CardOf(tab, "PO_Lighthouse");
    EXPECT_EQ(lighthouse.RequireTxt->Value, "Reach Lavender Ridge first");
    EXPECT_TRUE(Shown(lighthouse.DisableGO));

    PortOrderInfoItem& barge = CardOf(tab, "PO_Barge");
    // Only the beginning of the text is compared, since rfind with position 0 matches nowhere
    // else. The mission's own title may change in the table.
    EXPECT_EQ(barge.RequireTxt->Value.rfind("Story mission: ", 0), 0u) << barge.RequireTxt->Value;
    EXPECT_FALSE(Shown(barge.EvolveDisableGO)) << "no piece count while the mission is missing";

    // With the mission claimed, the pieces become the next condition. One of the three is
    // collected, so the count reads "1/3", and InitUI has to run for the open tab to take up both
    // changes.
    UserData::MissionData.Value()->ClaimedMissions.push_back(30);
    Cards().CollectPart("PO_Barge", 0, 1);
    tab.InitUI();
    PortOrderInfoItem& pieces = CardOf(tab, "PO_Barge");
    EXPECT_EQ(pieces.RequireTxt->Value, "Collect all 3 contract pieces");
    EXPECT_TRUE(Shown(pieces.EvolveDisableGO));
    EXPECT_EQ(pieces.CurrentPieceDisableTxt->Value, "1/3");
}

TEST_F(PortOrderCardsTest, UnlockingACardRebuildsTheTabWithItOwned) {
    UserData::MissionData.Value()->ClaimedMissions.push_back(30);
    // The unlock tests enter the mission in two lists, the player's claimed ones and the seaport's
    // completed ones, while the text about missing pieces above needs only the first.
    Seaport().MissionsCompleted.push_back(30);
    for (int part : {0, 1, 2})
        Cards().CollectPart("PO_Barge", part, 1);
    SeaportPortOrderView& tab = OpenCards();
    PortOrderInfoItem& barge = CardOf(tab, "PO_Barge");
    ASSERT_TRUE(Shown(barge.UnlockGO));
    EXPECT_FALSE(Shown(barge.RequireTxt));
    TapOn(barge.UnlockBtn);
    ASSERT_TRUE(Cards().Owner.contains("PO_Barge"));
    // The unlock has built the tab again, so the item is looked up anew and the earlier reference
    // is not used after the tap.
    PortOrderInfoItem& owned = CardOf(tab, "PO_Barge");
    EXPECT_TRUE(owned.IsUserData());
    EXPECT_EQ(owned.PortOrderLevel->Value, "Lv.1");
}

// A card that needs no pieces is unlocked without them, however many its contract has.
TEST_F(PortOrderCardsTest, ACardThatNeedsNoPiecesUnlocksWithoutThem) {
    auto& table = const_cast<ConfigPortOrder&>(ConfigPortOrder::Instance());
    // The rows are copied, changed and put back, and the table is enabled again before the tab is
    // opened, so that the items are built from the changed row. No piece is collected in this
    // test, so the unlock can only come from NeedPartToCollect being false.
    std::vector<ConfigPortOrderData> rows = table.dataArray();
    for (auto& row : rows)
        if (row.ID == "PO_Barge") row.NeedPartToCollect = false;
    table.SetData(std::move(rows));
    table.Enable();
    UserData::MissionData.Value()->ClaimedMissions.push_back(30);
    Seaport().MissionsCompleted.push_back(30);

    SeaportPortOrderView& tab = OpenCards();
    PortOrderInfoItem& barge = CardOf(tab, "PO_Barge");
    ASSERT_TRUE(Shown(barge.UnlockGO));
    EXPECT_FALSE(Shown(barge.RequireTxt));
    TapOn(barge.UnlockBtn);
    EXPECT_TRUE(Cards().Owner.contains("PO_Barge"));
}

TEST_F(PortOrderCardsTest, RewardLinesNameTheAmountsTheOrderDecides) {
    PortOrderInfoItem& picnic = CardOf(OpenCards(), "PO_Picnic");
    std::vector<std::string> lines;
    // Hidden rows are passed over, and each shown one becomes one string of kind, amount and
    // chance, such as "Gem: Some Gem|25%". Nothing after the bar means that no chance is shown.
    // The order of the rows counts too, as whole lists are compared.
    for (Node* row : picnic.RewardContent->Children())
        if (row->ActiveSelf())
            if (auto* item = row->GetComponent<RewardPortOrderInfoItem>())
                lines.push_back(item->TypeTxt->Value + item->ValueTxt->Value + "|" + item->ChanceTxt->Value);
    const int gold = ConfigPortOrder::Instance().Index().at("PO_Picnic").RewardGold;
    EXPECT_EQ(lines, (std::vector<std::string>{"Gold: " + std::to_string(gold) + "|", "Coin: Some Coin|",
                                               "Gem: Some Gem|25%"}))
        << "experience is never shown";
}

TEST_F(PortOrderCardsTest, TheEvolvePopupFollowsTheBalancesAndStaysOpenOnTheNewLevel) {
    Popup_PortOrderUpgradeView& popup = OpenEvolve("PO_Picnic");
    EXPECT_TRUE(Shown(popup.EvolveDisableGO));
    ASSERT_EQ(popup.Resources().size(), 4u);
    EXPECT_EQ(popup.Resources()[0]->ValueTxt->Value, "0/20K");

    // The popup is already open and is not reloaded by hand: 25000 coins cover the 20K asked, and
    // together with the Gold they must switch it from the disabled area to the evolve button.
    SetCoins(25000);
    UserData::Gold.Set(10);
    EXPECT_TRUE(Shown(popup.EvolveGO)) << "the balances alone switch the areas";
    // Adding new figures at each balance change, in place of reloading the old ones, would make
    // this eight or more.
    EXPECT_EQ(popup.Resources().size(), 4u) << "the cost figures are reloaded, not made again";

    int evolved = 0;
    // The first popup was opened without a callback, so it is removed and a second one opened that
    // counts its evolves. The old reference must not be used from here on.
    Popup_PortOrderUpgradeView::Remove(ViewLayerType::Topmost);
    Popup_PortOrderUpgradeView& again = OpenEvolve("PO_Picnic", [&evolved] { ++evolved; });
    Press("Evolve");
    EXPECT_EQ(Cards().Owner.at("PO_Picnic"), 2);
    EXPECT_EQ(evolved, 1);
    // The address is compared to show that the same popup stayed up and took the new level, and
    // was not closed and opened again.
    EXPECT_EQ(Popup_PortOrderUpgradeView::Find(ViewLayerType::Topmost), &again);
    EXPECT_EQ(again.PortOrderLvl->Value, "Lv.2");
}

TEST_F(PortOrderCardsTest, AtTheTopLevelOnlyTheMarkShowsAndTheBonusesReadMax) {
    Cards().Upgrade("PO_Picnic", 5);
    Popup_PortOrderUpgradeView& popup = OpenEvolve("PO_Picnic");
    EXPECT_TRUE(Shown(popup.EvolveMaxGO));
    EXPECT_FALSE(Shown(popup.EvolveGO));
    EXPECT_FALSE(Shown(popup.EvolveDisableGO));
    int shown = 0;
    for (const auto& bonus : popup.Rewards()) {
        // Bonuses that are switched off are skipped, and the shown ones are counted so that the
        // loop cannot pass by finding none.
        if (!bonus->GetNode().ActiveSelf()) continue;
        ++shown;
        EXPECT_EQ(bonus->NextValueTxt->Value, "MAX");
    }
    EXPECT_EQ(shown, 3) << "gold, coins and gems; no experience";
}

TEST_F(PortOrderCardsTest, APieceNotHeldIsTinted) {
    UserData::MissionData.Value()->ClaimedMissions.push_back(30);
    Seaport().MissionsCompleted.push_back(30);
    for (int part : {0, 1, 2})
        Cards().CollectPart("PO_Barge", part, 1);
    // Unlocking uses up one of each piece, so all three are back at zero. Two more of the middle
    // piece then make its count 1 - 1 + 2 = 2, which leaves one popup with both held and missing
    // pieces.
    PortOrderService::Instance().Collect(ConfigPortOrder::Instance().Index().at("PO_Barge"), [] {});
    Cards().CollectPart("PO_Barge", 1, 2);
    Popup_PortOrderUpgradeView& popup = OpenEvolve("PO_Barge");
    ASSERT_EQ(popup.Pieces().size(), 3u);
    EXPECT_EQ(popup.Pieces()[0]->QuantityTxt->Value, "0");
    EXPECT_EQ(popup.Pieces()[0]->Icon->Color, popup.Pieces()[0]->DisableColor);
    EXPECT_EQ(popup.Pieces()[1]->QuantityTxt->Value, "2");
    // White leaves the icon's own colours as they are, so a piece that is held carries no tint.
    EXPECT_EQ(popup.Pieces()[1]->Icon->Color, glm::vec4(1));
}
