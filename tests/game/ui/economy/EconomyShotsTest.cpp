// The structure and vineyard screens under the top bar, at the design size, at 4:3 and at the widest screen, with no
// label clipped and no button out of reach. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "EconomyScreenFixture.h"

#include "engine/render/Renderer.h"
#include "game/model/UserData.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/economy/Screen_VineYardInfoView.h"
#include "game/ui/main/TopbarView.h"

#include <cstdlib>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Puts the economy screens into chosen states and draws each one for the pictures. The base
// fixture's constructor runs first, so the map and the coins are ready when the top bar is shown.
// Each test then sets up what is owned, sets the coins, opens a tab, lets half a second pass and
// shoots. The coins come last before opening, because buying or hiring may change them.
struct EconomyShotsTest : EconomyScreenFixture {
    EconomyShotsTest() { TopbarView::Show(ShowType::Push, ViewLayerType::Top); }
};
} // namespace

TEST_F(EconomyShotsTest, TheMachineList) {
    REQUIRE_GL();
    SetCoins(1800);
    Screen_StructureView::Open(Screen_StructureTab::Machine);
    RunFor(0.5f);
    ShootAtEverySize("structure-machines", 0.1f);
}

TEST_F(EconomyShotsTest, TheVehicleTab) {
    REQUIRE_GL();
    VehicleService::Instance().Collect("WheelBarrow_Seaport");
    SetCoins(250);
    Screen_StructureView::Open(Screen_StructureTab::Vehicle);
    RunFor(0.5f);
    ShootAtEverySize("structure-vehicles", 0.1f);
}

TEST_F(EconomyShotsTest, TheWorkers) {
    REQUIRE_GL();
    NPCOfVineyardService::Instance().Collect("Vintager");
    NPCOfVineyardService::Instance().Collect("Vinedresser");
    // Coins for the hire; the balance in the picture is the one set after it.
    SetCoins(40);
    NPCOfVineyardService::Instance().Hire("Vintager");
    // SetCoins spends what is left before adding, so the bar shows 95 whatever the hire took.
    SetCoins(95);
    Screen_VineYardInfoView::Open(Screen_VineYardInfoTab::NPC);
    RunFor(0.5f);
    ShootAtEverySize("vineyard-workers", 0.1f);
}

TEST_F(EconomyShotsTest, ThePlots) {
    REQUIRE_GL();
    SetCoins(2500);
    VineyardService::Instance().BuyVineyard("Vineyard_2");
    // Replaces the remainder of the 2500 in the same way, so the plots are drawn against exactly
    // 3000 coins.
    SetCoins(3000);
    Screen_VineYardInfoView::Open(Screen_VineYardInfoTab::Forest);
    RunFor(0.5f);
    ShootAtEverySize("vineyard-plots", 0.1f);
}

TEST_F(EconomyShotsTest, TheLastVehicleGroups) {
    REQUIRE_GL();
    VehicleService::Instance().Collect("WheelBarrow_Seaport");
    SetCoins(80000);
    // The vehicle id goes in with the tab here, unlike in TheVehicleTab.
    Screen_StructureView::Open(Screen_StructureTab::Vehicle, "WheelBarrow_5");
    RunFor(0.5f);
    ShootAtEverySize("structure-vehicles-end", 0.1f);
}
