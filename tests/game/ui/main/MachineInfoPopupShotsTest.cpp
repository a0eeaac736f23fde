// The machine and manager popups over a stand-in world, at the design size, at 4:3 and at the widest screen, with no
// label clipped. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../ScreenFixture.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"
#include "game/ui/main/Popup_MachineInfoView.h"

#include <cstdlib>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct PopupShotsTest : ScreenFixture {
    PopupShotsTest() {
        // The sink comes first so that warnings from the rest of the setup are collected too. It
        // copies the line into a string, since a string_view does not own its text.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
        AddStandInWorld();
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        Quillon::UserMapData map;
        // The save needs an entry for the same map that MapId names; insert_or_assign replaces one
        // that the default configuration may have put there.
        map.MapId = 1;
        UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
    }
    // The sink holds a pointer to this fixture, so it is removed before the list it writes to is
    // destroyed.
    ~PopupShotsTest() override { Log::SetSink({}); }

    // The list is not cleared between calls, so a warning from the setup or from an earlier
    // picture fails this one as well. The first entry is read only when the check fails, which
    // means the list has one.
    void Shoot(const std::string& name) {
        ShootAtEverySize(name);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }

    // Keeps a reference to the sprite object for as long as the fixture lives.
    Ref<Node> sprites;
    std::vector<std::string> problems;
};
} // namespace

TEST_F(PopupShotsTest, AMachineAtWork) {
    REQUIRE_GL();
    // The coins come before Build, which has a price to pay; 2500 covers the crusher's 600.
    CoinManager::Instance().AddIncome(2500, false);
    MachineService::Instance().Collect("SortAndCleanMachine_1");
    MachineService::Instance().Build("CrusherMachine_1");
    NPCManagerService::Instance().Collect("Mng_Crusher_1", 1);
    // Collecting gives the manager and unlocking is a second step, made before the popup opens so
    // that the picture shows the crusher with its manager unlocked.
    NPCManagerService::Instance().Unlock("Mng_Crusher_1");
    Popup_MachineInfoView::Open("CrusherMachine_1");
    RunFor(0.5f);
    Shoot("machine");
}

TEST_F(PopupShotsTest, AMachineToBuild) {
    REQUIRE_GL();
    MachineService::Instance().Collect("SortAndCleanMachine_1");
    // The crusher is never built here, so the popup opens on a machine that is still to be bought,
    // with no coins added.
    Popup_MachineInfoView::Open("CrusherMachine_1");
    RunFor(0.5f);
    Shoot("machine-build");
}

TEST_F(PopupShotsTest, AManagerCard) {
    REQUIRE_GL();
    UserData::Star.Set(40);
    NPCManagerService::Instance().Collect("Mng_Crusher_1", 3);
    NPCManagerService::Instance().Unlock("Mng_Crusher_1");
    NpcManagerInfoPopupView::Open({NPCManagerService::Instance().GetInfo("Mng_Crusher_1"),
                                   NPCManagerService::Instance().GetInfo("Mng_Crusher_2")},
                                  0);
    RunFor(0.5f);
    Shoot("manager");
}

TEST_F(PopupShotsTest, AStorageManagerCard) {
    REQUIRE_GL();
    // The last argument is 1, the position of the storage manager in the list of two; the test
    // above passes 0 for the first.
    NpcManagerInfoPopupView::Open(
        {NPCManagerService::Instance().GetInfo("Mng_Wagon"), NPCManagerService::Instance().GetInfo("Mng_Storage")}, 1);
    RunFor(0.5f);
    Shoot("manager-storage");
}

TEST_F(PopupShotsTest, AMachineAtItsMilestoneWithAHint) {
    REQUIRE_GL();
    CoinManager::Instance().AddIncome(1e7, false);
    MachineService::Instance().Collect("SortAndCleanMachine_1");
    MachineService::Instance().Build("CrusherMachine_1");
    // The level data is written straight into the save, after Build has made the machine owned and
    // before the popup reads it.
    UserData::MachineData.Value()->CheatLevel("CrusherMachine_1", 24, 9);
    Popup_MachineInfoView::Open("CrusherMachine_1");
    RunFor(0.5f);
    Popup_MachineInfoView& view = *Popup_MachineInfoView::Find(ViewLayerType::Main);
    // Presses the third machine in the popup's line directly, without a touch on the screen, and
    // the 0.3 s after it let the hint appear before the picture is taken.
    view._machinesInLine[2]->_button->Press();
    RunFor(0.3f);
    Shoot("machine-milestone");
}
