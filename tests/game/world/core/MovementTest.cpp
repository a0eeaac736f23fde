// Waypoint movement: steps that overshoot, the final alignment and its time-out, the two callbacks and a move chained
// from the arrival, stopping, jumping along the path, and taps matched against the collider.
#include "WorldTestSupport.h"

#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace {
class Walker : public MoveableObject {
public:
    // The walker needs no init arguments; the template places it and each test drives it.
    void Init(const InitData&) override {}
    bool Clickable() const override { return true; }
    void OnClick(const MapInputEvent&) override { ++clicks; }
    // Opens the base class's protected flag to the tests, so a move can be run without its final
    // turn.
    void SetUseRotation(bool use) { _useRotation = use; }

    int clicks = 0;
};
BOOST_DESCRIBE_STRUCT(Walker, (MoveableObject), ())
REGISTER_COMPONENT(Walker)

class MovementTest : public WorldTest {
protected:
    // The walker sits on the root and the collider on its child Body, so a tap can name either
    // node and the tests can tell them apart.
    void SetUp() override {
        WorldTest::SetUp();
        Template("Walker",
                 R"(<Node name="Walker"><Walker/><Node name="Body"><BoxCollider Size="1 1 1"/></Node></Node>)");
    }
    Walker& MakeWalker() {
        Ref<Node> node = Instantiate("Prefabs/Test/Walker");
        // A Ref does not keep its node alive, so the returned reference does not depend on this
        // local one.
        return *node->GetComponent<Walker>();
    }
    // The euler angles matter for the last point of a path: they give the facing that the final
    // alignment turns to.
    Ref<Node> Point(glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
        Node& node = scene->CreateNode("point");
        node.SetPosition(position);
        node.SetLocalEuler(euler);
        return Ref<Node>(node);
    }
    // Ticks the walker directly, so each test decides the exact number and length of its steps.
    static void Tick(Walker& walker, int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            walker.UpdateTick(dt);
    }
};

TEST_F(MovementTest, AStepOvershootsTheWaypointAndTheNextLegStartsFromThere) {
    Walker& walker = MakeWalker();
    walker.Move({Point({0, 0, 1.2f}), Point({0, 0, 3})});
    // A step of 0.1 s covers 0.5, so two steps end at z = 1.0, short of the waypoint at 1.2.
    Tick(walker, 2, 0.1f);
    EXPECT_EQ(walker.WaypointsAhead(), 2u);
    Tick(walker, 1, 0.1f);
    // The third step ends at 1.5 and is not pulled back to 1.2, which leaves 3 - 1.5 = 1.5 for the
    // next leg.
    EXPECT_NEAR(walker.GetPosition().z, 1.5f, 1e-5f);
    EXPECT_EQ(walker.WaypointsAhead(), 1u);
    EXPECT_NEAR(walker.DistanceToNextWaypoint(), 1.5f, 1e-5f);
}

TEST_F(MovementTest, ArrivalRunsEachCallbackOnceAndMayChainTheNextMove) {
    Walker& walker = MakeWalker();
    std::string log;
    // Made outside the callback because the lambda captures it by reference and runs later, inside
    // Tick.
    Ref<Node> second = Point({0, 0, 2});
    walker.Move(
        {Point({0, 0, 1})},
        [&] {
            // This starts a new move while the first one's callback is still running. The first
            // move's reach callback must still run after it, and the new callbacks must not be
            // lost.
            log += "complete1 ";
            walker.Move(
                {second}, [&] { log += "complete2 "; }, [&] { log += "reach2 "; });
        },
        [&] { log += "reach1 "; });
    // Two frames to the waypoint; already facing its way, so the next frame completes.
    Tick(walker, 3, 0.1f);
    EXPECT_EQ(log, "complete1 reach1 ");
    EXPECT_TRUE(walker.IsMoving());
    Tick(walker, 3, 0.1f);
    EXPECT_EQ(log, "complete1 reach1 complete2 reach2 ");
    EXPECT_NEAR(walker.GetPosition().z, 2.0f, 1e-5f);
    // Further frames after the arrival must not run the spent callbacks again.
    Tick(walker, 5, 0.1f);
    EXPECT_EQ(log, "complete1 reach1 complete2 reach2 ");
}

