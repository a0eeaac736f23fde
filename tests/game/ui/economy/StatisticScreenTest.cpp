// The statistics screen over the real tables and screen assets, on the first map of a new save: the marks on the best
// and the least earning machine (packing aside) once three are built, the lines' averages over the earning machines,
// the faded tiles of machines not built, the offline limit in whole hours up, the workers, and the coins that keep
// counting while it is open. Drawn at every size with real figures.
#include "../../../engine/render/GlTestContext.h"
#include "EconomyScreenFixture.h"

#include "game/common/DoubleExtensions.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VineyardService.h"
#include "game/ui/economy/Screen_StatisticView.h"
#include "game/ui/main/TopbarView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Sets up machines, workers, coins and limits in the user data, opens the statistics screen and
// reads its labels and marks. Tests look tiles up by machine id, through the tabs and the items in
// them, so they do not depend on where a tile stands. Machines are normally built before Open, and
// a test that builds afterwards removes the screen and opens it again. The coin label is the
// exception: it is checked while the screen stays open.
struct StatisticScreenTest : EconomyScreenFixture {
    Screen_StatisticView& Open() {
        Screen_StatisticView::Show(ShowType::Change, ViewLayerType::Main);
        RunFor(0.3f);
        Screen_StatisticView* view = Screen_StatisticView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // An unknown id fails the test but still returns the first tile, so the caller has a valid
    // reference to go on with.
    static Screen_StatisticItem& Item(Screen_StatisticView& view, const std::string& id) {
        for (const auto& tab : view._lst_StatisticTab)
            for (const auto& item : tab->_lst_StatisticItems)
                if (item->_machine_Id == id) return *item;
        ADD_FAILURE() << "no tile " << id;
        return *view._lst_StatisticTab.front()->_lst_StatisticItems.front();
    }
    // Finds the line through any of its tiles, built or not, and falls back to the first line in
    // the same way.
    static Screen_StatisticTab& LineOf(Screen_StatisticView& view, const std::string& id) {
        for (const auto& tab : view._lst_StatisticTab)
            for (const auto& item : tab->_lst_StatisticItems)
                if (item->_machine_Id == id) return *tab;
        ADD_FAILURE() << "no line with " << id;
        return *view._lst_StatisticTab.front();
    }
    // Built at the level, whatever the machine before it has reached.
    static void Build(const std::string& id, int level = 1) { UserData::MachineData.Value()->CheatLevel(id, level, 1); }
    // The marks are read from whether their nodes are switched on.
    static bool Best(Screen_StatisticItem& item) { return item._go_BestMargin->ActiveSelf(); }
    static bool Least(Screen_StatisticItem& item) { return item._go_LeastMargin->ActiveSelf(); }
};
} // namespace

TEST_F(StatisticScreenTest, EveryTileNamesAMachineOfTheTable) {
    Screen_StatisticView& view = Open();
    ASSERT_EQ(view._lst_StatisticTab.size(), 5u);
    size_t tiles = 0;
    for (const auto& tab : view._lst_StatisticTab)
        for (const auto& item : tab->_lst_StatisticItems) {
            ++tiles;
            EXPECT_TRUE(Quillon::ConfigMachine::Instance().Index().contains(item->_machine_Id)) << item->_machine_Id;
            EXPECT_FALSE(item->_txt_MachineName->Value.empty());
        }
    // Along with the lookup above, this compares the number of tiles with the number of machines
    // in the table.
    EXPECT_EQ(tiles, Quillon::ConfigMachine::Instance().dataArray().size());
}

TEST_F(StatisticScreenTest, TheMarksWaitForThreeMachinesAndLeavePackingOut) {
    // The start: the washer and the packing bench.
    Screen_StatisticView* view = &Open();
    for (const char* id : {"SortAndCleanMachine_1", "PackingMachine", "CrusherMachine_1"}) {
        EXPECT_FALSE(Best(Item(*view, id))) << id;
        EXPECT_FALSE(Least(Item(*view, id))) << id;
    }

    Build("CrusherMachine_1");
    // The two machines of the start and the crusher make the three that the marks wait for.
    ASSERT_EQ(UserData::MachineData.Value()->Owner.size(), 3u);
    auto income = [](const char* id) { return MachineService::Instance().UserMachineData(id)->Income(); };
    // Secures the premise: packing earns less than the washer, so the washer can get the least
    // mark below just because packing is left out.
    ASSERT_LT(income("PackingMachine"), income("SortAndCleanMachine_1")) << "the bench would be least if it counted";
    ASSERT_GT(income("CrusherMachine_1"), income("SortAndCleanMachine_1"));
    // The old view goes away here, so the pointer is taken anew from Open before it is used again.
    Screen_StatisticView::Remove(ViewLayerType::Main);
    view = &Open();
    EXPECT_TRUE(Best(Item(*view, "CrusherMachine_1")));
    EXPECT_FALSE(Least(Item(*view, "CrusherMachine_1")));
    EXPECT_TRUE(Least(Item(*view, "SortAndCleanMachine_1")));
    EXPECT_FALSE(Best(Item(*view, "SortAndCleanMachine_1")));
    EXPECT_FALSE(Best(Item(*view, "PackingMachine")) || Least(Item(*view, "PackingMachine")));
    // A machine that is not built gets neither mark, though it earns nothing.
    EXPECT_FALSE(Best(Item(*view, "CrusherMachine_2")) || Least(Item(*view, "CrusherMachine_2")));
}

