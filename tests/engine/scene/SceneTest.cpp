/*
 * Drives a Scene one RunFrame at a time and checks what has happened between the frames. Probe
 * components append their lifecycle hooks to one shared log, so order is tested by comparing whole
 * lists of strings. The same scene also runs timers, coroutine routines, deferred destruction and
 * node poses, while the Signal tests need no scene at all. The fixture empties the log and resets
 * the clock before a test body runs, because both outlive a single test.
 */
#include "engine/scene/Scene.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> g_log;

// Label is read when a hook runs, not when the probe is made, so renaming a probe changes its
// later entries only.
class Probe : public Component {
public:
    std::string Label = "probe";

protected:
    void OnCreated() override { g_log.push_back(Label + ":created"); }
    void OnEnabled() override { g_log.push_back(Label + ":enabled"); }
    void OnStart() override { g_log.push_back(Label + ":start"); }
    void OnUpdate(float) override { g_log.push_back(Label + ":update"); }
    void OnDisabled() override { g_log.push_back(Label + ":disabled"); }
    void OnDestroyed() override { g_log.push_back(Label + ":destroyed"); }
};
BOOST_DESCRIBE_STRUCT(Probe, (Component), (Label))
REGISTER_COMPONENT(Probe)

Probe& AddProbe(Node& node, std::string label) {
    // The label is set after AddComponent returns, so a hook that runs inside that call still logs
    // the default "probe". Tests that compare named entries therefore clear the log or look at its
    // end.
    auto& p = node.AddComponent<Probe>();
    p.Label = std::move(label);
    return p;
}

struct SceneTest : ::testing::Test {
    // The scene is a member and is new for each test, but the log and the clock are global.
    // Clearing them before the test also drops whatever the previous one left behind.
    void SetUp() override {
        g_log.clear();
        Time::Reset();
    }
    Scene scene;
};
} // namespace

TEST_F(SceneTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    Node& node = scene.CreateNode("a");
    // The node must be inactive before the probe is added, or the hooks would not be held back for
    // the next check.
    node.SetActive(false);
    auto& probe = node.AddComponent<Probe>();
    EXPECT_TRUE(g_log.empty()) << "an inactive node runs no hooks";
    node.SetActive(true);
    // Both hooks have run inside SetActive, before any frame. Start is left for the first frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"probe:created", "probe:enabled"}));
    scene.RunFrame(0.016f);
    scene.RunFrame(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"probe:created", "probe:enabled", "probe:start", "probe:update",
                                               "probe:update"}));
    g_log.clear();
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    // No second "created": switching a component off and on again repeats only the enable and
    // disable hooks.
    EXPECT_EQ(g_log, (std::vector<std::string>{"probe:disabled", "probe:enabled"}));
}

