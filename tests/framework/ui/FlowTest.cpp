// The flow graph's lookups and the names of the layers.
#include "framework/ui/UITypes.h"
#include "framework/ui/ViewFlowData.h"

#include <gtest/gtest.h>

using namespace Quillon::UI;

// Checks layer and flow lookups by their return values alone, without a scene or a view manager.
// Layer names are matched with their case, and a text that matches none, the empty one included,
// falls back to Main instead of failing.
TEST(FlowTest, LayerNamesMatchExactlyOrGiveMain) {
    EXPECT_EQ(IViewUtilities::GetLayerTypeByString("Topmost"), ViewLayerType::Topmost);
    EXPECT_EQ(IViewUtilities::GetLayerTypeByString("UI_FX"), ViewLayerType::UI_FX);
    for (const char* other : {"topmost", "", "Count"})
        EXPECT_EQ(IViewUtilities::GetLayerTypeByString(other), ViewLayerType::Main) << other;
}

TEST(FlowTest, TheFirstEntryOfANameAnswersAndMissingKeysAreEmpty) {
    ViewFlowData flow;
    flow.CreateGetView("Shop").SetData("back", "UI/First");
    // Pushed straight into views so that two entries share one name; the lookup must give the
    // earlier.
    flow.views.push_back({});
    flow.views.back().Name = "Shop";
    flow.views.back().SetData("back", "UI/Second");
    EXPECT_EQ(flow.GetView("Shop")->GetValue("back"), "UI/First");
    EXPECT_EQ(flow.GetView("Shop")->GetValue("next"), "");
    EXPECT_TRUE(flow.GetView("Shop")->GetListValue("OnInit").empty());
    EXPECT_EQ(flow.GetView("shop"), nullptr);
}
