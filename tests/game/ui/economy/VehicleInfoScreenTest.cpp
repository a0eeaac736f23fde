// The vehicle info screen over the real tables and screen asset on the first map of a new save: a train row for every
// vehicle and a hire row where the farm allows more than one, the driver's card in place of the button of a vehicle a
// manager runs, buying and upgrading by taps, and its pictures at every screen size.
#include "../../../engine/render/GlTestContext.h"
#include "EconomyScreenFixture.h"

#include "engine/ui/ScrollRect.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserVehicle.h"
#include "game/services/production/VehicleService.h"
#include "game/ui/economy/Screen_MachineChainNVehicleInfoView.h"
#include "game/ui/economy/VehicleInfoTabItem.h"
#include "game/ui/main/TopbarView.h"

#include <vector>

using namespace Quillon::UI;

namespace {
// Checks the vehicle info screen against the configuration tables and the vehicle service instead
// of fixed prices. The first test walks the groups beside the table's rows, the second taps a hire
// and an upgrade button and compares the service before and after, and the last takes pictures of
// both ends of the list. The rows take their state from the shared balance and vehicle data, so
// the seaport barrow is collected before the screen opens wherever its upgrade is needed.
struct VehicleInfoScreenTest : EconomyScreenFixture {
    // Opens the screen in place of what the main layer held and lets 0.4 s pass before handing out
    // the view.
    Screen_MachineChainNVehicleInfoView& Open() {
        Screen_MachineChainNVehicleInfoView::Show(ShowType::Change, ViewLayerType::Main);
        RunFor(0.4f);
        auto* view = Screen_MachineChainNVehicleInfoView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Row 0 of a group is the train row, and row 1 is the hire row where there is one. Both
    // lookups use at(), so a bad index throws instead of reading past the end.
    static VehicleInfoTabItem& Row(Screen_MachineChainNVehicleInfoView& view, size_t group, size_t row) {
        return *view._vehicalTab->_groupVehicle.at(group)->Items().at(row);
    }
};
} // namespace

TEST_F(VehicleInfoScreenTest, EveryVehicleHasItsTrainRowAndAHireRowWhenTheFarmAllowsMore) {
    Screen_MachineChainNVehicleInfoView& view = Open();
    std::vector<std::string> drivers;
    for (const auto& card : view._vehicalTab->_managerGroup->Items())
        drivers.push_back(card->ID());
    // The expected drivers are taken from the manager table by machine type, in table order, so
    // the cards must match in order too.
    std::vector<std::string> expected;
    for (const auto& row : Quillon::ConfigNPCManager::Instance().dataArray())
        if (row.MachineType == MachineType::Wagon || row.MachineType == MachineType::WheelBarrow5)
            expected.push_back(row.ID);
    EXPECT_EQ(drivers, expected);
    // Two empty lists would compare equal, so this makes sure the check above compared something.
    ASSERT_FALSE(drivers.empty());

    const auto& vehicles = Quillon::ConfigVehicle::Instance().dataArray();
    const auto& groups = view._vehicalTab->_groupVehicle;
    ASSERT_EQ(groups.size(), 7u) << "the chain's carriers; the truck and the bonus wagon have no group";
    // These flags record which kinds of row the loop met. Its checks sit partly in branches, and
    // without the flags a table lacking one kind would pass with that branch never run.
    bool sawManaged = false, sawUpgradable = false, sawSingle = false;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Quillon::ConfigVehicleData& row = vehicles[i];
        SCOPED_TRACE(row.ID);
        const auto& items = groups[i]->Items();
        // This stops the test on a wrong count, because the rows are indexed right below. A
        // MaxQuantity of 3 gives two rows, and 1 gives the train row alone.
        ASSERT_EQ(items.size(), row.MaxQuantity >= 2 ? 2u : 1u);
        sawSingle = sawSingle || items.size() == 1;
        auto vehicle = VehicleService::Instance().GetInfo(row.ID);
        VehicleInfoTabItem& train = *items[0];
        EXPECT_EQ(train.Type(), VehicleInfoTab::ItemType::TRAIN);
        EXPECT_EQ(train._title->Value, row.ID);
        const bool managed = vehicle->Type() == VehicleType::Managable;
        EXPECT_EQ(train._managerCard->GetNode().ActiveSelf(), managed);
        // The button and price are checked through the hierarchy, so hiding a parent counts as
        // hiding them; the manager's card is checked by its own flag.
        EXPECT_EQ(train._btn->GetNode().ActiveInHierarchy(), !managed);
        EXPECT_EQ(train._price->GetNode().ActiveInHierarchy(), !managed);
        if (managed) {
            sawManaged = true;
            EXPECT_EQ(train._managerCard->ID(), row.ManagerId);
        } else {
            sawUpgradable = true;
            EXPECT_EQ(train._btn->GetNode().GetComponentInChildren<Text>()->Value, "Upgrade");
            EXPECT_EQ(train._price->Value, DoubleExtensions::ConvertToString(vehicle->CostUpgrade()));
        }
        if (items.size() == 2) {
            VehicleInfoTabItem& hire = *items[1];
            EXPECT_EQ(hire.Type(), VehicleInfoTab::ItemType::HIRE);
            EXPECT_FALSE(hire._managerCard->GetNode().ActiveSelf());
            EXPECT_EQ(hire._price->Value, DoubleExtensions::ConvertToString(vehicle->CostBuy()));
        }
    }
    EXPECT_TRUE(sawManaged && sawUpgradable && sawSingle) << "the first map shows every kind of row";

    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Screen_MachineChainNVehicleInfoView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(VehicleInfoScreenTest, TheRowsBuyAndUpgradeWhenTheCoinsAllow) {
    VehicleService::Instance().Collect("WheelBarrow_Seaport");
    // With no coins both buttons must start disabled, which gives the later change something to be
    // measured against.
    SetCoins(0);
    Screen_MachineChainNVehicleInfoView& view = Open();
    // The grape wagon: driven by its manager, and more than one allowed; the seaport barrow: upgraded for coins.
    VehicleInfoTabItem& hire = Row(view, 0, 1);
    ASSERT_EQ(hire.Type(), VehicleInfoTab::ItemType::HIRE);
    const std::string wagon = hire.Id();
    // The loop has no break, so the last upgradable group wins. The pointer stays null if there is
    // none, and the assertion after it stops the test then.
    VehicleInfoTabItem* train = nullptr;
    for (const auto& group : view._vehicalTab->_groupVehicle)
        if (VehicleService::Instance().GetInfo(group->Items().front()->Id())->Type() == VehicleType::Upgradable)
            train = group->Items().front().Get();
    ASSERT_NE(train, nullptr);
    const std::string barrow = train->Id();
    EXPECT_FALSE(hire._btn->Interactable);
    EXPECT_FALSE(train->_btn->Interactable);

    SetCoins(1e9);
    Frame();
    EXPECT_TRUE(hire._btn->Interactable) << "the buttons follow the coins";
    // An upgrade can depend on more than coins, so the expected state is asked of the service.
    EXPECT_EQ(train->_btn->Interactable, VehicleService::Instance().CanUpgrade(barrow));
    const int owned = VehicleService::Instance().NumVerhicle(wagon);
    // The price is copied as text before the tap, since the label is rewritten by the purchase.
    const std::string buyPrice = hire._price->Value;
    TapNode(hire._btn->GetNode());
    EXPECT_EQ(VehicleService::Instance().NumVerhicle(wagon), owned + 1);
    EXPECT_NE(hire._price->Value, buyPrice) << "the next one costs more";

    // A tap on a disabled button would change nothing, so the test stops here rather than blame
    // the upgrade.
    ASSERT_TRUE(train->_btn->Interactable);
    // The seaport barrow's group is the last, below the fold.
    view._vehicalTab->GetNode().GetComponent<ScrollRect>()->SetNormalizedPosition(1, 0);
    Frame();
    // The level is read just before the tap, and the vehicle is looked up again afterwards, so the
    // comparison uses the service's current state. The label must then show the price of the
    // following level.
    const int level = VehicleService::Instance().GetInfo(barrow)->Level();
    TapNode(train->_btn->GetNode());
    EXPECT_EQ(VehicleService::Instance().GetInfo(barrow)->Level(), level + 1);
    EXPECT_EQ(train->_price->Value,
              DoubleExtensions::ConvertToString(VehicleService::Instance().GetInfo(barrow)->CostUpgrade()));
}

TEST_F(VehicleInfoScreenTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    SetCoins(2500);
    // Collected before opening, so that the barrow's row is drawn with its upgrade in the second
    // set of pictures.
    VehicleService::Instance().Collect("WheelBarrow_Seaport");
    // The top bar goes on its own layer, above the main one, so it is part of the pictures as
    // well.
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    Screen_MachineChainNVehicleInfoView& view = Open();
    ShootAtEverySize("vehicle-info", 0.1f);
    // The last groups: vehicles owned once, and the seaport barrow with its upgrade.
    view._vehicalTab->GetNode().GetComponent<ScrollRect>()->SetNormalizedPosition(1, 0);
    ShootAtEverySize("vehicle-info-end", 0.1f);
}