TEST_F(SceneTest, DeactivatingAnAncestorDisablesAtOnceAndStartWaitsForActivity) {
    Node& root = scene.CreateNode("root");
    Node& child = scene.CreateNode("child", &root);
    AddProbe(child, "c");
    // No frame has run yet, so the probe is enabled but not started when its ancestor goes
    // inactive. Its pending start must then survive the idle frame below.
    root.SetActive(false);
    EXPECT_EQ(g_log.back(), "c:disabled");
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched. Only the answer that takes its ancestors into account
    // turns false, which is how it can come back when the root does.
    EXPECT_TRUE(child.ActiveSelf());
    g_log.clear();
    scene.RunFrame(0.016f);
    EXPECT_TRUE(g_log.empty()) << "no start while inactive";
    root.SetActive(true);
    scene.RunFrame(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:enabled", "c:start", "c:update"}));
}

TEST_F(SceneTest, DestroyIsDeferredAndRefsDieWithTheirTarget) {
    Node& root = scene.CreateNode("root");
    Node& child = scene.CreateNode("child", &root);
    Ref<Node> rootRef(root), childRef(child);
    Ref<Probe> probe(AddProbe(child, "c"));
    // This frame uses up the start hook, so the log compared at the end holds only what the
    // destroy frame adds.
    scene.RunFrame(0.016f);
    g_log.clear();
    // Destroy only queues the root. The child still gets its update in the next frame, then
    // disabled and destroyed follow at the end of it.
    Destroy(&root);
    EXPECT_TRUE(childRef) << "destroy waits for the end of the frame";
    scene.RunFrame(0.016f);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    // Only the root was named in Destroy, yet references to its child and to a component on that
    // child end too.
    EXPECT_FALSE(probe);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:update", "c:disabled", "c:destroyed"}));
    EXPECT_EQ(scene.Roots().size(), 0u);
    EXPECT_EQ(scene.NodeCount(), 0u);
}

TEST_F(SceneTest, ImmediateDestroyKeepsMemoryToTheEndOfTheFrame) {
    struct SelfDestroyer : Component {
        int updates = 0;
        void OnUpdate(float) override {
            ++updates;
            // Destroys the node that owns the running method. The increment after it writes to
            // this object, so freeing the memory at once would make that a write to freed memory.
            GetScene().DestroyImmediate(&GetNode());
            // Still safe to touch our own members here.
            ++updates;
        }
    };
    Node& node = scene.CreateNode("n");
    auto& c = node.AddComponent<SelfDestroyer>();
    // The plain reference c must not be used once the frame has ended. The Ref can still be asked
    // whether its target lives.
    Ref<SelfDestroyer> ref(c);
    scene.RunFrame(0.016f);
    scene.RunFrame(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.NodeCount(), 0u);
}

TEST_F(SceneTest, SubscriptionsEndWithTheirOwnerEvenIfNeverActivated) {
    Subject<int> subject;
    int heard = 0;
    Node& node = scene.CreateNode("n");
    node.SetActive(false);
    auto& probe = AddProbe(node, "p");
    subject.Subscribe(probe, [&](int v) { heard += v; });
    // An inactive owner still hears: heard becomes 1 here. Had the subscription outlived the node,
    // the later Notify(10) would make it 11.
    subject.Notify(1);
    Destroy(&node);
    scene.RunFrame(0.016f);
    subject.Notify(10);
    EXPECT_EQ(heard, 1);
}

TEST(Signal, HandlersMayChangeTheirOwnListWhileNotified) {
    Subject<> subject;
    std::vector<std::string> calls;
    // Declared before the handlers because these capture them by reference. They are filled in
    // before Notify runs, so the first handler finds second already assigned.
    Subscription first, second, third;
    first = subject.Subscribe([&] {
        calls.push_back("first");
        // The handler goes on using its captures after this line, so the subject must keep the
        // callable alive until it returns, even though its subscription has ended.
        first.Release();  // releases itself
        second.Release(); // and a later one, which must not run
        third = subject.Subscribe([&] { calls.push_back("added"); });
    });
    second = subject.Subscribe([&] { calls.push_back("second"); });
    auto reentrant = subject.Subscribe([&] {
        calls.push_back("reentrant");
        // The size check ends the recursion. The outer call arrives with 2 entries and notifies,
        // the nested one with 3 and notifies again, the third with 4 and stops. The two nested
        // notifications then each reach "added" as they unwind.
        if (calls.size() < 4) subject.Notify();
    });
    subject.Notify();
    // "added" joined during the first notification, so only the nested ones reach it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "reentrant", "reentrant", "reentrant", "added", "added"}));
}

TEST(Signal, ReactiveValueGivesCurrentThenChangesOnly) {
    Reactive<int> value(3);
    std::vector<int> seen;
    // Subscribing delivers the current 3 at once. Set(3) is silent because nothing changes, Set(4)
    // is heard, and SetAndNotify(4) is heard although the value is equal.
    auto sub = value.Subscribe([&](int v) { seen.push_back(v); });
    value.Set(3);
    value.Set(4);
    value.SetAndNotify(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
}

TEST_F(SceneTest, TimersFireOnceAndIntervalsNeverBurst) {
    int once = 0, every = 0;
    auto a = scene.Timers().After(0.25f, [&] { ++once; });
    auto b = scene.Timers().Every(0.1f, [&] { ++every; });
    scene.RunFrame(0.05f);
    EXPECT_EQ(every, 0) << "first fire after one period";
    scene.RunFrame(0.05f);
    EXPECT_EQ(every, 1);
    // Half a second on top of the 0.1 s already run makes 0.6 s: six periods of 0.1, and the 0.25
    // s timer goes off once, in the frame that reaches 0.3 s.
    for (int i = 0; i < 5; ++i)
        scene.RunFrame(0.1f); // the long frames are capped at 0.1 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 6);
    Time::SetTimeScale(1);
}

TEST_F(SceneTest, ATimerMayReplaceItselfInsideItsCallback) {
    int fired = 0;
    Subscription timer;
    // The function captures itself by reference to pass itself on, so it has to outlive the timers
    // made from it.
    std::function<void()> rearm = [&] {
        ++fired;
        // The assignment replaces the handle of the very timer whose callback is running, so
        // letting go of the old timer must not destroy the callable under it.
        if (fired < 3) timer = scene.Timers().After(0.0f, rearm);
    };
    timer = scene.Timers().After(0.0f, rearm);
    for (int i = 0; i < 5; ++i)
        scene.RunFrame(0.016f);
    EXPECT_EQ(fired, 3);
    // A finished timer has to leave the list even while its handle is still held here.
    EXPECT_EQ(scene.Timers().Count(), 0u);
}

namespace {
// The coroutine keeps a reference to the log, not a copy, so the caller's vector must outlive the
// routine.
Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-begin");
    co_await Frames(1);
    log.push_back("inner-end");
}
Routine Outer(std::vector<std::string>& log) {
    log.push_back("begin");
    // Awaiting a routine runs it at once up to its own first wait, and Outer goes on in the same
    // frame in which Inner ends.
    co_await Inner(log);
    log.push_back("after-inner");
    co_await Seconds(0.04f);
    log.push_back("after-seconds");
    co_await EndOfFrame();
    log.push_back("end-of-frame");
}
} // namespace

TEST_F(SceneTest, RoutinesRunToTheirFirstWaitAndNest) {
    std::vector<std::string> log;
    // Start runs the body before it returns, which is why two entries exist before any frame. The
    // log is declared first and so is destroyed after the handle.
    auto routine = scene.Timers().Start(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "inner-begin"}));
    scene.RunFrame(0.016f);
    EXPECT_EQ(log.back(), "after-inner");
    scene.RunFrame(0.016f);
    scene.RunFrame(0.016f);
    EXPECT_EQ(log.back(), "after-inner");
    // The wait of 0.04 s began in the first frame. The next two frames add up to 0.032 s, and this
    // one brings it to 0.048 s and ends it.
    scene.RunFrame(0.016f);
    EXPECT_EQ(log.back(), "end-of-frame") << "seconds and end of frame in the same frame";
}

