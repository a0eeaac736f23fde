// Manager characters: made for every card a store names, shown once the card is owned, then idling, strolling and
// playing their specials.
#include "CharacterTestSupport.h"

#include "engine/scene/Instantiate.h"
#include "game/world/characters/NPCManager.h"
#include "game/world/characters/NPCManagerController.h"
#include "game/world/stores/ConfiguredStore.h"
#include "game/world/stores/SubStore.h"

#include <algorithm>

namespace {
using State = NPCManager::State;

// Counts what really stands on the map by type, which would show a duplicate even if the
// controller or a store still held a single entry for the card.
int CountManagers(const Map& map) {
    return static_cast<int>(std::count_if(map.MainObjects().begin(), map.MainObjects().end(), [](const auto& object) {
        return dynamic_cast<NPCManager*>(object.Get()) != nullptr;
    }));
}
} // namespace

TEST_F(CharacterTest, AManagerStandsBareUntilItsCardIsOwnedThenWalksItsPathInTurn) {
    Map& map = StartMap();
    // The first path point is the stand itself, so the manager begins at index 0 and its first
    // walk has to go to index 1.
    Node& stand = StandPoint({10, 0, 0}, {{10, 0, 0}, {12, 0, 0}, {12, 0, 3}});
    NPCManager* manager = NPCManagerController::Instance().InitNpcManager(map, &stand, "Mng_Press");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetNode().Name(), "Mng_Press");
    EXPECT_TRUE(Near(manager->GetNode().Position(), {10, 0, 0}));

    // Ten seconds pass without the card, giving any behaviour that does not wait for the model
    // time to show itself.
    Frames(100, 0.1f);
    EXPECT_EQ(manager->Model(), nullptr);
    EXPECT_EQ(manager->CurrentState(), State::None) << "no behaviour before the model";
    EXPECT_TRUE(Near(manager->GetNode().Position(), {10, 0, 0}));

    // No frame runs between this and the checks below, so the model and the Idle state must both
    // come from the change of ownership itself.
    Own("Mng_Press");
    ASSERT_NE(manager->Model(), nullptr) << "shown at once, without a reload";
    EXPECT_EQ(manager->Model()->Parent(), manager->_modelHolder.Get());
    EXPECT_EQ(manager->CurrentState(), State::Idle);

    // Each walk goes to the next point, and the manager gets there before it idles again.
    std::vector<int> walks;
    State last = State::Idle;
    // The limit is 300 s of game time, so a manager that never walks fails the comparison below
    // instead of hanging the test. The loop stops as the fourth walk starts, so three arrivals are
    // checked.
    for (int frame = 0; frame < 3000 && walks.size() < 4; ++frame) {
        Frames(1, 0.1f);
        const State now = manager->CurrentState();
        // Only the change into Move is recorded; a walk that lasts many frames adds one entry.
        if (now == State::Move && last != State::Move) walks.push_back(manager->WalkIndex());
        // On the frame that returns to Idle the walk index still names the point just reached, so
        // it can be used to look up where the manager should be.
        if (last == State::Move && now == State::Idle) {
            const Ref<Node>& point = manager->WalkPoints()[static_cast<size_t>(manager->WalkIndex())];
            EXPECT_TRUE(Near(manager->GetNode().Position(), point->Position(), 0.2f)) << "walk " << walks.size();
        }
        last = now;
    }
    // With three points the index goes up by one and wraps: from 0 to 1, 2, back to 0, then 1.
    EXPECT_EQ(walks, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(CharacterTest, AManagerWithoutAWalkPathOnlyIdlesAndPlaysItsSpecials) {
    Map& map = StartMap();
    // Here the card is owned before the character is made, the reverse of the test above, so
    // creation itself has to read the ownership.
    Own("Mng_Store");
    Node& stand = StandPoint({5, 0, 5}, {});
    NPCManager* manager = NPCManagerController::Instance().InitNpcManager(map, &stand, "Mng_Store");
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Model(), nullptr) << "an owned card shows on creation";

    std::vector<State> seen;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1, 0.1f);
        // Equal neighbours are merged, so a state held over many frames counts once and the counts
        // below are numbers of times a state was entered.
        if (seen.empty() || seen.back() != manager->CurrentState()) seen.push_back(manager->CurrentState());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), State::Move), 0);
    // The two kinds of special are added up, as the test does not fix their mix: any three within
    // the 60 s are enough.
    EXPECT_GT(std::count(seen.begin(), seen.end(), State::Special) +
                  std::count(seen.begin(), seen.end(), State::Special1),
              2);
    EXPECT_TRUE(Near(manager->GetNode().Position(), {5, 0, 5}));
}

