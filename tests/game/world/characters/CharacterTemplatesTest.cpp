// The game's own character templates, as the tables and the maps name them: each loads cleanly and carries what its
// code reads.
#include "../../ui/RealAssetsFixture.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigVehicle.h"
#include "game/world/characters/DecorNpc.h"
#include "game/world/characters/FeatureNpc.h"
#include "game/world/characters/NPCManager.h"
#include "game/world/characters/NPCManagerController.h"
#include "game/world/characters/NPCManagerDriver.h"
#include "game/world/components/WalkPath.h"
#include "game/world/stores/ConfiguredStore.h"

#include <initializer_list>
#include <string>

namespace {
// The checks run on the shipped tables and templates, so adding a row or editing a prefab can fail
// them without any change of code.
struct CharacterTemplatesTest : RealAssetsFixture {
    // A missing template is recorded as a failure and gives an empty Ref, so callers assert on the
    // result before using it. A template with errors is still instantiated, which lets one run
    // report its other problems too.
    Ref<Node> Load(const std::string& path) {
        auto source = Template::Load(path);
        EXPECT_TRUE(source) << path;
        if (!source) return {};
        for (auto& error : source->Errors())
            ADD_FAILURE() << error;
        return Instantiate(*source);
    }

    // The animator's states and triggers include every name.
    static void HasClips(const Node& model, std::initializer_list<const char*> names) {
        auto* animator = model.GetComponentInChildren<Animator>(true);
        // A googletest ASSERT needs a function returning void and leaves only that function: the
        // helper stops here, and the calling test goes on.
        ASSERT_NE(animator, nullptr) << model.Name();
        const AnimatorController* controller = animator->Asset();
        ASSERT_NE(controller, nullptr) << model.Name();
        // Each name has to exist twice, as a state and as a parameter. Both lookups give an index,
        // so 0 is a valid find and a negative number means missing.
        for (const char* name : names) {
            EXPECT_GE(controller->FindState(name), 0) << model.Name() << " state " << name;
            EXPECT_GE(controller->FindParameter(name), 0) << model.Name() << " trigger " << name;
        }
    }

    // The state leaves for Idle by itself once its clip is done.
    static bool ReturnsToIdle(const AnimatorController& controller, const char* state) {
        const int from = controller.FindState(state);
        const int idle = controller.FindState("Idle");
        for (const AnimatorTransition& transition : controller.transitions)
            if (transition.from == from && transition.to == idle && transition.conditions.empty()) return true;
        return false;
    }

    // Used in both directions: feature characters must have a collider to be tapped, while a
    // card's model must not bring one of its own.
    static bool HasCollider(const Node& node) { return node.GetComponentInChildren<Collider>(true) != nullptr; }
};
} // namespace

