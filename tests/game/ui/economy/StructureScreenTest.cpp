// The structure screen over the real tables and screen asset: the machine tab's list, hints and build, the vehicle
// tab's groups, buying and upgrading with taps and holds, the tabs and their marks, and the scroll on opening.
#include "EconomyScreenFixture.h"

#include "game/model/TutorialData.h"
#include "game/model/UserVehicle.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/economy/Screen_StructureView.h"

#include <vector>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Drives the structure screen through taps, holds and finger drags, then reads the view's nodes
// and the services behind it. Most tests set the balance first, open the screen through the
// fixture's helper, act, and compare both what is drawn and what was bought. Coins, owned
// machines, vehicle counts and tutorial steps live in shared services and user data, so state a
// test needs at opening is set before the screen is shown. Several checks on a button's state run
// a frame after the balance changes, and checks that the screen has gone wait half a second.
struct StructureScreenTest : EconomyScreenFixture {
    // Shows the screen on the main layer and runs 0.4 s so that it is up before a test touches it.
    // The parameters are moved into the view; the tests pass a tab first and an item id second, or
    // nothing at all.
    Screen_StructureView& Open(ViewParams parameters) {
        Screen_StructureView::Show(ShowType::Change, ViewLayerType::Main, std::move(parameters));
        RunFor(0.4f);
        Screen_StructureView* view = Screen_StructureView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Looks a card up by machine id rather than by position. A negative index records a failure
    // naming the id, and the clamp to 0 then keeps the cast to size_t from turning -1 into a huge
    // number.
    Tab_MachineItem& Item(Screen_StructureView& view, const std::string& id) {
        const int index = view._tabMachine->MachineIndex(id);
        EXPECT_GE(index, 0) << id;
        return *view._tabMachine->Items().at(static_cast<size_t>(std::max(index, 0)));
    }
    // Works like Item, but over the vehicle tab's groups, where one group holds the upgrade row
    // and, for some vehicles, a buy row.
    Tab_VehicleGroup& Group(Screen_StructureView& view, const std::string& id) {
        const int index = view._tabVehicle->VehicleIndex(id);
        EXPECT_GE(index, 0) << id;
        return *view._tabVehicle->_groupVehicle.at(static_cast<size_t>(std::max(index, 0)));
    }
    // Compares the drawn colour with the skin's primary one, so false means any other colour, not
    // one particular faded shade.
    static bool Primary(const Ref<Text>& text, const FlexibleUIText& skin) { return text->Color == skin.PrimaryColor; }
};
} // namespace

TEST_F(StructureScreenTest, TheFirstMapListsItsChainAndATasteOfTheNextWithWhatEachMachineNeeds) {
    Screen_StructureView& view = Open({Screen_StructureTab::Machine});
    // The ids are gathered in list order and compared as a whole, so a missing, extra or misplaced
    // card fails the test.
    std::vector<std::string> ids;
    for (const auto& item : view._tabMachine->Items())
        ids.push_back(item->MachineID());
    EXPECT_EQ(ids, (std::vector<std::string>{"SortAndCleanMachine_1", "CrusherMachine_1", "CrusherMachine_2",
                                             "BlenderMachine_1", "PasteurizerMachine_1", "SortAndCleanMachine_2",
                                             "BlenderMachine_2"}))
        << "no packing bench, and only three machines of later maps";

    // A card is in one of three states: built with a check mark, buildable with a button, or held
    // back with a hint. No case sets both flags, and a hint goes with neither flag set.
    struct Case {
        std::string id;
        bool built, buildable;
        std::string hint; // empty: no hint shown
    };
    for (const Case& c : std::vector<Case>{{"SortAndCleanMachine_1", true, false, ""},
                                           {"CrusherMachine_1", false, true, ""},
                                           {"CrusherMachine_2", false, false, "Require previous machine"},
                                           {"PasteurizerMachine_1", false, false, "Require new factory"},
                                           {"BlenderMachine_2", false, false, "Require new factory"}}) {
        SCOPED_TRACE(c.id);
        Tab_MachineItem& item = Item(view, c.id);
        EXPECT_EQ(item._checkGO->ActiveSelf(), c.built);
        EXPECT_EQ(item._buildBtnBG->ActiveSelf(), c.buildable);
        EXPECT_EQ(item._hint->ActiveSelf(), !c.hint.empty());
        if (!c.hint.empty()) {
            EXPECT_EQ(item._hintText->Value, c.hint);
        }
        EXPECT_EQ(Primary(item._name, *item._nameSkinText), c.hint.empty()) << "a hinted machine is drawn faded";
        // Grey follows the two flags, not the balance: CrusherMachine_1 can be built and keeps its
        // colours, while CrusherMachine_2 has neither flag and turns grey.
        EXPECT_EQ(item._grayScaleImages[0]->Enabled(), !c.built && !c.buildable) << "and its picture grey";
        EXPECT_NE(item._icon->Sprite, nullptr);
    }
    // The next test relies on this price: it tries 599 and then 600 coins.
    EXPECT_EQ(Item(view, "CrusherMachine_1")._buildPriceText->Value, "600");
}

