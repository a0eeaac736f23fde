// The manager screen under the top bar with cards of every rarity locked, ready to hire, hired and at the top level, on
// each tab, Rosa's card lifted over the tutorial's dimming, and the drivers on the structure screen; at the design
// size, at 4:3 and at the widest screen, with no label clipped. With SUNPRESS_SHOT_DIR set, the pictures are saved
// there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../economy/EconomyScreenFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/EventManager.h"
#include "game/model/TutorialData.h"
#include "game/model/UnlockManagerData.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/managers/Screen_ManagerInfoView.h"

#include <string>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct ManagerShotsTest : EconomyScreenFixture {
    ManagerShotsTest() {
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        // Ready to hire: the press stands, and enough barrels have been packed for Dottie and Felix.
        SetCoins(600);
        MachineService::Instance().Build("CrusherMachine_1");
        SetCoins(0);
        UserData::UnlockManagerData.Value()->ProductPackageCount = 1000;
        UserData::UnlockManagerData.Raise();
        NPCManagerService::Instance().Collect("Mng_Crusher_1", 1);
        Own("Mng_SortNClean_1", 3, 2); // rare
        Own("Mng_Crusher_2", 5, 4);    // epic
        Own("Mng_Crusher_3", 10, 6);   // legendary, at the top level
        Own("Mng_Wagon", 2, 1);
        Own("Mng_Storage", 1, 0);
        Own("Mng_Sales_Magnet", 2, 1);
        NPCManagerService::Instance().ActiveAutomation("Mng_Wagon", true);
        UserData::Star.Set(40);
    }
    static void Own(const std::string& id, int level, int parts) {
        auto& data = *UserData::NPCManagerData.Value();
        data.OwnerPart.insert_or_assign(id, parts);
        data.Owner.insert_or_assign(id, level);
        data.InsertOrUpdateNpcManager(id, level, parts);
        UserData::NPCManagerData.Raise();
    }
    Screen_ManagerInfoView& Open() {
        Screen_ManagerInfoView::Show(ShowType::Change, ViewLayerType::Main);
        RunFor(0.5f);
        return *Screen_ManagerInfoView::Find(ViewLayerType::Main);
    }
    void SelectTab(const std::string& tab) {
        Quillon::UI::EventManager::Instance().PostEvent(nullptr, UIEventType::ButtonClicked, "Select_ManagersTab",
                                                        {tab});
        RunFor(0.2f);
    }
};
} // namespace

TEST_F(ManagerShotsTest, TheProductionLine) {
    REQUIRE_GL();
    Open();
    ShootAtEverySize("managers-production", 0.1f);
}

TEST_F(ManagerShotsTest, TheProductionLineScrolledToTheDrivers) {
    REQUIRE_GL();
    Screen_ManagerInfoView& view = Open();
    view.GetNode().Find("Card/ProductionTab")->GetComponent<ScrollRect>()->SetNormalizedPosition(1, 0);
    ShootAtEverySize("managers-drivers", 0.1f);
}

TEST_F(ManagerShotsTest, TheSalesSide) {
    REQUIRE_GL();
    Open();
    SelectTab("Sales");
    ShootAtEverySize("managers-sales", 0.1f);
}

TEST_F(ManagerShotsTest, TheVineCards) {
    REQUIRE_GL();
    Open();
    SelectTab("TreeList");
    ShootAtEverySize("managers-vines", 0.1f);
}

TEST_F(ManagerShotsTest, RosasCardOverTheTutorialsDimming) {
    REQUIRE_GL();
    auto& data = *UserData::NPCManagerData.Value();
    data.Owner.erase("Mng_SortNClean_1");
    data.OwnerPart.insert_or_assign("Mng_SortNClean_1", 1);
    UserData::NPCManagerData.Raise();
    UserData::TutorialData.Value()->CurrentStep = TutorialStep::Manager3;
    UserData::TutorialData.Raise();
    Open();
    Node& dim = scene.CreateNode("Dimming");
    dim.AddComponent<Canvas>().SortOrder = 500;
    dim.AddComponent<RectTransform>().Stretch();
    dim.AddComponent<UIImage>().Color = glm::vec4(0.1f, 0.06f, 0.04f, 0.7f);
    ShootAtEverySize("managers-tutorial", 0.1f);
}

TEST_F(ManagerShotsTest, TheDriversOnTheStructureScreen) {
    REQUIRE_GL();
    Screen_StructureView::Open(Screen_StructureTab::Vehicle);
    RunFor(0.5f);
    ShootAtEverySize("managers-structure-drivers", 0.1f);
    Screen_StructureView::Open(Screen_StructureTab::Vehicle, "WheelBarrow_4");
    RunFor(0.5f);
    ShootAtEverySize("managers-structure-rows", 0.1f);
}