TEST_F(CharacterTemplatesTest, EveryManagerCardHasAModelThatIdlesMovesAndPlaysTwoSpecialsOnTheManagerTemplate) {
    // The general manager template and the log truck one have to meet the same demands; the driver
    // component is asked only of the second, below.
    for (const char* path : {NPCManagerController::PrefabPath.c_str(), "Prefabs/MainGame/NPCs/NPC_LogTruckManager"}) {
        SCOPED_TRACE(path);
        Ref<Node> holder = Load(path);
        ASSERT_TRUE(holder);
        auto* manager = holder->GetComponent<NPCManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->_modelHolder);
        EXPECT_TRUE(manager->ClickTarget()) << "a tap target before any model";
    }
    EXPECT_NE(Load("Prefabs/MainGame/NPCs/NPC_LogTruckManager")->GetComponent<NPCManagerDriver>(), nullptr);

    const auto& cards = Quillon::ConfigNPCManager::Instance().dataArray();
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards) {
        SCOPED_TRACE(card.ID);
        Ref<Node> model = Load(card.PrefabPath);
        ASSERT_TRUE(model);
        // HasClips runs first because ReturnsToIdle looks its states up by name and relies on
        // their being there.
        HasClips(*model, {"Idle", "Move", "Special", "Special1"});
        const AnimatorController* controller = model->GetComponentInChildren<Animator>(true)->Asset();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(ReturnsToIdle(*controller, "Special"));
        EXPECT_TRUE(ReturnsToIdle(*controller, "Special1"));
        EXPECT_FALSE(HasCollider(*model)) << "taps go to the manager's own collider";
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(CharacterTemplatesTest, EveryStoreWithManagersHasAStandPointWithAWalkPathForEach) {
    for (const auto& row : Quillon::ConfigStorage::Instance().dataArray()) {
        // Stores without managers need no stand points and are passed over.
        if (row.NpcManagerId.empty()) continue;
        SCOPED_TRACE(row.ID);
        Ref<Node> node = Load(row.PrefabPath);
        ASSERT_TRUE(node);
        auto* store = node->GetComponent<ConfiguredStore>();
        ASSERT_NE(store, nullptr);
        // The counts must match exactly: a row with two manager ids needs two points, and a spare
        // point is as wrong as a missing one.
        ASSERT_EQ(store->_managerPoints.size(), row.NpcManagerId.size());
        for (const Ref<Node>& point : store->_managerPoints) {
            ASSERT_TRUE(point);
            const WalkPath* path = point->GetComponentInChildren<WalkPath>(true);
            ASSERT_NE(path, nullptr);
            // A walk needs two points at the least, a start and somewhere to go.
            EXPECT_GE(path->Points().size(), 2u);
        }
    }
}

TEST_F(CharacterTemplatesTest, TheVillagersFeatureCharactersAndTheirVehiclesCarryTheirPartsAndClips) {
    const auto& npcs = Quillon::ConfigNPC::Instance().Index();
    for (const char* id : {"Stroller_Gardener", "Stroller_Fisher", "Stroller_Painter", "Stroller_Kids"}) {
        SCOPED_TRACE(id);
        Ref<Node> node = Load(npcs.at(id).PrefabPath);
        ASSERT_TRUE(node);
        // Villagers and feature characters differ by component: these carry DecorNpc and a Special
        // clip, while the investor and the vehicles below carry FeatureNpc and a collider.
        EXPECT_NE(node->GetComponent<DecorNpc>(), nullptr);
        HasClips(*node, {"Idle", "Move", "Special"});
    }

    Ref<Node> investor = Load(npcs.at("VipInvestor").PrefabPath);
    ASSERT_TRUE(investor);
    EXPECT_NE(investor->GetComponent<FeatureNpc>(), nullptr);
    EXPECT_TRUE(HasCollider(*investor));
    HasClips(*investor, {"Idle", "Move"});

    // The harbour drives its builders itself.
    Ref<Node> builder = Load(npcs.at("SeaportWorker").PrefabPath);
    ASSERT_TRUE(builder);
    // Having no MainObject is the point of this check, as the builder must not act on its own. Its
    // Make clip takes the place of the villagers' Special.
    EXPECT_EQ(builder->GetComponent<MainObject>(), nullptr);
    HasClips(*builder, {"Idle", "Move", "Make"});

    const auto& vehicles = Quillon::ConfigDecorVehicle::Instance().Index();
    // These come from the vehicle table, not the character table, yet have to carry the same
    // component, collider and clips as the investor.
    for (const char* id : {"VipWagon", "SpecialDeliveryTruck"}) {
        SCOPED_TRACE(id);
        Ref<Node> node = Load(vehicles.at(id).PrefabPath);
        ASSERT_TRUE(node);
        EXPECT_NE(node->GetComponent<FeatureNpc>(), nullptr);
        EXPECT_TRUE(HasCollider(*node));
        HasClips(*node, {"Idle", "Move"});
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Every map shares the valley's points, so the valley is checked once through the first map.
TEST_F(CharacterTemplatesTest, TheMapGivesFeatureCharactersARouteAndVillagersAWalkPath) {
    Ref<Node> map = Load("Prefabs/Maps/Map_1");
    ASSERT_TRUE(map);
    Node* points = map->Find("Points");
    ASSERT_NE(points, nullptr);
    // Points are found by name, so index 12 means a node called "Point_12". An index without a
    // node gives null, which is asserted on before use.
    auto point = [points](int index) { return points->Find("Point_" + std::to_string(index)); };

    const auto& npcs = Quillon::ConfigNPC::Instance().Index();
    const auto& vehicles = Quillon::ConfigDecorVehicle::Instance().Index();
    // A character has a single point index while a vehicle has a list, of which the first entry is
    // the one checked.
    for (int index : {npcs.at("VipInvestor").PointIndex, vehicles.at("VipWagon").PointIndex.at(0),
                      vehicles.at("SpecialDeliveryTruck").PointIndex.at(0)}) {
        SCOPED_TRACE(index);
        Node* feature = point(index);
        ASSERT_NE(feature, nullptr);
        ASSERT_GT(feature->ChildCount(), 0u);
        EXPECT_GE(feature->Child(0)->ChildCount(), 2u) << "a waiting point and an off-stage point";
        // The route is the point's first child, and the order of the route's own children carries
        // meaning: the first is the waiting place, the second the one off stage.
        const glm::vec3 wait = feature->Child(0)->Child(0)->Position();
        EXPECT_LT(glm::distance(wait, feature->Position()), 0.01f) << "it waits where its point stands";
    }
    for (const char* id : {"Stroller_Gardener", "Stroller_Fisher", "Stroller_Painter", "Stroller_Kids"}) {
        SCOPED_TRACE(id);
        Node* stroller = point(npcs.at(id).PointIndex);
        ASSERT_NE(stroller, nullptr);
        const WalkPath* path = stroller->GetComponentInChildren<WalkPath>(true);
        ASSERT_NE(path, nullptr);
        ASSERT_GE(path->Points().size(), 2u);
        // The small tolerance allows for rounding in the positions. A larger gap would mean a
        // villager whose path begins away from its own stand.
        EXPECT_LT(glm::distance(path->Points().front()->Position(), stroller->Position()), 0.01f)
            << "the walk starts where the villager stands";
    }
}