TEST_F(StatisticScreenTest, ALinesAveragesAreOverItsEarningMachinesAndUnbuiltTilesFade) {
    Build("CrusherMachine_1");
    Build("CrusherMachine_2", 12);
    Screen_StatisticView& view = Open();
    auto one = MachineService::Instance().UserMachineData("CrusherMachine_1");
    auto two = MachineService::Instance().UserMachineData("CrusherMachine_2");
    // Looked up through a machine that is not built, whose tile still belongs to the line.
    Screen_StatisticTab& pressing = LineOf(view, "CrusherMachine_3");
    // Divided by the two built crushers; counting the third, unbuilt one would lower the average.
    EXPECT_EQ(pressing._txt_Income->Value,
              DoubleExtensions::ConvertToString((one->Income() + two->Income()) / 2) + "/min");
    // Rounded to a tenth, as every other time of the game.
    const std::string average = pressing._txt_Productivity->Value;
    EXPECT_EQ(average,
              DoubleExtensions::ToGameDisplayValue1Digit((one->ProcessTime() + two->ProcessTime()) / 2.0f) + "s/");
    const size_t point = average.find('.');
    // From the point on, one digit and the unit make four characters: "1.5s/" passes, while
    // "1.25s/" has five and fails. A whole number has no point and passes too.
    EXPECT_TRUE(point == std::string::npos || average.size() - point <= 4) << average;
    Screen_StatisticTab& blending = LineOf(view, "BlenderMachine_1");
    // With no machine built there is nothing to average, so question marks stand in. They are
    // escaped because two of them before a slash form a trigraph where a compiler still honours
    // those.
    EXPECT_EQ(blending._txt_Income->Value, "\?\?/min");
    EXPECT_EQ(blending._txt_Productivity->Value, "\?\?s/");

    Screen_StatisticItem& built = Item(view, "CrusherMachine_1");
    EXPECT_EQ(built._txt_Income_Value->Value, DoubleExtensions::ConvertToString(one->Income()) + "/min");
    // The component is on for tiles of machines not built, so here it has to be off.
    EXPECT_FALSE(built._go_machineIcon->Enabled());
    EXPECT_FLOAT_EQ(built._img_BG->Color.a, 1.0f);
    Screen_StatisticItem& unbuilt = Item(view, "CrusherMachine_3");
    EXPECT_EQ(unbuilt._txt_Income_Value->Value, "Not built") << "the asset's placeholder stays";
    EXPECT_TRUE(unbuilt._go_machineIcon->Enabled());
    EXPECT_FLOAT_EQ(unbuilt._img_BG->Color.a, 0.6f);
    // The faded tile still has its picture.
    EXPECT_NE(unbuilt._img_Machine->Sprite, nullptr);
}

TEST_F(StatisticScreenTest, TheSummaryRoundsTheOfflineLimitUpAndFollowsTheCoins) {
    struct Case {
        int minutes;
        const char* text;
    };
    // 120 minutes are exactly 2 hours and must not become 3; 130 are a little over 2 and go up to
    // 3; 59 go up to 1, with the same plural word.
    for (const Case& c : {Case{120, "2 hours"}, Case{130, "3 hours"}, Case{59, "1 hours"}}) {
        UserData::OfflineLimit.Set(c.minutes);
        Screen_StatisticView& view = Open();
        EXPECT_EQ(view._txt_OfflineLimit_Value->Value, c.text);
        // Removed so that the next round opens a screen that starts from the new limit.
        Screen_StatisticView::Remove(ViewLayerType::Main);
        Frame();
    }

    Screen_StatisticView& view = Open();
    // With no workers collected, these values are zeros and not the question marks of an empty
    // line.
    EXPECT_EQ(view._txt_Harvester_Value->Value, "0");
    EXPECT_EQ(view._txt_Harvesting_Value->Value, "0s/");
    EXPECT_EQ(view._txt_UnlockedFactories_Value->Value, "1/5");
    // The screen is already open and no frame is run before the check, so the label has to change
    // with the coins; 1250 is 1.25K and shows as 1.3K.
    SetCoins(1250);
    EXPECT_EQ(view._txt_Coin_Value->Value, "1.3K") << "at once, on the coin event";
}

TEST_F(StatisticScreenTest, DrawnWithAGrowingFactory) {
    REQUIRE_GL();
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    // Three different levels over two lines, so the picture has marks, averages and faded tiles
    // together.
    Build("CrusherMachine_1", 24);
    Build("CrusherMachine_2", 8);
    Build("BlenderMachine_1", 3);
    NPCOfVineyardService::Instance().Collect("Vintager");
    NPCOfVineyardService::Instance().Collect("Vinedresser");
    SetCoins(48250);
    UserData::Star.Set(1340);
    // Not a whole number of hours, so the picture shows the rounded 3.
    UserData::OfflineLimit.Set(130);
    Open();
    RunFor(0.3f);
    ShootAtEverySize("statistics", 0.1f);
}
