// The top bar, the settings and the reward overlay drawn over a stand-in world at the design size, at 4:3 and at the
// widest screen, with no label clipped. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../ScreenFixture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/model/UserData.h"
#include "game/platform/local/LocalAdNetwork.h"
#include "game/services/production/CoinManager.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/ui/main/Screen_SettingView.h"
#include "game/ui/main/TopbarView.h"

#include <cstdlib>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// The constructor fills the save with defaults first and then sets the map and player on top of
// them, because defaults written later could replace both. The coin manager starts once the map is
// known, and each test opens its views only after all of this.
struct TopBarShotsTest : ScreenFixture {
    TopBarShotsTest() {
        AddStandInWorld();
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        UserData::UserId.Set(std::string("5d0c1f9e-2b7a-4c3e-9f41-0a6b8e2d7c55"));
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
    }

    Ref<Node> sprites;
};
} // namespace

TEST_F(TopBarShotsTest, TheBarWithLargeAmounts) {
    REQUIRE_GL();
    // Fifteen digits stay below 2^53, about 9.007e15, so the double still holds this amount
    // exactly.
    CoinManager::Instance().AddIncome(123456789012345.0, false);
    UserData::Star.Set(98765);
    UserData::Gem.Set(1234567);
    UserData::Gold.Set(999);
    // This edits the stored map in place and raises nothing, so it has to come before Show for the
    // bar to read it while opening.
    UserData::NPCManagerData.Value()->Owner.insert_or_assign("Mng_Crusher_1", 1);
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    RunFor(0.3f);
    ShootAtEverySize("topbar");
}

TEST_F(TopBarShotsTest, TheSettingsOverTheBar) {
    REQUIRE_GL();
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    UserData::SFX.Set(0);
    LocalAdNetwork::Instance().SetConsentGeography(ConsentGeography::Gdpr);
    Screen_SettingView::Show(ShowType::Push, ViewLayerType::Topmost);
    RunFor(0.5f);
    ShootAtEverySize("settings");
}

TEST_F(TopBarShotsTest, RewardsFlyingIn) {
    REQUIRE_GL();
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    FX_ViewController::Instance().InitUI();
    RunFor(0.3f);
    // The result is dereferenced at once, so InitUI above must already have put the view on the
    // UI_FX layer.
    FX_ViewView& fx = *FX_ViewView::Find(ViewLayerType::UI_FX);
    RewardResultData card;
    card.RewardType = RewardType::ManagerCard;
    card.ID = "Mng_Crusher_1";
    card.Value = 3;
    fx.PlayFX_Reward(RewardType::ManagerCard, glm::vec2(900, 520), "", 0, {card});
    fx.PlayFX_Reward(RewardType::Coin, glm::vec2(420, 560), "", 0, {});
    fx.PlayFX_Reward(RewardType::Chest, glm::vec2(200, 380), "Premium", 1, {});
    fx.PlayFX_IAP("Insufficient Gem!!!");
    // No time runs between the four calls above, so every effect has had the same 0.35 s when the
    // shooting starts.
    RunFor(0.35f);
    ShootAtEverySize("flyin");
}
