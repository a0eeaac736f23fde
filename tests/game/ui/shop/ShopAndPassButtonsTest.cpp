// The main screen's shop and pass buttons: each shows once the tutorial has taught it, and a tap on it opens its
// screen; the pass button's dot follows the rewards left to claim.
#include "../main/MainHudFixture.h"

#include "game/services/progression/BattlePassManager.h"
#include "game/ui/battlepass/Screen_BattlePassView.h"
#include "game/ui/shop/Screen_ShopView.h"

namespace {
using ShopAndPassButtonsTest = MainHudFixture;
} // namespace

TEST_F(ShopAndPassButtonsTest, EachShowsOnceTaughtAndOpensItsScreen) {
    MainGameView& view = Open();
    EXPECT_FALSE(Shown(view._shopBtn));
    EXPECT_FALSE(Shown(view._battlePassBtn));
    PassUpTo(TutorialStep::PurchaseVehicle2);
    EXPECT_TRUE(Shown(view._shopBtn));
    EXPECT_FALSE(Shown(view._battlePassBtn));
    PassUpTo(TutorialStep::UpgradeMachine3);
    EXPECT_TRUE(Shown(view._battlePassBtn));

    Press("Shop");
    RunFor(0.4f);
    ASSERT_NE(Screen_ShopView::Find(ViewLayerType::Main), nullptr);
    Press("Close");
    RunFor(0.6f);
    ASSERT_NE(MainGameView::Find(ViewLayerType::Main), nullptr) << "closing goes back to the main screen";
    Press("BattlePass");
    RunFor(0.4f);
    EXPECT_NE(Screen_BattlePassView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(ShopAndPassButtonsTest, ThePassDotFollowsTheRewardsLeftToClaim) {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.Init();
    pass.EndBattlePass();
    PassUpTo(TutorialStep::UpgradeMachine3);
    MainGameView& view = Open();
    Node* dot = view._battlePassBtn->GetNode().Find("Dot");
    ASSERT_TRUE(dot);
    Frame();
    EXPECT_TRUE(dot->ActiveSelf()) << "rank 1 is reached";
    pass.ClaimReward(1, false);
    EXPECT_TRUE(dot->ActiveSelf()) << "the premium reward of rank 1 is left";
    pass.ClaimReward(1, true);
    EXPECT_FALSE(dot->ActiveSelf());
}
