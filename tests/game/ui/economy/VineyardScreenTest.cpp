// The vineyard screen over the real tables and screen asset: training and hiring with taps and holds, the figures
// and prices they show, the tutorial's hiring steps, buying plots and the requirement line, the tabs and their marks.
#include "EconomyScreenFixture.h"

#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigHarvester.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/TutorialData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/economy/Screen_VineYardInfoView.h"

#include <cmath>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Exercises the vineyard screen's two tabs, workers and plots, by pressing their buttons and
// comparing the labels with the worker service, the coin balance and the tutorial. The two ids
// here name the worker kinds, and each kind has a list with a train item and a hire item. Tutorial
// steps and balances are shared data and are set ahead of the press they affect, in most tests
// before the screen opens. Button states are mostly read after a frame, and hold times are chosen
// long enough for several purchases in one press.
const std::string Harvester = "Vintager";
const std::string Planter = "Vinedresser";

struct VineyardScreenTest : EconomyScreenFixture {
    // Passes the parameters on to the view, and returns it once 0.4 s have run, when its items can
    // be pressed.
    Screen_VineYardInfoView& Open(ViewParams parameters) {
        Screen_VineYardInfoView::Show(ShowType::Change, ViewLayerType::Main, std::move(parameters));
        RunFor(0.4f);
        Screen_VineYardInfoView* view = Screen_VineYardInfoView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The tab's own index constants pick the item, so these helpers don't depend on the order of
    // the two.
    static VineYardNpcTabItem& Train(const std::vector<Ref<VineYardNpcTabItem>>& items) {
        return *items[VineYardNpcTab::TRAIN_INDEX];
    }
    static VineYardNpcTabItem& Hire(const std::vector<Ref<VineYardNpcTabItem>>& items) {
        return *items[VineYardNpcTab::HIRE_INDEX];
    }
    static bool Primary(const Ref<Text>& text, const FlexibleUIText& skin) { return text->Color == skin.PrimaryColor; }
    static int Hired(const std::string& id) { return NPCOfVineyardService::Instance().Number(id); }
    // Returns a reference into the live tutorial data, so a test can set the current step by
    // assignment as well as read it.
    static TutorialStep& Step() { return UserData::TutorialData.Value()->CurrentStep; }
};
} // namespace

TEST_F(VineyardScreenTest, EachWorkerKindHasATrainAndAHireItem) {
    Screen_VineYardInfoView& view = Open({Screen_VineYardInfoTab::NPC});
    // Both lists go through the same checks by pointer, so harvesters and planters can't drift
    // apart unnoticed.
    for (const auto* items : {&view._tabNPC->_harverters, &view._tabNPC->_planters}) {
        EXPECT_EQ(Train(*items).Type(), VineYardNpcTabItem::ItemType::Train);
        EXPECT_EQ(Train(*items)._title->Value, "Train");
        EXPECT_EQ(Train(*items)._btnText->Value, "Train");
        EXPECT_TRUE(Train(*items)._levelBG->ActiveSelf());
        EXPECT_EQ(Hire(*items).Type(), VineYardNpcTabItem::ItemType::Hire);
        EXPECT_EQ(Hire(*items)._btnText->Value, "Hire");
        EXPECT_FALSE(Hire(*items)._levelBG->ActiveSelf());
        // The hold component sits on the button's own node; the tests that keep a button pressed
        // depend on it.
        EXPECT_NE(Train(*items)._btn->GetNode().GetComponent<HoldButton>(), nullptr);
        EXPECT_NE(Hire(*items)._btn->GetNode().GetComponent<HoldButton>(), nullptr);
    }
    EXPECT_EQ(Train(view._tabNPC->_harverters).NpcID(), Harvester);
    EXPECT_EQ(Hire(view._tabNPC->_planters).NpcID(), Planter);
}