TEST_F(StructureScreenTest, TheBuildButtonFollowsTheBalanceAndBuildingClosesTheScreen) {
    // One coin short of the price of 600, so the card still offers its button but the button can't
    // be pressed.
    SetCoins(599);
    Screen_StructureView& view = Open({Screen_StructureTab::Machine});
    Tab_MachineItem& press = Item(view, "CrusherMachine_1");
    EXPECT_FALSE(press._buildBtn->Interactable);
    EXPECT_FALSE(Primary(press._buildPriceText, *press._buildPriceTextSkinData));
    for (const Ref<Node>& mark : view._machineNotifications)
        EXPECT_FALSE(mark->ActiveSelf());

    SetCoins(600);
    // The button and the price colour are read after a frame has run on the new balance, through
    // the same card reference as before.
    Frame();
    EXPECT_TRUE(press._buildBtn->Interactable) << "a balance of exactly the price builds";
    EXPECT_TRUE(Primary(press._buildPriceText, *press._buildPriceTextSkinData));
    for (const Ref<Node>& mark : view._machineNotifications)
        EXPECT_TRUE(mark->ActiveSelf());

    TapNode(press._buildBtn->GetNode());
    EXPECT_TRUE(MachineService::Instance().IsOwned("CrusherMachine_1"));
    // The whole price is taken: 600 - 600 leaves 0.
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), 0);
    // Closing takes time, so the lookup comes half a second after the tap; null then means the
    // view has left the layer.
    RunFor(0.5f);
    EXPECT_EQ(Screen_StructureView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(StructureScreenTest, EachVehicleRowGetsItsGroupWithAManagerCardOrAnUpgradeAndABuyRowWhereMoreThanOne) {
    Screen_StructureView& view = Open({Screen_StructureTab::Vehicle});
    EXPECT_TRUE(view._tabVehicle->GetNode().ActiveSelf());
    EXPECT_FALSE(view._tabMachine->GetNode().ActiveSelf());
    // The ids are compared in order as well, starting with the wagon and followed by the barrows.
    EXPECT_EQ(view.Vehicles(), (std::vector<std::string>{"RawGrapeWapon", "WheelBarrow_1", "WheelBarrow_2",
                                                         "WheelBarrow_3", "WheelBarrow_4"}));
    std::vector<std::string> cards;
    for (const auto& card : view._tabVehicle->ManagerCards())
        cards.push_back(card->ID());
    EXPECT_EQ(cards, (std::vector<std::string>{"Mng_Wagon", "Mng_Barrows", "Mng_WheelBarrow5"}));

    const auto& rows = Quillon::ConfigVehicle::Instance().dataArray();
    // The loop runs over the groups and pairs them with table rows by index, so the table's order
    // is part of what is checked. Rows beyond the last group are not looked at.
    for (size_t i = 0; i < view._tabVehicle->_groupVehicle.size(); ++i) {
        Tab_VehicleGroup& group = *view._tabVehicle->_groupVehicle[i];
        SCOPED_TRACE(group.ID);
        EXPECT_EQ(group.ID, rows[i].ID) << "group i shows vehicle row i";
        // The vehicle's type decides the upgrade row: a managed one shows its manager's card and
        // an Automate line, and any other shows the button and level instead. The checks below
        // compare with this one flag, so both layouts are covered by the same lines.
        const bool managed = VehicleService::Instance().GetInfo(group.ID)->Type() == VehicleType::Managable;
        Tab_VehicleItem& upgrade = *group._upgradeItem;
        EXPECT_EQ(upgrade._managerCard->GetNode().ActiveSelf(), managed);
        EXPECT_EQ(upgrade._btnBG->ActiveSelf(), !managed);
        EXPECT_EQ(upgrade._levelBG->ActiveSelf(), !managed);
        EXPECT_EQ(upgrade._stat->Value.find("\nAutomate: ") != std::string::npos, managed);
        if (managed) {
            EXPECT_EQ(upgrade._managerCard->ID(), rows[i].ManagerId);
        }
        // The buy row is an empty reference when the table allows a single vehicle, so it has to
        // be tested before use. With MaxQuantity 1 there is no row; with 3 there is one.
        EXPECT_EQ(group._buyItem.Get() != nullptr, rows[i].MaxQuantity > 1);
        if (group._buyItem) {
            EXPECT_EQ(group._buyItem->_title->Value, "Purchase More");
            EXPECT_TRUE(group._buyItem->GetNode().ActiveInHierarchy());
        }
    }
    // The full text is compared, line breaks and colour markup included, so a change of wording or
    // order shows up here.
    EXPECT_EQ(Group(view, "RawGrapeWapon")._upgradeItem->_stat->Value,
              "Speed: 4\nCapacity: 4/12\nAutomate: <color=red>OFF</color>");
}

TEST_F(StructureScreenTest, HoldingBuyBuysWhileCoinsAndTheMapsLimitAllowAndTheTutorialStepCompletes) {
    // The first wagon costs 40 and the second 1000, which leaves 5 of the 1045 coins.
    SetCoins(40 + 1000 + 5);
    // The step is set before the screen opens, so the view starts with the tutorial waiting for
    // this purchase.
    UserData::TutorialData.Value()->CurrentStep = TutorialStep::PurchaseVehicle2;
    Screen_StructureView& view = Open({Screen_StructureTab::Vehicle});
    Tab_VehicleItem& buy = *Group(view, "RawGrapeWapon")._buyItem;
    EXPECT_EQ(buy._price->Value, "40");
    EXPECT_EQ(buy._stat->Value, "Quantity: 0/3");

    // One hold has to make both purchases. It stops at two because of the map's limit, although
    // the row's text counts up to 3.
    Hold(buy._btn->GetNode(), 1.0f);
    EXPECT_EQ(VehicleService::Instance().NumVerhicle("RawGrapeWapon"), 2) << "this map takes two";
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), 5);
    EXPECT_EQ(buy._price->Value, "MAX");
    EXPECT_EQ(buy._stat->Value, "Quantity: 2/3") << "the row's own limit is shown";
    Frame();
    EXPECT_FALSE(buy._btn->Interactable);
    // Two things are checked: the current step has moved on, and the step that was waiting counts
    // as passed.
    EXPECT_NE(UserData::TutorialData.Value()->CurrentStep, TutorialStep::PurchaseVehicle2);
    EXPECT_TRUE(TutorialManager::Instance().IsPassTutorial(TutorialStep::PurchaseVehicle2));
}

