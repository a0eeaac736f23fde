// The characters that carry nothing: villagers strolling their paths, feature characters coming and going along
// their routes, builders pacing the harbour site.
#include "CharacterTestSupport.h"

#include "game/world/characters/BuildingWorkerNpc.h"
#include "game/world/characters/DecorNpc.h"
#include "game/world/characters/FeatureNpc.h"

#include <algorithm>

namespace {
// A feature character's route holder: its first child holds the route points.
Node& RouteHolder(Scene& scene, const std::vector<glm::vec3>& route) {
    // The holder stays at its default place and the waypoints are given world positions, so a
    // route reads as map coordinates.
    Node& holder = scene.CreateNode("Point");
    Node& root = scene.CreateNode("Route", &holder);
    // The points are made in route order, so a point's sibling index equals its index in the
    // route; the route test below compares by that index.
    for (size_t i = 0; i < route.size(); ++i)
        scene.CreateNode("W" + std::to_string(i), &root).SetPosition(route[i]);
    return holder;
}
} // namespace

TEST_F(CharacterTest, AVillagerStrollsFromOnePointOfItsPathToTheNextAndSometimesPlaysItsSpecial) {
    Template("Villager", R"(<Node name="Villager"><DecorNpc BaseIdleTime="3"/></Node>)");
    Map& map = StartMap();
    Node& point = StandPoint({0, 0, 0}, {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    auto* villager =
        dynamic_cast<DecorNpc*>(map.Spawn("Prefabs/Test/Villager", &point, {&map, std::string("V"), &point}));
    ASSERT_NE(villager, nullptr);
    EXPECT_TRUE(Near(villager->GetNode().Position(), {0, 0, 0}));

    std::vector<int> walks;
    int specials = 0;
    // Starting from the villager's real state keeps a state it already had at spawn from being
    // counted as a change.
    DecorNpc::DecorState last = villager->CurrentState();
    // At most 300 s of game time; the loop normally ends on the frame the fourth walk starts.
    for (int frame = 0; frame < 3000 && walks.size() < 4; ++frame) {
        Frames(1, 0.1f);
        const auto now = villager->CurrentState();
        if (now != last && now == DecorNpc::DecorState::Move) walks.push_back(villager->WalkIndex());
        if (now != last && now == DecorNpc::DecorState::Spcial) ++specials;
        // The index does not move on until the next walk, so at this change it still names the
        // point the villager has just reached.
        if (last == DecorNpc::DecorState::Move && now == DecorNpc::DecorState::Idle) {
            const glm::vec3 reached = villager->WalkPoints()[static_cast<size_t>(villager->WalkIndex())]->Position();
            EXPECT_TRUE(Near(villager->GetNode().Position(), reached, 0.2f));
            EXPECT_FALSE(villager->IdleCooldown().IsPause()) << "the wait runs again after the walk";
        }
        last = now;
    }
    // The villager spawns on point 0, so the walks go to 1 and 2, wrap to 0, and go to 1 again.
    EXPECT_EQ(walks, (std::vector<int>{1, 2, 0, 1}));
    // Specials are counted only until the fourth walk starts, so at least one has to fall between
    // the walks.
    EXPECT_GT(specials, 0);
}

TEST_F(CharacterTest, AVillagerWithoutAPathStaysPut) {
    Template("Villager", R"(<Node name="Villager"><DecorNpc/></Node>)");
    Map& map = StartMap();
    Node& point = StandPoint({2, 0, 1}, {});
    auto* villager =
        dynamic_cast<DecorNpc*>(map.Spawn("Prefabs/Test/Villager", &point, {&map, std::string("V"), &point}));
    ASSERT_NE(villager, nullptr);
    // A full minute, long enough for many rounds of waiting in which a walk could wrongly be
    // chosen.
    Frames(600, 0.1f);
    EXPECT_NE(villager->CurrentState(), DecorNpc::DecorState::Move);
    EXPECT_TRUE(Near(villager->GetNode().Position(), {2, 0, 1}));
}

// The routes of a feature character, by path length and by whether it walks every point.
TEST_F(CharacterTest, AFeatureCharacterEntersAndLeavesByItsRoute) {
    // One route: its number of points, whether the character uses the full path, and the sibling
    // indexes expected on the way in and on the way out, in walking order.
    struct Case {
        int points;
        bool full;
        std::vector<int> in;
        std::vector<int> out;
    };
    // Point 0 is the waiting place, so each way in ends there and each way out ends at the last
    // point. Without the full path the route is split in half: of four points, 1 and 0 lead in
    // while 2 and 3 lead out. With it, all four are walked, backwards in and forwards out.
    const std::vector<Case> cases{
        {2, false, {0}, {1}},
        {2, true, {1, 0}, {0, 1}},
        {4, false, {1, 0}, {2, 3}},
        {4, true, {3, 2, 1, 0}, {0, 1, 2, 3}},
    };
    Template("Feature", R"(<Node name="Feature"><FeatureNpc/></Node>)");
    Map& map = StartMap();
    for (const Case& c : cases) {
        std::vector<glm::vec3> route;
        for (int i = 0; i < c.points; ++i)
            route.push_back({static_cast<float>(i) * 5, 0, 0});
        Node& holder = RouteHolder(*scene, route);
        auto* npc = dynamic_cast<FeatureNpc*>(map.Spawn("Prefabs/Test/Feature", &holder, {std::string("F"), &holder}));
        ASSERT_NE(npc, nullptr);
        // Set after the spawn but before either route is asked for, so both routes have to follow
        // the value at the time of the call.
        npc->UseFullPath = c.full;
        // Turns waypoints into sibling indexes, so that a failure prints the order of the points
        // rather than a list of nodes.
        auto indexes = [&npc](const Waypoints& points) {
            std::vector<int> found;
            for (const Ref<Node>& point : points)
                found.push_back(point->SiblingIndex());
            return found;
        };
        EXPECT_EQ(indexes(npc->GetMovePointStart()), c.in) << c.points << (c.full ? " full" : "");
        EXPECT_EQ(indexes(npc->GetMovePointEnd()), c.out) << c.points << (c.full ? " full" : "");
    }
}

TEST_F(CharacterTest, AFeatureCharacterGoesOnceAndComesBackAfterBeingHidden) {
    Template("Feature", R"(<Node name="Feature"><FeatureNpc/><Node name="Hit"><SphereCollider/></Node></Node>)");
    Map& map = StartMap();
    // The legs differ in length, 5 and then 15, and only the last point is at 20, so stopping at
    // the middle point could not pass for having left.
    Node& holder = RouteHolder(*scene, {{0, 0, 0}, {5, 0, 0}, {20, 0, 0}});
    int taps = 0;
    std::function<void()> onTap = [&taps] { ++taps; };
    auto* npc =
        dynamic_cast<FeatureNpc*>(map.Spawn("Prefabs/Test/Feature", &holder, {std::string("F"), &holder, onTap}));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->Id(), "F");
    EXPECT_EQ(npc->CurrentState(), FeatureNpc::State::Appear);
    EXPECT_TRUE(Near(npc->GetNode().Position(), {0, 0, 0})) << "it starts at its waiting point";

    int gone = 0;
    npc->Gone([&gone] { ++gone; });
    // Called while the first walk is still under way. Its callback adds 10, so a total of 1 proves
    // that only the first one ran.
    npc->Gone([&gone] { gone += 10; });
    EXPECT_EQ(npc->CurrentState(), FeatureNpc::State::Gone);
    Frames(100, 0.1f);
    EXPECT_EQ(gone, 1) << "the second Gone changes nothing";
    EXPECT_TRUE(Near(npc->GetNode().Position(), {20, 0, 0}, 0.1f));
    // Walking off does not hide the character: the node stays active at the end of its route until
    // ForceGone switches it off further down.
    EXPECT_TRUE(npc->GetNode().ActiveSelf());

    int came = 0;
    // With true the character walks back in and reports its arrival; with false, as used further
    // down, it stands at its waiting point at once.
    npc->Appear(true, [&came] { ++came; });
    Frames(100, 0.1f);
    EXPECT_EQ(came, 1);
    EXPECT_TRUE(Near(npc->GetNode().Position(), {0, 0, 0}, 0.1f));

    npc->Gone([&gone] { gone += 100; });
    // Just 0.2 s into the walk, so ForceGone has to break off a walk in progress.
    Frames(2, 0.1f);
    npc->ForceGone();
    // Another 10 s give the broken-off walk time to call back if it were still running; its 100
    // would then show in the total.
    Frames(100, 0.1f);
    EXPECT_EQ(gone, 1) << "hidden without the walk's callback";
    EXPECT_FALSE(npc->GetNode().ActiveSelf());
    // ForceGone also moves the character to the end of its route, not merely hides it where it
    // was.
    EXPECT_TRUE(Near(npc->GetNode().Position(), {20, 0, 0}));

    // An empty callback has to be accepted. Both checks after it run without a frame, so showing
    // and placing happen within the call.
    npc->Appear(false, {});
    EXPECT_TRUE(npc->GetNode().ActiveSelf());
    EXPECT_TRUE(Near(npc->GetNode().Position(), {0, 0, 0}));
    ASSERT_TRUE(npc->ClickTarget());
    npc->ClickOn(MapInputEvent(npc->ClickTarget()));
    // This event names the holder instead of the character's collider, so it must not add a second
    // tap.
    npc->ClickOn(MapInputEvent(Ref<Node>(&holder)));
    EXPECT_EQ(taps, 1) << "only a tap on its own collider";
}

TEST_F(CharacterTest, ABuilderWithoutAPathOnlyIdlesAndHammers) {
    Template("Builder", R"(<Node name="Builder"><BuildingWorkerNpc/></Node>)");
    Map& map = StartMap();
    Node& root = StandPoint({1, 0, 1}, {});
    auto* builder = dynamic_cast<BuildingWorkerNpc*>(map.Spawn("Prefabs/Test/Builder", &root, {&root}));
    ASSERT_NE(builder, nullptr);
    std::vector<BuildingWorkerNpc::BuildingState> seen;
    for (int frame = 0; frame < 2000; ++frame) {
        Frames(1, 0.1f);
        // Only changes of state are kept, so the counts below tell how often each state was
        // entered, not how long it lasted.
        if (seen.empty() || seen.back() != builder->CurrentState()) seen.push_back(builder->CurrentState());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), BuildingWorkerNpc::BuildingState::Move), 0);
    // More than one entry of both Make and Idle shows that the builder keeps changing between them
    // over the 200 s instead of settling in one.
    EXPECT_GT(std::count(seen.begin(), seen.end(), BuildingWorkerNpc::BuildingState::Make), 1);
    EXPECT_GT(std::count(seen.begin(), seen.end(), BuildingWorkerNpc::BuildingState::Idle), 1);
    EXPECT_TRUE(Near(builder->GetNode().Position(), {1, 0, 1}));
}

TEST_F(CharacterTest, ABuilderPacesToAndFroStayingATurnAtEachEnd) {
    Template("Builder", R"(<Node name="Builder"><BuildingWorkerNpc/></Node>)");
    Map& map = StartMap();
    Node& root = StandPoint({0, 0, 0}, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    auto* builder = dynamic_cast<BuildingWorkerNpc*>(map.Spawn("Prefabs/Test/Builder", &root, {&root}));
    ASSERT_NE(builder, nullptr);
    std::vector<int> walks;
    auto last = builder->CurrentState();
    // The limit is 2000 s of game time, since seven walks are needed and the states between them
    // take up time too.
    for (int frame = 0; frame < 20000 && walks.size() < 7; ++frame) {
        Frames(1, 0.1f);
        const auto now = builder->CurrentState();
        if (now == BuildingWorkerNpc::BuildingState::Move && last != now) walks.push_back(builder->WalkIndex());
        last = now;
    }
    // A pick of Move while moving only waits on, so every walk follows another state and is seen.
    EXPECT_EQ(walks, (std::vector<int>{1, 2, 2, 1, 0, 0, 1}));
}
