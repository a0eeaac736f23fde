// The factory screen under the top bar with real maps: a new player's first valley with the next one to unlock, and a
// player on the second map looking at the hidden one. With SUNPRESS_SHOT_DIR set, the pictures are saved there.
#include "../../../engine/render/GlTestContext.h"
#include "FactoryScreenFixture.h"

#include "game/ui/main/TopbarView.h"

namespace {
struct FactoryShotsTest : FactoryScreenFixture {
    FactoryShotsTest() { TopbarView::Show(ShowType::Push, ViewLayerType::Top); }
};
} // namespace

TEST_F(FactoryShotsTest, TheNextValley) {
    REQUIRE_GL();
    StandOn("Map_1", 180000, 26);
    Open();
    ShootAtEverySize("factory-next", 0.3f);
}

TEST_F(FactoryShotsTest, TheFirstValleyAndAllItBrings) {
    REQUIRE_GL();
    StandOn("Map_1", 1200, 30);
    Screen_FactoryInfoView* screen = Open();
    screen->_snapScroll->SetPage(0, false);
    ShootAtEverySize("factory-first", 0.3f);
}

TEST_F(FactoryShotsTest, TheHiddenValley) {
    REQUIRE_GL();
    StandOn("Map_2", 45000000, 200);
    Screen_FactoryInfoView* screen = Open();
    screen->_snapScroll->SetPage(3, false);
    ShootAtEverySize("factory-hidden", 0.3f);
}

TEST_F(FactoryShotsTest, TheValleysLeftBehind) {
    REQUIRE_GL();
    StandOn("Map_3", 900000, 40);
    Screen_FactoryInfoView* screen = Open();
    screen->_snapScroll->SetPage(0, false);
    ShootAtEverySize("factory-past", 0.3f);
}
