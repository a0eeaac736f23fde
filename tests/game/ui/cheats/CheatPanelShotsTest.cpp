// The cheat panel drawn over a stand-in world and the top bar, closed and open, at the design size, at 4:3 and at the
// widest screen, with no label clipped. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "game/model/UserData.h"
#include "game/platform/PlatformSettings.h"
#include "game/services/production/CoinManager.h"
#include "game/ui/cheats/Screen_CheatView.h"
#include "game/ui/main/TopbarView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct CheatPanelShotsTest : ScreenFixture {
    CheatPanelShotsTest() {
        AddStandInWorld();
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
        PlatformSettingsData settings = PlatformSettings::Instance().Data();
        settings.CheatPanel = true;
        PlatformSettings::Instance().Use(settings);
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        Screen_CheatView::Open();
        RunFor(0.2f);
    }

    Ref<Node> sprites;
};
} // namespace

TEST_F(CheatPanelShotsTest, TheToggleAlone) {
    REQUIRE_GL();
    ShootAtEverySize("cheats-closed");
}

TEST_F(CheatPanelShotsTest, TheCardOfCheats) {
    REQUIRE_GL();
    Screen_CheatView::Instance()->OnClickCheat();
    ShootAtEverySize("cheats-open", 0.3f);
}