TEST_F(VineyardScreenTest, HiringHarvestersShowsTheFreeFirstOneTheHeadCountAndMaxAtTheLimit) {
    Step() = TutorialStep::HireWorker2;
    Screen_VineYardInfoView& view = Open({Screen_VineYardInfoTab::NPC});
    VineYardNpcTabItem& hire = Hire(view._tabNPC->_harverters);
    VineYardNpcTabItem& train = Train(view._tabNPC->_harverters);
    EXPECT_EQ(hire._priceText->Value, "0") << "below the first milestone a worker is free";
    EXPECT_EQ(hire._stat->Value, "Quantity: 0/8");
    // The text is cut at the word Productivity, so the lines before it don't matter. With no
    // workers the figure must be 0s, a case that a plain division by the head count could not
    // give.
    EXPECT_EQ(train._stat->Value.substr(train._stat->Value.find("Productivity")), "Productivity: 0s");
    Frame();
    EXPECT_TRUE(hire._btn->Interactable);
    EXPECT_TRUE(Primary(hire._priceText, *hire._priceTextSkinData)) << "a price of 0 is within a balance of 0";

    // The first worker is free and the third costs 100, so the second can take at most 40 of these
    // 140 coins for the third tap to succeed.
    SetCoins(140);
    TapNode(hire._btn->GetNode());
    TapNode(hire._btn->GetNode());
    EXPECT_EQ(Hired(Harvester), 2);
    EXPECT_EQ(Step(), TutorialStep::HireWorker2) << "the first and second do not complete the step";
    EXPECT_EQ(hire._priceText->Value, "100");
    TapNode(hire._btn->GetNode());
    EXPECT_EQ(Hired(Harvester), 3);
    EXPECT_TRUE(TutorialManager::Instance().IsPassTutorial(TutorialStep::HireWorker2)) << "the third does";
    // Three workers share the work, so the figure is one worker's cycle divided by 3, shown with
    // the game's one-digit format.
    const float cycle = NPCOfVineyardService::Instance().GetInfo(Harvester)->ProcessTime();
    EXPECT_EQ(train._stat->Value.substr(train._stat->Value.find("Productivity")),
              "Productivity: " + DoubleExtensions::ToGameDisplayValue1Digit(cycle / 3.0f) + "s");

    SetCoins(2e6);
    // One hold has to hire the five that are missing, from 3 to the limit of 8, with coins to
    // spare, so the limit and not the balance ends it.
    Hold(hire._btn->GetNode(), 1.2f);
    EXPECT_EQ(Hired(Harvester), 8);
    EXPECT_EQ(hire._priceText->Value, "MAX");
    EXPECT_EQ(hire._stat->Value, "Quantity: 8/8");
    Frame();
    // At the limit the button is off although coins remain, and the MAX label loses its primary
    // colour too.
    EXPECT_FALSE(hire._btn->Interactable);
    EXPECT_FALSE(Primary(hire._priceText, *hire._priceTextSkinData));
}

TEST_F(VineyardScreenTest, HoldingTrainTrainsAsOftenAsTheCoinsAllowAndARefusedPressStillSparkles) {
    // The planter is collected first so that training has a worker to act on, and the level is
    // read after that, as the prices below start from it.
    NPCOfVineyardService::Instance().Collect(Planter);
    const int level = NPCOfVineyardService::Instance().Level(Planter);
    const auto& row = Quillon::ConfigPlanter::Instance().Index().at(Planter);
    // A training costs the base times the rate raised to the current level, so the second one uses
    // level + 1. With a base of 10 and a rate of 2, for example, level 1 would cost 20 and level 2
    // would cost 40.
    const double first = row.TrainCostBase * std::pow(row.TrainCostRate, level);
    const double second = row.TrainCostBase * std::pow(row.TrainCostRate, level + 1);
    // The extra 0.5 absorbs rounding in the two powers and is still too little for a third
    // training.
    SetCoins(first + second + 0.5);

    Screen_VineYardInfoView& view = Open({Screen_VineYardInfoTab::NPC});
    VineYardNpcTabItem& train = Train(view._tabNPC->_planters);
    EXPECT_EQ(train._level->Value, "Lv " + std::to_string(level));
    EXPECT_EQ(train._priceText->Value, DoubleExtensions::ConvertToString(first));
    Hold(train._btn->GetNode(), 1.0f);
    EXPECT_EQ(NPCOfVineyardService::Instance().Level(Planter), level + 2);
    EXPECT_EQ(train._level->Value, "Lv " + std::to_string(level + 2));
    Frame();
    EXPECT_FALSE(train._btn->Interactable);
    EXPECT_FALSE(Primary(train._btnText, *train._btnTextSkinData));

    // The effect is cleared after one second, so 1.1 s must pass first; otherwise the later check
    // could see the sparkle of the hold instead of that of the tap.
    RunFor(1.1f);
    EXPECT_FALSE(train._fx_Upgrade->IsAlive()) << "cleared a second after it played";
    TapNode(train._btn->GetNode());
    // The unchanged level shows that the press was refused, which is what makes the sparkle after
    // it worth checking.
    EXPECT_EQ(NPCOfVineyardService::Instance().Level(Planter), level + 2);
    EXPECT_TRUE(train._fx_Upgrade->IsAlive()) << "the sparkle answers a refused press too";
}

TEST_F(VineyardScreenTest, AnyHirePressCompletesTheSecondPlanterStep) {
    Step() = TutorialStep::HirePlanter2;
    Screen_VineYardInfoView& view = Open({Screen_VineYardInfoTab::NPC});
    VineYardNpcTabItem& hire = Hire(view._tabNPC->_planters);
    EXPECT_EQ(hire._priceText->Value, "10");
    // The handler is called directly instead of through a tap, so the press reaches the item even
    // though the balance doesn't cover the price of 10.
    hire.OnClick();
    EXPECT_EQ(Hired(Planter), 0) << "no coins, no planter";
    EXPECT_TRUE(TutorialManager::Instance().IsPassTutorial(TutorialStep::HirePlanter2));
}

