// The seaport's own templates over the real assets: its phases in order with a builder's place under each holder,
// the crane's lift raising its three events in order and ending at rest, and the routes the map gives the boat and
// the wagon, long enough for the boat's sail changes to play on the way in and out.
#include "../core/GameTemplatesSupport.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Colliders.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/data/ConfigVehicle.h"
#include "game/world/map/Map.h"
#include "game/world/seaport/Seaport.h"
#include "game/world/seaport/SeaportLoadGoodsVehicle.h"
#include "game/world/seaport/SeaportSailboat.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

using namespace Quillon;

namespace {
// Adds up the straight stretches from one waypoint to another, both ends included: from 1 to 4 it
// sums 1-2, 2-3 and 3-4. The last index has to exist in the list, and equal indices give 0.
float Length(const std::vector<Node*>& points, size_t from, size_t to) {
    float length = 0;
    for (size_t i = from; i < to; ++i)
        length += glm::distance(points[i]->Position(), points[i + 1]->Position());
    return length;
}

// Every sound of the template reads.
void ExpectSounds(const Node& root) {
    for (auto* source : root.GetComponentsInChildren<AudioSource>(true)) {
        auto clip = AudioClip::Load(source->Clip);
        EXPECT_TRUE(clip && !clip->Empty()) << source->Clip;
    }
}
} // namespace

TEST_F(GameTemplatesTest, TheSeaportShowsEveryPhaseInOrderEndingWithTheFinishedPortAndItsCrane) {
    const auto& storage = ConfigSeaportPortStorage::Instance().dataArray();
    ASSERT_FALSE(storage.empty());
    Ref<Node> node = Load(storage.front().Path);
    ASSERT_TRUE(node);
    auto* seaport = node->GetComponent<Seaport>();
    ASSERT_NE(seaport, nullptr);
    // The number of phases comes from the config sheet, so a row added there calls for another
    // entry in the template as well. Two rows, for example, need three entries.
    const size_t phases = ConfigSeaportUnlock::Instance().dataArray().size();
    ASSERT_EQ(seaport->_stateData.size(), phases + 1) << "one entry a phase, then the finished port";
    for (size_t i = 0; i < seaport->_stateData.size(); ++i) {
        SeaportBuildingState* entry = seaport->_stateData[i].Get();
        ASSERT_NE(entry, nullptr);
        // Phases count from 1 and the list from 0, so the first entry has to be phase 1.
        EXPECT_EQ(entry->Phase, static_cast<int>(i) + 1);
        EXPECT_TRUE(entry->Paddle) << "phase " << entry->Phase;
        // The last entry is the finished port, where nothing is being built: it needs its Paddle
        // but neither works nor places for builders.
        if (i == phases) continue;
        EXPECT_TRUE(entry->Building) << "phase " << entry->Phase;
        EXPECT_FALSE(entry->WorkerHolders.empty()) << "phase " << entry->Phase;
        // A holder without a child would not do, because a builder takes its facing from the
        // holder's first child.
        for (const Ref<WalkPath>& holder : entry->WorkerHolders)
            EXPECT_TRUE(holder && !holder->GetNode().Children().empty()) << "phase " << entry->Phase;
    }
    EXPECT_TRUE(node->GetComponentInChildren<Collider>(true));
    ExpectSounds(*node);

    SeaportCrane* crane = seaport->_crane.Get();
    ASSERT_NE(crane, nullptr);
    // The callbacks write into this list by reference, so it has to outlive the frames that run
    // the crane.
    std::vector<std::string> events;
    crane->OnCraneTake = [&] { events.push_back("take"); };
    crane->OnCraneDrop = [&] { events.push_back("drop"); };
    crane->OnCraneDropDone = [&] { events.push_back("done"); };
    // Taken out from under the port, the crane no longer depends on whether the nodes above it are
    // active.
    crane->GetNode().SetParent(nullptr, true);
    crane->DoLoad();
    // Runs until the three events have come and the crane is at rest, but for 80 frames of 0.1, or
    // 8 s, at most. A crane that gets stuck then fails the checks below instead of hanging the
    // test.
    for (int i = 0; i < 80 && !(events.size() == 3 && crane->IsIdle()); ++i)
        scene->RunFrame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"take", "drop", "done"}));
    EXPECT_TRUE(crane->IsIdle());
    EXPECT_FALSE(crane->_package->ActiveSelf());
}

TEST_F(GameTemplatesTest, TheBoatAndTheWagonHaveTheirPartsAndTheMapGivesThemTheirRoutes) {
    Ref<Node> valley = Load("Prefabs/Maps/Map_2");
    ASSERT_TRUE(valley);
    Map* map = valley->GetComponent<Map>();
    ASSERT_NE(map, nullptr);
    const auto& rows = ConfigDecorVehicle::Instance().Index();

    const auto& boatRow = rows.at("Sailboat");
    Ref<Node> boatNode = Load(boatRow.PrefabPath);
    // A prefab that fails to load gives null here and is reported by the assert below, not by a
    // crash on the way.
    auto* boat = boatNode ? boatNode->GetComponent<SeaportSailboat>() : nullptr;
    ASSERT_NE(boat, nullptr);
    EXPECT_TRUE(boat->_animator && boat->_sailor && boat->waveForward && boat->waveBackward && boat->VFX_music);
    EXPECT_TRUE(boat->SFX_sail && boat->SFX_idle && boat->SFX_open && boat->SFX_close && boat->SFX_sailor_in &&
                boat->SFX_sailor_out);
    // The sheet names the point by its index in the map. The point's first child is the route, and
    // the children of that are the waypoints in sailing order.
    Node* boatPoint = map->GetPoints(boatRow.PointIndex.front());
    ASSERT_FALSE(boatPoint->Children().empty());
    const std::vector<Node*> route = boatPoint->Children().front()->Children();
    // Stops the test before the indices below run past the end. The boat backs as far as waypoint
    // 4, so a sixth one is the least that leaves it somewhere to sail away to.
    ASSERT_GE(route.size(), 6u);
    // At 8 a second: 12 s in before the sails come down, 7 s astern before they go up again.
    EXPECT_GT(Length(route, 0, 1), 96.0f);
    EXPECT_GT(Length(route, 1, 4), 56.0f);
    EXPECT_LT(glm::distance(route[1]->Position(), boatPoint->Position()), 0.01f) << "the boat waits at its point";

    const auto& wagonRow = rows.at("WagonLoadGoodSeaport");
    Ref<Node> wagonNode = Load(wagonRow.PrefabPath);
    auto* wagon = wagonNode ? wagonNode->GetComponent<SeaportLoadGoodsVehicle>() : nullptr;
    ASSERT_NE(wagon, nullptr);
    EXPECT_TRUE(wagon->_package && wagon->ModelHolder);
    ExpectSounds(*wagonNode);
    ExpectSounds(*boatNode);
    Node* wagonPoint = map->GetPoints(wagonRow.PointIndex.front());
    // Loading the prefab alone gives the wagon no route. Init takes the same ID and point that a
    // spawn on the map passes, and the path and position checked below depend on it.
    wagon->Init({wagonRow.ID, wagonPoint});
    ASSERT_GE(wagon->Path().size(), 2u);
    EXPECT_LT(glm::distance(wagon->Path().front()->Position(), wagonPoint->Position()), 0.01f);
    EXPECT_LT(glm::distance(wagonNode->Position(), wagonPoint->Position()), 0.01f);
}
