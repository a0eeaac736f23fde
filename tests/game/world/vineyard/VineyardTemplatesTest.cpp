// The game's own vineyard and worker templates, as the tables name them: each loads cleanly and carries every part
// the code reaches for.
#include "../core/GameTemplatesSupport.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/data/ConfigNPC.h"
#include "game/world/components/ChildAnimEventListener.h"
#include "game/world/vineyard/Vineyard.h"
#include "game/world/workers/Vinedresser.h"
#include "game/world/workers/Vintager.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Loads the real prefabs by the paths in the config tables and checks them in two stages: what the
// template holds as loaded, then what Init makes of it. The plot tests walk over SubStores, whose
// order gives each cell its index, and measure the workers' routes against the positions of the
// vines. The worker tests reach through _modelHolder to the model, its tools and its animator.
// Init gets a null map throughout, so no test here needs a world around the prefab.
class VineyardTemplatesTest : public GameTemplatesTest {
protected:
    static std::string PathOf(const std::string& workerId) {
        return Quillon::ConfigNPC::Instance().Index().at(workerId).PrefabPath;
    }
    // A state counts as present when FindState gives an index of 0 or more. The ASSERT leaves only
    // this helper, so a caller goes on after a missing asset.
    static void ExpectStates(const Animator& animator, const std::set<std::string>& states) {
        ASSERT_NE(animator.Asset(), nullptr);
        for (const std::string& state : states)
            EXPECT_GE(animator.Asset()->FindState(state), 0) << "missing " << state;
    }
};
} // namespace

// 42 cells six a row, each with its three stand points; the first plot's cells 2 and 18 are the tutorial's.
TEST_F(VineyardTemplatesTest, EveryKindsPlotHasItsLooksLockAndFortyTwoCellsInRows) {
    const auto& kinds = Quillon::ConfigKindOfVineyard::Instance().dataArray();
    ASSERT_FALSE(kinds.empty());
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.VineyardPrefabPath);
        Ref<Node> node = Load(kind.VineyardPrefabPath);
        auto* vineyard = node ? node->GetComponent<Vineyard>() : nullptr;
        ASSERT_NE(vineyard, nullptr);
        EXPECT_TRUE(vineyard->Model);
        ASSERT_FALSE(vineyard->Locks.empty());
        EXPECT_TRUE(vineyard->Locks.front());
        EXPECT_NE(node->GetComponent<Collider>(), nullptr) << "the plot takes taps";
        ASSERT_EQ(vineyard->SubStores.size(), 42u);
        for (size_t i = 0; i < vineyard->SubStores.size(); ++i) {
            auto* cell = dynamic_cast<VineyardSub*>(vineyard->SubStores[i].Get());
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(cell->_originalProductType, ProductType::Product_0);
            ASSERT_EQ(cell->TargetPoints.size(), 3u);
            for (const auto& point : cell->TargetPoints)
                EXPECT_TRUE(point) << i;
            EXPECT_EQ(cell->GetNode().GetComponentInChildren<Collider>(true), nullptr) << "taps go to the plot";
            // The first cell of a row has no left neighbour: cell 6 would be measured against cell
            // 5, at the far end of the row before.
            if (i % 6 == 0) continue;
            const glm::vec3 left = vineyard->SubStores[i - 1]->GetNode().LocalPosition();
            const glm::vec3 here = cell->GetNode().LocalPosition();
            EXPECT_GT(here.x, left.x) << i;
            EXPECT_EQ(here.z, left.z) << "cell " << i << " shares its row";
        }

        // The first vineyard's row serves for every kind, since only the kind's prefab is under
        // test. The final false makes the plot one the player does not own, so the lock shows and
        // the model stays hidden.
        Quillon::ConfigVineyardData row = Quillon::ConfigVineyard::Instance().dataArray().front();
        vineyard->Init({static_cast<Map*>(nullptr), row, kind, false});
        EXPECT_FALSE(vineyard->Model->ActiveSelf());
        EXPECT_TRUE(vineyard->Locks.at(static_cast<size_t>(row.LockIndex))->ActiveSelf());
        EXPECT_TRUE(vineyard->Cell(18) && vineyard->Cell(2));
        // Even a locked plot has its vines, already ripe.
        EXPECT_TRUE(vineyard->Cell(18)->Vine() && vineyard->Cell(18)->Vine()->IsFinished());
        // Removes this plot at once, before the next kind's is loaded into the same scene.
        scene->DestroyImmediate(node.Get());
    }
}

namespace {
// Distance on the ground, heights ignored, from a point to the nearest spot of the stretch a to b.
// For the point (1, 0, 2) and a stretch from (0, 0, 0) to (4, 0, 0), t is 4 / 16 = 0.25, the
// nearest spot is (1, 0, 0) and the result 2.
float DistanceToSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b) {
    point.y = a.y = b.y = 0;
    const glm::vec3 ab = b - a;
    const float length = glm::dot(ab, ab);
    // The dot product above is the squared length, which is what this division needs. The clamp
    // keeps the spot between the ends, and a stretch of no length falls back to a instead of
    // dividing by zero.
    const float t = length > 0 ? glm::clamp(glm::dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (a + t * ab));
}
} // namespace

