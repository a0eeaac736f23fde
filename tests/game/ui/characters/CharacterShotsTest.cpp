// The feature characters and the villagers over the first valley: the investor outside the office with his car, the
// special-delivery van at the gate, and the strollers about the village; and the seaport of the second valley. With
// SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../markers/MarkerFixture.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "game/services/seaport/SeaportService.h"
#include "game/world/characters/DecorNpc.h"
#include "game/world/characters/FeatureNpc.h"
#include "game/world/map/Map.h"
#include "game/world/seaport/Seaport.h"
#include "game/world/seaport/SeaportSailboat.h"

#include <cstdlib>
#include <memory>

using namespace Quillon;

namespace {
struct CharacterShotsTest : MarkerFixture {
    void Shoot(const std::string& name) {
        const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
        Frame();
        DrawList2D list;
        ::UISystem::Draw(list, scene);
        Renderer::Render(scene, list, 1280, 800);
        Image image = Renderer::ReadPixels();
        ASSERT_EQ(image.width, 1280);
        if (dir) image.SavePng(std::string(dir) + "/" + name + "-1280.png");
    }
    void LookAt(const glm::vec3& point, float size) {
        rig->SetLocalPosition(point);
        camera->Size = size;
    }
};
} // namespace

TEST_F(CharacterShotsTest, TheInvestorHisCarTheVanAndTheVillagers) {
    REQUIRE_GL();
    Coins(100);
    Ref<Node> valley = Instantiate("Prefabs/Maps/Map_1");
    ASSERT_TRUE(valley);
    Map* map = valley->GetComponent<Map>();
    ASSERT_TRUE(map);
    RunFor(0.5f);

    map->HandleVipInvestor(true, {});
    map->HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState::Appear);
    FeatureNpc* investor = map->FindFeatureNpc("VipInvestor");
    FeatureNpc* wagon = map->FindFeatureNpc("VipWagon");
    FeatureNpc* van = map->FindFeatureNpc("SpecialDeliveryTruck");
    ASSERT_TRUE(investor && wagon && van);
    RunFor(1);
    LookAt(map->GetPoints(65)->Position(), 9);
    Shoot("feature-investor");
    LookAt(map->GetPoints(59)->Position(), 9);
    Shoot("feature-van");

    // The van drives off and back in; the strollers have had time to wander.
    van->Gone({});
    RunFor(8);
    van->Appear(true, {});
    RunFor(4.5f);
    LookAt(map->GetPoints(59)->Position() + glm::vec3(8, 0, 0), 12);
    Shoot("feature-van-arriving");
    RunFor(8);
    LookAt((map->GetPoints(68)->Position() + map->GetPoints(69)->Position()) * 0.5f, 14);
    Shoot("villagers");
    EXPECT_EQ(van->CurrentState(), FeatureNpc::State::Appear);
    EXPECT_LT(glm::distance(van->GetNode().Position(), map->GetPoints(59)->Position()), 0.1f);
}

// The seaport on the second valley, phase by phase: the old site, the foundations going in with their builders, the
// crane and shed going up, and the finished harbour loading a port order, the wagon at the crane and the boat at the
// quay.
TEST_F(CharacterShotsTest, EveryPhaseOfTheHarbourThenTheBoatLoadingAtTheQuay) {
    REQUIRE_GL();
    UserData::MapId.Set("Map_2");
    for (const auto& row : ConfigMap::Instance().dataArray()) {
        if (row.Index > 2) continue;
        UserMapData economy;
        economy.MapId = row.Index;
        economy.TotalCoin = 1000;
        UserData::MapData.Value()->Owner.insert_or_assign(row.ID, economy);
    }
    CoinManager::Instance().Init();
    SeaportData& data = *UserData::SeaportData.Value();
    Ref<Node> valley = Instantiate("Prefabs/Maps/Map_2");
    ASSERT_TRUE(valley);
    Map* map = valley->GetComponent<Map>();
    ASSERT_TRUE(map);
    RunFor(0.5f);
    auto* seaport = map->Seaport();
    ASSERT_TRUE(seaport);
    const glm::vec3 quay = seaport->GetNode().Position();
    SeaportService& service = SeaportService::Instance();
    LookAt(quay, 14);
    Shoot("seaport-locked");

    data.UnlockToPhaseId = 1;
    data.NextCurrentPhaseToUnlock = 1;
    UserData::SeaportData.Raise();
    service.IsUnlock.Set(true);
    RunFor(0.5f);
    Shoot("seaport-phase1-ready");
    data.TriggerBuildTime = Time::NowLocalTicks();
    UserData::SeaportData.Raise();
    service.CooldownBuildTime.Set(200);
    service.BuildSeaportCommand.Execute();
    RunFor(3);
    Shoot("seaport-phase1-building");

    service.CooldownBuildTime.Set(0);
    data.TriggerBuildTime = 0;
    data.CurrentPhaseToUnlock = 1;
    data.UnlockToPhaseId = 2;
    UserData::SeaportData.Raise();
    RunFor(0.5f);
    Shoot("seaport-phase2-site");
    data.NextCurrentPhaseToUnlock = 2;
    data.TriggerBuildTime = Time::NowLocalTicks();
    service.CooldownBuildTime.Set(200);
    UserData::SeaportData.Raise();
    RunFor(3);
    Shoot("seaport-phase2-building");

    data.TriggerBuildTime = 0;
    data.CurrentPhaseToUnlock = 2;
    data.BuildSeaportComplete = true;
    auto order = std::make_shared<PortOrder>();
    order->TriggerChooseTime = Time::NowLocalTicks();
    data.Orders = {order};
    data.OrderIndex = 0;
    service.CooldownBuildTime.Set(900);
    UserData::SeaportData.Raise();
    service.BuildSeaportFinishCommand.Execute();
    ASSERT_TRUE(seaport->Boat());
    RunFor(6);
    LookAt(quay + glm::vec3(10, 0, -20), 30);
    Shoot("seaport-boat-arriving");
    RunFor(10);
    LookAt(quay, 14);
    Shoot("seaport-port");
    Node* load = seaport->Crane()->GetNode().Find("Slew/Hook/Load");
    for (int i = 0; i < 200 && !load->ActiveSelf(); ++i)
        RunFor(0.05f);
    LookAt(quay + glm::vec3(-1, 0, -4), 8);
    Shoot("seaport-crane-take");
    RunFor(2.6f);
    Shoot("seaport-crane-drop");
    EXPECT_EQ(seaport->Boat()->State(), SeaportSailboat::SailboatState::Idle);
}