TEST_F(SceneTest, RoutinesDieWithTheirOwnerEvenWhenTheyDestroyIt) {
    int steps = 0;
    Node& node = scene.CreateNode("n");
    auto& probe = AddProbe(node, "p");
    // Everything comes in as parameters, which are stored in the coroutine's frame. Captures would
    // live in the lambda object instead and be lost if that went first.
    auto body = [](int& steps, Scene& scene, Node* node) -> Routine {
        ++steps;
        co_await Frames(1);
        ++steps;
        // This destroys the probe that owns the routine while the routine is running, so its frame
        // has to last until the next wait. There it is dropped, and the third increment is not
        // reached in the frames left.
        scene.DestroyImmediate(node);
        co_await Frames(1);
        ++steps;
    };
    scene.Timers().Start(body(steps, scene, &node), probe);
    for (int i = 0; i < 4; ++i)
        scene.RunFrame(0.016f);
    EXPECT_EQ(steps, 2);
}

TEST_F(SceneTest, ReparentingKeepsWorldPoseAndFindsByPath) {
    Node& a = scene.CreateNode("a");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalScale({2, 2, 2});
    Node& b = scene.CreateNode("b");
    b.SetLocalPosition({1, 2, 3});
    // Keeping the world pose means solving for the local one: (1 - 10) / 2 = -4.5 on x, with the
    // new parent at 10 and scaled by 2.
    b.SetParent(&a, true);
    EXPECT_NEAR(b.Position().x, 1, 1e-5);
    EXPECT_NEAR(b.LocalPosition().x, -4.5, 1e-5);
    EXPECT_EQ(a.Find("b"), &b);
    EXPECT_EQ(b.Find("../b"), &b);
    Node& c = scene.CreateNode("c", &a);
    c.SetSiblingIndex(0);
    EXPECT_EQ(a.Child(0), &c);
    EXPECT_EQ(b.SiblingIndex(), 1);
}

// Poses are marked once between reads; whatever follows the first mark still reaches the nodes below.
TEST_F(SceneTest, NodesBelowFollowEveryMoveBetweenReads) {
    Node& parent = scene.CreateNode("parent");
    Node& child = scene.CreateNode("child", &parent);
    Node& leaf = scene.CreateNode("leaf", &child);
    leaf.SetLocalPosition({1, 0, 0});
    // This read brings the poses up to date, so the moves that follow start from unmarked nodes.
    EXPECT_NEAR(leaf.Position().x, 1, 1e-5);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalPosition({20, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    // The parent's last position and scale both count: 20 + 2 × 1 = 22.
    EXPECT_NEAR(leaf.Position().x, 22, 1e-5);
    EXPECT_NEAR(child.Position().x, 20, 1e-5);
    // Here the child is marked before its parent moves, the reverse of the usual order. The leaf
    // ends at y = 2 × 1 because the child's offset is scaled too.
    child.SetLocalPosition({0, 1, 0});
    parent.SetLocalPosition({20, 0, 0});
    EXPECT_NEAR(leaf.Position().x, 22, 1e-5);
    EXPECT_NEAR(leaf.Position().y, 2, 1e-5);
}

TEST_F(SceneTest, UntilWaitsOnANamedPredicateWithHandleCaptures) {
    Node& target = scene.CreateNode("target");
    Ref<Node> ref(target);
    bool resumed = false;
    auto body = [](Ref<Node> node, bool& resumed) -> Routine {
        // The predicate holds its own copy of the Ref, and that copy counts toward the lifetime
        // checked at the end.
        auto gone = [node] { return !node; };
        co_await Until(gone);
        resumed = true;
    };
    auto routine = scene.Timers().Start(body(ref, resumed));
    scene.RunFrame(0.016f);
    EXPECT_FALSE(resumed);
    // The node goes at the end of the first frame below, so a second one gives the predicate a
    // chance to see it gone.
    Destroy(&target);
    scene.RunFrame(0.016f);
    scene.RunFrame(0.016f);
    EXPECT_TRUE(resumed);
    routine.Release();
    // Only the test's own Ref may be left. A higher count would mean a leaked copy, a lower one a
    // copy released twice.
    EXPECT_EQ(ref.Lifetime().use_count(), 1) << "the captures were released once each, with the routine's frame";
}