// Walking in from outside, or over from any other cell, a worker passes no vine but the one it works on.
TEST_F(VineyardTemplatesTest, TheWayToEveryCellGoesRoundTheVines) {
    const auto& kind = Quillon::ConfigKindOfVineyard::Instance().dataArray().front();
    Ref<Node> node = Load(kind.VineyardPrefabPath);
    auto* vineyard = node->GetComponent<Vineyard>();
    std::vector<VineyardSub*> cells;
    for (const auto& sub : vineyard->SubStores)
        cells.push_back(dynamic_cast<VineyardSub*>(sub.Get()));
    vineyard->Init({static_cast<Map*>(nullptr), Quillon::ConfigVineyard::Instance().dataArray().front(), kind, true});
    const float clearance = 0.7f;

    for (VineyardSub* to : cells) {
        ASSERT_EQ(to->Approach.size(), 2u);
        // Null stands for a worker coming from outside. The others are the first cell, the right
        // end of the third row (17 = 2 x 6 + 5) and the last cell.
        for (VineyardSub* from : {static_cast<VineyardSub*>(nullptr), cells[0], cells[17], cells[41]}) {
            for (size_t stand : {0u, 1u}) {
                Waypoints route = to->RouteTo(to->TargetPoints[stand], from);
                // From outside, the walk is measured from the first waypoint on, so its first
                // stretch is a single point. From a cell it starts at the same-numbered stand
                // point there.
                glm::vec3 at = from ? from->TargetPoints[stand]->Position() : route.front()->Position();
                for (const Ref<Node>& waypoint : route) {
                    ASSERT_TRUE(waypoint);
                    const glm::vec3 next = waypoint->Position();
                    for (VineyardSub* vine : cells) {
                        // The stand points lie close to their own vines, so the cells at both ends
                        // of the walk are left out. When both are the same cell, one vine is
                        // skipped.
                        if (vine == to || vine == from) continue;
                        ASSERT_GE(DistanceToSegment(vine->GetNode().Position(), at, next), clearance)
                            << "to cell " << to->GetIndex() << " from " << (from ? from->GetIndex() : -1)
                            << " past cell " << vine->GetIndex();
                    }
                    at = next;
                }
            }
        }
    }
}

TEST_F(VineyardTemplatesTest, ThePlanterCarriesItsToolsHandListenerAndClips) {
    Ref<Node> node = Load(PathOf("Vinedresser"));
    auto* planter = node ? node->GetComponent<Vinedresser>() : nullptr;
    ASSERT_NE(planter, nullptr);
    ASSERT_TRUE(planter->_modelHolder);
    auto* model = planter->_modelHolder->GetComponentInChildren<VineyardModel>(true);
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->Hand(), nullptr);
    using Tool = VineyardModel::Tool;
    for (Tool tool : {Tool::Spade, Tool::Hammer, Tool::Shears, Tool::WateringCan})
        EXPECT_NE(model->GetTool(tool), nullptr) << static_cast<int>(tool);
    EXPECT_NE(model->GetTool(Tool::Shears)->GetComponentInChildren<Animator>(true), nullptr);
    auto* animator = planter->_modelHolder->GetComponentInChildren<Animator>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // The listener is looked for only after Init, while the model, tools and Idle state above must
    // already be there in the loaded prefab.
    planter->Init({static_cast<Map*>(nullptr), std::string("Vinedresser")});
    EXPECT_NE(animator->GetNode().GetComponent<ChildAnimEventListener>(), nullptr) << "the clip events reach it";
    ExpectStates(*animator, {"Idle", "Move", "Dig", "Nail", "Grow", "Prune", "Fertilize", "Watering"});

    model->EquipTool(Tool::Hammer);
    EXPECT_TRUE(model->GetTool(Tool::Hammer)->ActiveSelf());
    EXPECT_FALSE(model->GetTool(Tool::Spade)->ActiveSelf());
    // Tool::None puts the hammer away and brings out nothing in its place.
    model->EquipTool(Tool::None);
    EXPECT_FALSE(model->GetTool(Tool::Hammer)->ActiveSelf());
}

// Init is never called here, so the sound, the hidden shears and the clips must all come from the
// prefab itself.
TEST_F(VineyardTemplatesTest, TheHarvesterCarriesItsShearsSoundAndClips) {
    Ref<Node> node = Load(PathOf("Vintager"));
    auto* picker = node ? node->GetComponent<Vintager>() : nullptr;
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->_modelHolder);
    EXPECT_TRUE(picker->Cutting_SFX);
    auto* model = picker->_modelHolder->GetComponentInChildren<VineyardModel>(true);
    ASSERT_NE(model, nullptr);
    Node* shears = model->GetTool(VineyardModel::Tool::Shears);
    ASSERT_NE(shears, nullptr);
    EXPECT_FALSE(shears->ActiveSelf());
    EXPECT_NE(shears->GetComponentInChildren<Animator>(true), nullptr);
    auto* animator = picker->_modelHolder->GetComponentInChildren<Animator>(true);
    ASSERT_NE(animator, nullptr);
    ExpectStates(*animator, {"Idle", "Move", "Take"});
}
