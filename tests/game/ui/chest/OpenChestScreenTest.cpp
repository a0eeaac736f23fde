// The chest screen: one entry and one reveal card per result, the cards one at a time after the chest has opened,
// the summary at the end or on a skip, and the callback on its own close event only.
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "framework/ui/EventManager.h"
#include "game/model/UserData.h"
#include "game/ui/chest/ChestCardRewardInfo.h"
#include "game/ui/chest/ChestNormalRewardInfo.h"
#include "game/ui/chest/Screen_OpenChestView.h"

#include <vector>

using Quillon::UI::ViewManager;

namespace {
// Opens the chest screen with a fixed set of four results and follows it through its stages: the
// chest hopping, the reveal cards one at a time, the summary, and the close with its callback.
// Result builds the input, Open shows the screen, and the tests then move time on with RunFor and
// press the screen's buttons. The waits are tied to the length of the chest's opening, so a change
// to that timing has to be matched here.
RewardResultData Result(RewardType type, double value, std::string id = {}) {
    RewardResultData result;
    result.RewardType = type;
    result.Value = value;
    result.ID = std::move(id);
    return result;
}

struct OpenChestScreenTest : ScreenFixture {
    OpenChestScreenTest() {
        Quillon::UserData::SetDefaultConfig();
        // The reference is held in a member so that the sprites node is kept for as long as the
        // fixture lives.
        sprites = Instantiate("Prefabs/GameSprite");
        Frame();
    }
    Screen_OpenChestView& Open(std::function<void()> onClose = {}) {
        // The four results mix one manager card with three plain rewards. Entries are found by
        // kind, so the card is skipped in the plain list and the port-order piece, fourth here, is
        // normal[2].
        Screen_OpenChestView* view = Screen_OpenChestView::Open(
            {Result(RewardType::Coin, 1500), Result(RewardType::ManagerCard, 2, "Mng_Crusher_1"),
             Result(RewardType::Star, 12), Result(RewardType::PortOrderPiece, 1, "PortOrder_1")},
            std::move(onClose));
        Frame();
        return *view;
    }
    // A null node counts as not shown, and so does an active node under an inactive parent.
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

    Ref<Node> sprites;
};
} // namespace

TEST_F(OpenChestScreenTest, EveryResultHasAnEntryAndACard) {
    Screen_OpenChestView& view = Open();
    const auto normal = view._rewardContainer->GetComponentsInChildren<ChestNormalRewardInfo>(true);
    const auto cards = view._rewardContainer->GetComponentsInChildren<ChestCardRewardInfo>(true);
    ASSERT_EQ(normal.size(), 3u);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(normal[0]->_amount->Value, "+1.5K");
    EXPECT_EQ(normal[0]->_icon->Sprite, view._iconCoinReward);
    EXPECT_EQ(normal[1]->_icon->Sprite, view._iconStarReward);
    // Port-order pieces have no icon of their own; none is drawn rather than a blank.
    EXPECT_FALSE(normal[2]->_icon->GetNode().ActiveSelf());
    EXPECT_EQ(cards[0]->_amount->Value, "x2");
    EXPECT_EQ(cards[0]->_name->Value, "Bruno Oakhands");
    EXPECT_NE(cards[0]->_avatar->Sprite, nullptr);
    // Plain rewards are revealed one by one as well, so all four results wait for a card, not just
    // the manager's.
    EXPECT_EQ(view.PreviewsLeft(), 4u);
    EXPECT_FALSE(Shown(view._rewardGroup));
    EXPECT_FALSE(Shown(view._nextPreviewBtn));
}

TEST_F(OpenChestScreenTest, CardsComeOneByOneThenTheSummary) {
    Screen_OpenChestView& view = Open();
    RunFor(0.5f);
    EXPECT_EQ(view.CurrentPreview(), nullptr);
    // The chest is still opening at 0.5 seconds, and by 1.1 the first card is up.
    RunFor(0.6f);
    ChestRewardPreview* first = view.CurrentPreview();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(view._nextPreviewBtn));
    // One card is already showing, so three presses bring up the fourth and leave none waiting. It
    // takes a further press to move on to the summary.
    for (int i = 0; i < 3; ++i) {
        Press("Next");
        RunFor(0.5f);
    }
    EXPECT_NE(view.CurrentPreview(), first);
    EXPECT_EQ(view.PreviewsLeft(), 0u);
    Press("Next");
    RunFor(0.3f);
    EXPECT_TRUE(Shown(view._rewardGroup));
    EXPECT_FALSE(Shown(view._nextPreviewBtn));
    EXPECT_FALSE(Shown(view._skipPreviewBtn));
    EXPECT_FALSE(static_cast<bool>(view._chest3DPreview));
}

TEST_F(OpenChestScreenTest, ASkipWhileTheChestHopsShowsNoCard) {
    Screen_OpenChestView& view = Open();
    RunFor(0.3f);
    ASSERT_TRUE(static_cast<bool>(view._chest3DPreview));
    EXPECT_TRUE(view._chest3DPreview->IsHopping());
    Press("Skip");
    // Two seconds run well past the point where the first card would have come, so a reveal that
    // survived the skip would show up here. The count staying at 4 means no card was used up.
    RunFor(2);
    EXPECT_EQ(view.CurrentPreview(), nullptr);
    EXPECT_EQ(view.PreviewsLeft(), 4u);
    EXPECT_TRUE(Shown(view._rewardGroup));
    EXPECT_FALSE(Shown(view._nextPreviewBtn));
    EXPECT_FALSE(static_cast<bool>(view._chest3DPreview));
}

TEST_F(OpenChestScreenTest, TheCallbackRunsOnceOnItsOwnCloseOnly) {
    int calls = 0;
    Screen_OpenChestView& view = Open([&calls] { ++calls; });
    Press("Skip");
    RunFor(0.4f);
    Press("Collect");
    // A second press while it closes.
    view.OnEvent(nullptr, UIEventType::ButtonClicked, "CloseScreen_OpenChest", {});
    RunFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Screen_OpenChestView::Find(ViewLayerType::Topmost), nullptr);

    Open([&calls] { ++calls; });
    // The general Close event, naming this screen, does close it but leaves the callback alone, so
    // the count stays at the 1 from the first half.
    Quillon::UI::EventManager::Instance().PostEvent(nullptr, UIEventType::ButtonClicked, "Close", {"Screen_OpenChest"});
    RunFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Screen_OpenChestView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(OpenChestScreenTest, TheChestStaysOutOfTheWorldsSight) {
    Screen_OpenChestView& view = Open();
    ASSERT_TRUE(static_cast<bool>(view._chest3DPreview));
    // The model sits far below the world, so only its own camera sees it. That camera draws into
    // the texture the screen's image shows, which is why all three must be the same one.
    EXPECT_LT(view._chest3DPreview->GetNode().Position().y, -400);
    EXPECT_EQ(view._chestImage->GetTexture(), view._chest3DPreview->RenderTexture());
    EXPECT_EQ(view._chest3DPreview->_chestCamera->Target, view._chest3DPreview->RenderTexture());
}
