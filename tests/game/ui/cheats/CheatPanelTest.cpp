// The developer's cheat panel on the first valley: shut in a player's build, and, where a developer build allows it,
// a draggable toggle whose card of buttons drives the game's services.
#include "../orders/OrderBoardFixture.h"

#include "game/platform/PlatformSettings.h"
#include "game/platform/cheats/CheatManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/ui/cheats/Screen_CheatView.h"
#include "game/world/map/Map.h"
#include "game/world/workers/NPCInProductionChain.h"

#include <cstdint>
#include <limits>

using Quillon::UserData;

namespace {
// The order board's valley: the first map made from its template, with the platform and screen ports in place.
struct CheatPanelTest : OrderBoardFixture {
    // As a developer build's settings have it.
    Screen_CheatView& OpenPanel() {
        PlatformSettingsData settings = PlatformSettings::Instance().Data();
        settings.CheatPanel = true;
        PlatformSettings::Instance().Use(settings);
        EXPECT_TRUE(Screen_CheatView::Open());
        RunFor(0.1f);
        Screen_CheatView* panel = Screen_CheatView::Find(Screen_CheatView::Layer);
        EXPECT_TRUE(panel && panel->GetNode().ActiveInHierarchy());
        return *panel;
    }
    // The toggle's centre in screen pixels: it sits from the top left corner, y up.
    static glm::vec2 ToggleAt(const Screen_CheatView& panel) {
        const glm::vec2 at = panel.Toggle->AnchoredPosition;
        return glm::vec2(at.x, -at.y) * Canvas::ScaleFactor();
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Send(InputEvent::Kind::PointerDown, from);
        for (int step = 1; step <= 4; ++step)
            Send(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(step) / 4));
        Send(InputEvent::Kind::PointerUp, to);
    }
    int Workers() const { return static_cast<int>(map->Npcs().size()); }
};
} // namespace

TEST_F(CheatPanelTest, APlayersBuildNeverShowsIt) {
    EXPECT_FALSE(CheatManager::PanelAllowed());
    EXPECT_FALSE(Screen_CheatView::Open());
    RunFor(0.1f);
    EXPECT_EQ(Screen_CheatView::Find(Screen_CheatView::Layer), nullptr);
    // Made by any other way, it hides itself at once.
    Screen_CheatView::Show(ShowType::Push, Screen_CheatView::Layer);
    RunFor(0.1f);
    Screen_CheatView* panel = Screen_CheatView::Instance();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(CheatManager::CanUse);
}

TEST_F(CheatPanelTest, TheToggleOpensTheCardAndDragsWithoutOpeningIt) {
    Screen_CheatView& panel = OpenPanel();
    EXPECT_FALSE(panel.IsOpening());
    EXPECT_FALSE(panel.Container->ActiveSelf());

    // Hidden things come back when the card closes, not when it opens.
    Ref<Node> hidden = &scene.CreateNode("Hidden");
    hidden->SetActive(false);
    panel._objectsOff.push_back(hidden);
    Tap(ToggleAt(panel));
    EXPECT_TRUE(panel.IsOpening());
    EXPECT_TRUE(panel.Container->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    Press("Close");
    EXPECT_FALSE(panel.IsOpening());
    EXPECT_FALSE(panel.Container->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_TRUE(panel._objectsOff.empty());

    const glm::vec2 before = panel.Toggle->AnchoredPosition;
    Drag(ToggleAt(panel), ToggleAt(panel) + glm::vec2(300, 120));
    EXPECT_FALSE(panel.IsOpening()) << "a drag is not a tap";
    EXPECT_NEAR(panel.Toggle->AnchoredPosition.x, before.x + 300, 0.5f);
    EXPECT_NEAR(panel.Toggle->AnchoredPosition.y, before.y - 120, 0.5f);
    // Thrown past the corner, it stays whole on the screen.
    Drag(ToggleAt(panel), {-500, 5000});
    const glm::vec2 size = panel.Toggle->SizeDelta;
    EXPECT_FLOAT_EQ(panel.Toggle->AnchoredPosition.x, size.x / 2);
    EXPECT_FLOAT_EQ(panel.Toggle->AnchoredPosition.y, -Canvas::Size().y + size.y / 2);
    Tap(ToggleAt(panel));
    EXPECT_TRUE(panel.IsOpening());
}

TEST_F(CheatPanelTest, HiringOnlyHires) {
    Screen_CheatView& panel = OpenPanel();
    Tap(ToggleAt(panel));
    const int hired = NPCOfVineyardService::Instance().Number("Vintager");
    const int workers = Workers();
    SetCoins(1e9);
    Press("HireHarvester");
    RunFor(0.1f);
    EXPECT_EQ(NPCOfVineyardService::Instance().Number("Vintager"), hired + 1);
    EXPECT_EQ(Workers(), workers + 1) << "one worker per hire";

    SetCoins(0);
    Press("HireHarvester");
    RunFor(0.1f);
    EXPECT_EQ(NPCOfVineyardService::Instance().Number("Vintager"), hired + 1) << "nothing to pay with";
    EXPECT_EQ(Workers(), workers + 1);
}

TEST_F(CheatPanelTest, RepeatedGrantsStopAtTheLimits) {
    Screen_CheatView& panel = OpenPanel();
    Tap(ToggleAt(panel));
    for (int i = 0; i < 3; ++i)
        Press("Coins");
    EXPECT_EQ(CoinManager::Instance().TotalCoin(), std::numeric_limits<double>::max());
    for (int i = 0; i < 3; ++i)
        Press("Preset");
    RunFor(0.2f);
    EXPECT_EQ(CoinManager::Instance().TotalCoin(), std::numeric_limits<double>::max());
    for (auto* key : {&UserData::Gem, &UserData::Star, &UserData::Gold})
        EXPECT_EQ(key->Value(), std::numeric_limits<int64_t>::max());
    for (const char* crusher : {"CrusherMachine_1", "CrusherMachine_2", "CrusherMachine_3"})
        EXPECT_TRUE(MachineService::Instance().IsOwned(crusher)) << crusher;
    EXPECT_GE(NPCOfVineyardService::Instance().Number("Vintager"), 4);
}

TEST_F(CheatPanelTest, ATreeStepWithoutAPriceGrantsNoStars) {
    Screen_CheatView& panel = OpenPanel();
    Tap(ToggleAt(panel));
    // The first tree is the player's from the start: unlocking it has no price.
    UserData::Star.Set(0);
    Press("Tree");
    RunFor(0.1f);
    CheatManager::AddAndEquipTree("Vineyard_1", "Tree_Sunberry");
    EXPECT_EQ(UserData::Star.Value(), 0);
}
