// The chest screen over a stand-in world under the top bar, with what a golden chest holds: mid-opening, with its
// first card, and at the summary. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../ScreenFixture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "game/model/UserData.h"
#include "game/services/rewards/ChestService.h"
#include "game/ui/chest/Screen_OpenChestView.h"
#include "game/ui/main/TopbarView.h"

namespace {
struct ChestShotsTest : ScreenFixture {
    ChestShotsTest() {
        Quillon::UserData::SetDefaultConfig();
        sprites = Instantiate("Prefabs/GameSprite");
        AddStandInWorld();
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        Frame();
        ChestService::Instance().AddChest("Premium", 1);
        contents = ChestService::Instance().OpenChest("Premium").value_or(std::vector<RewardResultData>{});
    }
    Ref<Node> sprites;
    std::vector<RewardResultData> contents;
};
} // namespace

TEST_F(ChestShotsTest, TheChestOpening) {
    REQUIRE_GL();
    ASSERT_FALSE(contents.empty());
    Screen_OpenChestView::Open(contents);
    RunFor(0.5f);
    ShootAtEverySize("chest-opening", 0.05f);
}

TEST_F(ChestShotsTest, TheFirstCard) {
    REQUIRE_GL();
    Screen_OpenChestView::Open(contents);
    RunFor(1.5f);
    ShootAtEverySize("chest-card", 0.05f);
}

TEST_F(ChestShotsTest, TheSummary) {
    REQUIRE_GL();
    Screen_OpenChestView* view = Screen_OpenChestView::Open(contents);
    RunFor(0.3f);
    view->SkipPreview();
    RunFor(0.5f);
    ShootAtEverySize("chest-summary", 0.1f);
}