TEST_F(StructureScreenTest, AnUpgradedVehicleTrainsPerTapAndHoldUntilTheCoinsRunOut) {
    // The barrow is collected before the screen opens, so its upgrade row starts at level 1 with a
    // price.
    VehicleService::Instance().Collect("WheelBarrow_Seaport");
    // Enough for exactly two upgrades: 75000 for level 2, then 112500 for level 3, with 10 coins
    // left over.
    SetCoins(75000 + 112500 + 10);
    // The second parameter names the vehicle to open on, which matters for the taps below, as they
    // are aimed at the button's place on the screen.
    Screen_StructureView& view = Open({Screen_StructureTab::Vehicle, std::string("WheelBarrow_Seaport")});
    Tab_VehicleItem& upgrade = *Group(view, "WheelBarrow_Seaport")._upgradeItem;
    EXPECT_EQ(upgrade._level->Value, "Lv 1");
    EXPECT_EQ(upgrade._price->Value, "75K");
    EXPECT_EQ(upgrade._btnText->Value, "Upgrade");
    EXPECT_TRUE(upgrade._btn->Interactable);

    TapNode(upgrade._btn->GetNode());
    EXPECT_EQ(VehicleService::Instance().GetInfo("WheelBarrow_Seaport")->Level(), 2);
    EXPECT_TRUE(upgrade._fx_Upgrade->IsAlive());
    EXPECT_EQ(upgrade._level->Value, "Lv 2");
    // The hold starts with 112510 coins. It buys one level for 112500, and the 10 that remain
    // refuse any further one, however long the button stays down.
    Hold(upgrade._btn->GetNode(), 1.0f);
    EXPECT_EQ(VehicleService::Instance().GetInfo("WheelBarrow_Seaport")->Level(), 3);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), 10);
    // The button's state is checked a frame after the last purchase, when it has caught up with
    // the balance of 10.
    Frame();
    EXPECT_FALSE(upgrade._btn->Interactable);
    EXPECT_FALSE(Primary(upgrade._price, *upgrade._priceTextSkinData));
}