TEST_F(MovementTest, AnAlignmentThatNeverGetsCloseEndsAfterTwoSeconds) {
    Walker& walker = MakeWalker();
    // At this speed the half turn cannot finish in time, so only the time-out can end the
    // alignment.
    walker.SetSpeed(0.01f);
    int completed = 0, reached = 0;
    // A waypoint on the spot, facing backwards: one step forward, then a very slow turn.
    walker.Move(
        {Point({0, 0, 0}, {0, 180, 0})}, [&] { ++completed; }, [&] { ++reached; });
    Tick(walker, 1, 0.5f);
    EXPECT_TRUE(walker.IsAligning());
    Tick(walker, 3, 0.5f);
    // Reaching does not wait for the turn: 1.5 s into the alignment it has been reported, while
    // completion is still held back.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(completed, 0);
    // The fourth aligning step brings the total to 4 * 0.5 = 2 s, and the move completes although
    // the facing is still wrong.
    Tick(walker, 1, 0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(walker.IsAligning());
}

TEST_F(MovementTest, WithoutRotationTheMoveCompletesTheFrameAfterTheLastWaypoint) {
    Walker& walker = MakeWalker();
    walker.SetUseRotation(false);
    int completed = 0;
    walker.Move({Point({0, 0, 0.2f}, {0, 90, 0})}, [&] { ++completed; });
    // One step of 0.5 passes the waypoint at 0.2, but completion waits for the next tick. The
    // point's 90 degree facing is ignored.
    Tick(walker, 1, 0.1f);
    EXPECT_EQ(completed, 0);
    Tick(walker, 1, 0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(MovementTest, StoppingDuringTravelRunsNothingButDuringAlignmentStillCompletes) {
    Walker& travelling = MakeWalker();
    int calls = 0;
    travelling.Move(
        {Point({0, 0, 1})}, [&] { ++calls; }, [&] { ++calls; });
    Tick(travelling, 1, 0.1f);
    travelling.Stop(false);
    // Thirty ticks would be ample to arrive, so zero calls and z = 0.5 show that the move was
    // dropped, not paused.
    Tick(travelling, 30, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(travelling.GetPosition().z, 0.5f, 1e-5f);

    Walker& aligning = MakeWalker();
    int completed = 0;
    aligning.Move({Point({0, 0, 0}, {0, 180, 0})}, [&] { ++completed; });
    // The waypoint lies on the spot, so this tick passes it and the alignment begins before the
    // stop.
    Tick(aligning, 1, 0.1f);
    aligning.Stop(false);
    // Three seconds outlast the two-second time-out, so completion is due however the turn ends.
    Tick(aligning, 30, 0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(MovementTest, JumpToPlacesTheObjectPartwayAlongItsPath) {
    Walker& walker = MakeWalker();
    walker.Move({Point({0, 0, 0}), Point({0, 0, 4}), Point({6, 0, 4})});
    // The path is 4 + 6 = 10 long, so 0.6 means 6 along it: the whole first leg and 2 of the
    // second, at (2, 0, 4) with 4 left, facing +X.
    walker.JumpTo(0.6f);
    EXPECT_NEAR(glm::distance(walker.GetPosition(), glm::vec3(2, 0, 4)), 0, 1e-5f);
    EXPECT_NEAR(walker.DistanceToNextWaypoint(), 4, 1e-5f);
    EXPECT_NEAR(glm::dot(walker.GetNode().Forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
    EXPECT_EQ(walker.WaypointsAhead(), 1u);
}

TEST_F(MovementTest, ATapReachesTheObjectOnlyThroughItsOwnCollider) {
    Walker& walker = MakeWalker();
    Node* body = walker.GetNode().Find("Body");
    // The root has no collider of its own, so a tap naming it must not count even though the
    // walker component sits there.
    Map::Events().HandleEvent(MapInputEvent(Ref<Node>(walker.GetNode())));
    EXPECT_EQ(walker.clicks, 0);
    Map::Events().HandleEvent(MapInputEvent(Ref<Node>(body)));
    EXPECT_EQ(walker.clicks, 1);
    // An inactive object ignores even a tap on its collider, so the count stays at 1.
    walker.GetNode().SetActive(false);
    Map::Events().HandleEvent(MapInputEvent(Ref<Node>(body)));
    EXPECT_EQ(walker.clicks, 1);
}
} // namespace
