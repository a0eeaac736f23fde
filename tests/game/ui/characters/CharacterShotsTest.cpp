// The feature characters and the villagers over the first valley: the investor outside the office with his car, the
// special-delivery van at the gate, and the strollers about the village. With SUNPRESS_SHOT_DIR set, the pictures are
// saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../markers/MarkerFixture.h"

#include "engine/render/Renderer.h"
#include "game/world/characters/DecorNpc.h"
#include "game/world/characters/FeatureNpc.h"
#include "game/world/map/Map.h"

#include <cstdlib>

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