TEST_F(StructureScreenTest, TheTabButtonsSwitchAndTheParametersPickTheTab) {
    // A pointer is kept here instead of a reference because the screen is closed and opened again
    // below, and the name must then mean the new view.
    Screen_StructureView* view = &Open({});
    EXPECT_EQ(view->CurrentTab(), Screen_StructureTab::Machine) << "no parameter: machines";
    // The selected mark is inactive while its tab is not the current one, so the tap goes to its
    // parent, which stays on the screen in both states.
    TapNode(*view->_vehicleTabSelected->Parent());
    EXPECT_EQ(view->CurrentTab(), Screen_StructureTab::Vehicle);
    EXPECT_TRUE(view->_vehicleTabSelected->ActiveSelf());
    EXPECT_FALSE(view->_machineTabSelected->ActiveSelf());
    TapNode(*view->_machineTabSelected->Parent());
    EXPECT_EQ(view->CurrentTab(), Screen_StructureTab::Machine);
    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Screen_StructureView::Find(ViewLayerType::Main), nullptr);

    // The tab may come as its name, as its number in a string or as a plain int; all three forms
    // of Vehicle are tried, with 1 as its number.
    for (const std::any& tab : {std::any(std::string("Vehicle")), std::any(std::string("1")), std::any(1)}) {
        view = &Open({tab});
        EXPECT_EQ(view->CurrentTab(), Screen_StructureTab::Vehicle);
    }
    // An unknown name falls back to the machine tab, the same one an empty parameter list gives.
    view = &Open({std::string("Boats")});
    EXPECT_EQ(view->CurrentTab(), Screen_StructureTab::Machine) << "a name that is no tab";
}

TEST_F(StructureScreenTest, OpeningOnAMachineOrAVehicleScrollsToItAfterTwoFrames) {
    // This is the view's own static Open, which takes a tab and an id, not the fixture's helper.
    // One frame later the view can be found, and the scroll is read after another half second.
    Screen_StructureView::Open(Screen_StructureTab::Vehicle, "WheelBarrow_3");
    Frame();
    Screen_StructureView& view = *Screen_StructureView::Find(ViewLayerType::Main);
    const RectTransform& content = *view._tabVehicle->_content;
    RunFor(0.5f);
    // The expected offset is built from the laid-out sizes rather than fixed numbers: the drivers'
    // block and one padding first, then the groups above the target.
    float expected = view._tabVehicle->_managerGroup->GetNode().GetComponent<RectTransform>()->Size().y +
                     view._tabVehicle->_layout->Padding.z;
    // WheelBarrow_3 is at index 3, so groups 0, 1 and 2 lie above it, and each adds its height and
    // one spacing.
    for (int i = 0; i < 3; ++i)
        expected += view._tabVehicle->_groupVehicle[i]->GetNode().GetComponent<RectTransform>()->Size().y +
                    view._tabVehicle->_layout->Spacing;
    EXPECT_NEAR(content.AnchoredPosition.y, expected, 1) << "past the drivers and three groups";

    Screen_StructureView::Open(Screen_StructureTab::Machine, "BlenderMachine_1");
    RunFor(0.5f);
    Tab_MachineView& machines = *Screen_StructureView::Find(ViewLayerType::Main)->_tabMachine;
    // The fourth: 150 x 4 + 14 x 3 + 8 - 520 + 25.
    EXPECT_NEAR(machines._content->AnchoredPosition.y, 155, 1);
    EXPECT_FLOAT_EQ(machines.ScrollTarget("PackingMachine"), 0) << "an unlisted machine: the top";
    // The list's own measures, which the scroll is worked out from.
    EXPECT_FLOAT_EQ(machines._itemHeight, machines.Items()[0]->GetNode().GetComponent<RectTransform>()->Size().y);
    // The content's parent is the window the list is seen through, so its height must match the
    // one the scroll is worked out with; otherwise the target would be off by the difference.
    EXPECT_FLOAT_EQ(machines._tabHeight,
                    machines._content->GetNode().Parent()->GetComponent<RectTransform>()->Size().y);
}

TEST_F(StructureScreenTest, AFingerScrollsTheMachineListDownToItsLastCard) {
    Screen_StructureView& view = Open({Screen_StructureTab::Machine});
    const RectTransform& content = *view._tabMachine->_content;
    const float before = content.AnchoredPosition.y;
    // The finger travels 350 units up the screen, from y 600 to y 250, without moving sideways.
    const glm::vec2 from(640, 600), to(640, 250);
    Send(InputEvent::Kind::PointerDown, from);
    // The drag is sent in eight moves of 43.75 units, the last of which lands exactly on the end
    // point.
    for (int step = 1; step <= 8; ++step)
        Send(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(step) / 8));
    Send(InputEvent::Kind::PointerUp, to);
    RunFor(0.5f);
    // The bound of 200 is well below the 350 travelled, so the test asks for a clear scroll and
    // not for an exact distance.
    EXPECT_GT(content.AnchoredPosition.y, before + 200) << "the list follows the finger up";
}