TEST_F(VineyardScreenTest, PlotsAreBoughtInOrderAndTheRequirementLineGoesOnceItIsMet) {
    SetCoins(2500);
    // The tab is given by name here, while the worker tests pass the enum value.
    Screen_VineYardInfoView& view = Open({std::string("Forest")});
    EXPECT_EQ(view.CurrentTab(), Screen_VineYardInfoTab::Forest);
    const auto& rows = Quillon::ConfigVineyard::Instance().dataArray();
    // The sizes must agree before the loop and the three references below index the items.
    ASSERT_EQ(view._tabForest->_items.size(), rows.size()) << "one item per plot of the table";
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(view._tabForest->_items[i]->Id(), rows[i].ID);
        EXPECT_EQ(view._tabForest->_items[i]->_title->Value, rows[i].Name);
    }
    VineYardForestTabItem& first = *view._tabForest->_items[0];
    VineYardForestTabItem& second = *view._tabForest->_items[1];
    VineYardForestTabItem& third = *view._tabForest->_items[2];
    EXPECT_TRUE(first._check->ActiveSelf());
    EXPECT_FALSE(first._btnBG->ActiveSelf());
    // The text is compared exactly, including the space before the first line break.
    EXPECT_EQ(first._stat->Value, "Growing time: 45\nMature tree: 0/0 \nSaplings: 0");
    EXPECT_FALSE(second._stat->GetNode().ActiveSelf()) << "an open plot says nothing";
    EXPECT_TRUE(third._stat->GetNode().ActiveSelf());
    EXPECT_EQ(third._stat->Value, "Require Sunny Slope to be unlocked!");
    EXPECT_FALSE(Primary(third._stat, *third._statSkinData));
    EXPECT_FALSE(third._btn->Interactable);

    // The price of 2500 is shown shortened to 2.5K and equals the balance set at the start.
    EXPECT_EQ(second._priceText->Value, "2.5K");
    EXPECT_TRUE(second._btn->Interactable) << "a balance of exactly the price buys";
    EXPECT_FALSE(Primary(second._priceText, *second._priceTextSkinData)) << "but the price is drawn as short";
    EXPECT_TRUE(view.go_Notify_Forest->ActiveSelf());
    TapNode(second._btn->GetNode());
    EXPECT_TRUE(second._check->ActiveSelf());
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), 0);
    // Only the 14 characters of the label are compared, as the time itself depends on the plot.
    EXPECT_EQ(second._stat->Value.substr(0, 14), "Growing time: ");
    // Buying the second plot opens the third, so its line goes at once, although the balance of 0
    // can't pay for it.
    EXPECT_FALSE(third._stat->GetNode().ActiveSelf()) << "the requirement is met";
    // The mark depends on what can be bought now, and after spending 2500 of 2500 nothing can.
    EXPECT_FALSE(view.go_Notify_Forest->ActiveSelf());
}

TEST_F(VineyardScreenTest, TheTabsSwitchTheirMarksFollowTheBalanceAndCloseGoesBack) {
    // An empty balance separates the two marks: a free harvester lights the workers' one, while
    // the plots' one stays dark.
    SetCoins(0);
    Screen_VineYardInfoView& view = Open({});
    EXPECT_EQ(view.CurrentTab(), Screen_VineYardInfoTab::NPC);
    EXPECT_TRUE(view.go_Notify_NPC->ActiveSelf()) << "the first harvester is free";
    TapNode(*view._forestTabSelected->Parent());
    EXPECT_EQ(view.CurrentTab(), Screen_VineYardInfoTab::Forest);
    EXPECT_FALSE(view._tabNPC->GetNode().ActiveSelf());
    EXPECT_TRUE(view._tabForest->GetNode().ActiveSelf());
    EXPECT_FALSE(view.go_Notify_Forest->ActiveSelf());
    // 3000 covers the 2500 of the next plot. The mark is checked while its own tab is open and
    // without a call to Frame() in between.
    SetCoins(3000);
    EXPECT_TRUE(view.go_Notify_Forest->ActiveSelf()) << "the mark follows the balance";
    TapNode(*view._npcTabSelected->Parent());
    EXPECT_EQ(view.CurrentTab(), Screen_VineYardInfoTab::NPC);
    // Leaves through the back action instead of the close button, and the view must be gone in the
    // same half second.
    Back();
    RunFor(0.5f);
    EXPECT_EQ(Screen_VineYardInfoView::Find(ViewLayerType::Main), nullptr);
}