TEST_F(CharacterTest, NoCharacterForAnUnknownCardAnEmptyIdOrAMissingStandPoint) {
    Map& map = StartMap();
    Node& stand = StandPoint({0, 0, 0}, {});
    auto& controller = NPCManagerController::Instance();
    EXPECT_EQ(controller.InitNpcManager(map, &stand, "Mng_Nobody"), nullptr);
    EXPECT_EQ(controller.InitNpcManager(map, &stand, ""), nullptr);
    EXPECT_EQ(controller.InitNpcManager(map, nullptr, "Mng_Press"), nullptr);
    // The overload that takes a list of points has to refuse an empty one just as the other
    // refuses a null point.
    EXPECT_EQ(controller.InitNpcManager(map, std::vector<Ref<Node>>{}, "Mng_Press"), nullptr);
    EXPECT_EQ(CountManagers(map), 0);
    // Both sides are checked, so a refused request leaves no character on the map and no entry in
    // the controller.
    EXPECT_EQ(controller.ManagerCount(), 0u);
}

TEST_F(CharacterTest, AStoreMakesACharacterForEachCardItHasAStandPointFor) {
    assets->Write("Prefabs/Test/ManagedStore.xml", R"(<Node name="ManagedStore">
  <ConfiguredStore SubStores="Sub0;Sub1" _managerPoints="Stand0;Stand1"/>
  <Node name="Sub0"><SubStore/></Node><Node name="Sub1"><SubStore/></Node>
  <Node name="Stand0" position="3 0 0"><Node name="Walk"><WalkPath/><Node name="W0" position="0 0 0"/><Node name="W1" position="1 0 0"/></Node></Node>
  <Node name="Stand1" position="-3 0 0"/>
</Node>)");
    Map& map = StartMap();
    Quillon::ConfigStorageData row;
    row.ID = "Managed";
    row.PrefabPath = "Prefabs/Test/ManagedStore";
    row.PointIndex = 2;
    row.DefaultCapacity = 12;
    // Cards and stand points pair up by position: the first card gets Stand0, the second Stand1.
    // The third has no partner, and it repeats the first card's id, so a lookup by id alone would
    // wrongly fill its slot.
    row.NpcManagerId = {"Mng_Store", "Mng_Press", "Mng_Store"};
    auto* store = dynamic_cast<ConfiguredStore*>(map.SpawnStorage(row, true));
    ASSERT_NE(store, nullptr);

    const auto& slots = store->NpcManagers();
    // The list keeps one slot per card even where no character was made, so a slot's index still
    // matches the card's index in the row.
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_TRUE(slots[0] && slots[1]);
    EXPECT_FALSE(slots[2]) << "a third card with no stand point has no character";
    EXPECT_EQ(slots[0]->Id(), "Mng_Store");
    EXPECT_EQ(slots[1]->Id(), "Mng_Press");
    // The stand's position is local to the store, which itself stands at map point 2, so it is
    // converted before comparing.
    EXPECT_TRUE(Near(slots[1]->GetNode().Position(), store->GetNode().TransformPoint({-3, 0, 0})));
    // The default capacity of 12 is split over the two sub-stores as 7 + 5.
    EXPECT_EQ(store->GetListCapacityForEachSubStorage(), (std::vector<int>{7, 5}));

    Own("Mng_Store");
    EXPECT_NE(slots[0]->Model(), nullptr);
    EXPECT_EQ(slots[1]->Model(), nullptr);
    // The first sub-store goes from 7 to 13 without a reload or a single frame in between.
    EXPECT_EQ(store->SubStores[0]->MaxProducts(), 13) << "the storage manager's capacity, at once";
    EXPECT_EQ(CountManagers(map), 2) << "a change of the cards makes no second character";

    Frames(50, 0.1f);
    // The walk path reaches one unit from the stand, so the manager may be anywhere up to 1 unit
    // away; the other 0.1 is slack.
    EXPECT_TRUE(Near(slots[0]->GetNode().Position(), store->GetNode().TransformPoint({3, 0, 0}), 1.1f));
}
