/*
 * Checks the event bus: handlers are registered under an event type and run in order of
 * registration when such an event is posted, after which the event is reset. Listeners write to a
 * log shared by the fixture, and the order of its lines is what most tests compare. Warnings and
 * errors are caught through the log sink, so tests can also check what the bus reports. The harder
 * cases change the handlers during a post, post from inside a handler, throw, or destroy a
 * listener that is still registered.
 */
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// A clickable world object, outside any namespace so that the bus's warning names it plainly.
class BusTapTarget : public Component {
public:
    std::vector<std::string>* log = nullptr;
    // Writes "other" for a tap elsewhere and also for a tap with no node at all.
    void OnTap(const MapInputEvent& event) { log->push_back(event.ClickedTransform == &GetNode() ? "mine" : "other"); }
};

namespace {
// A plain listener; what it does on each event is set per test.
struct Listener : Object {
    // Must be set before the first event, since the handler uses it unchecked; Make does so.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void(const MapEvent&)> also;

    void OnMapEvent(const MapEvent& event) {
        log->push_back(name + ":" + event.Id);
        // Runs after the line is logged, so a handler that throws or posts again has already left
        // its own line.
        if (also) also(event);
    }
};

// Counts its resets in an int owned by the test, because the event is often a temporary that is
// gone by the time the count is checked.
struct CountedEvent : MapEvent {
    explicit CountedEvent(int& resets) : MapEvent(MapEventType::BuildMachine, "counted"), resets(&resets) {}
    void Reset() override { ++*resets; }
    int* resets;
};

struct EventManagerTest : ::testing::Test {
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) logged.emplace_back(line);
        });
    }
    void TearDown() override { Log::SetSink({}); }

    Listener& Make(std::string name) {
        // Held by pointer so that the references handed out stay valid when the vector grows.
        auto& listener = listeners.emplace_back(std::make_unique<Listener>());
        listener->log = &log;
        listener->name = std::move(name);
        return *listener;
    }
    void Post(const char* id) { bus.HandleEvent(MapEvent(MapEvent::MapEventType::UpgradeMachine, id)); }

    EventManager bus;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<std::string> log;
    std::vector<std::string> logged;
};
} // namespace

TEST_F(EventManagerTest, HandlersRunInOrderForTheirOwnTypeOnlyAndEqualOnesAreRemovedOneAtATime) {
    int resets = 0;
    bus.HandleEvent(CountedEvent(resets));
    EXPECT_EQ(resets, 1) << "reset with no handler at all";

    Listener& a = Make("a");
    Listener& b = Make("b");
    bus.AddEventHandler(EVENT_HANDLER(a, OnMapEvent));
    bus.AddEventHandler(EVENT_HANDLER(b, OnMapEvent));
    // The same handler a second time is a registration of its own: a runs twice, with b in
    // between.
    bus.AddEventHandler(EVENT_HANDLER(a, OnMapEvent));
    // An empty handler adds nothing to the run; the post below calls only the three real ones.
    bus.AddEventHandler(EventHandler<MapEvent>());
    Post("1");
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    log.clear();
    // Takes away one of a's two equal registrations, which leaves a single "a:2" below.
    bus.RemoveEventHandler(EVENT_HANDLER(a, OnMapEvent));
    // Built without the macro, yet equal to the handler that the macro made for b, so it removes
    // that one.
    bus.RemoveEventHandler(EventHandler<MapEvent>(b, &Listener::OnMapEvent));
    bus.RemoveEventHandler(EVENT_HANDLER(b, OnMapEvent)); // no longer there: nothing happens
    Post("2");
    // Events of other types must not reach a, which listens for MapEvent only.
    bus.HandleEvent(MapInputEvent(nullptr));
    bus.HandleEvent(UserDataEvent(nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"a:2"}));

    // Keyed by the type named at the post, not the event's own.
    log.clear();
    CountedEvent derived(resets);
    // The template type is deduced as CountedEvent, under which nothing is registered, so a hears
    // nothing although the event is a MapEvent.
    bus.HandleEvent(derived);
    EXPECT_TRUE(log.empty());
    // Naming the base type finds a's handler. The virtual Reset still reaches CountedEvent.
    bus.HandleEvent<MapEvent>(derived);
    EXPECT_EQ(log, (std::vector<std::string>{"a:counted"}));
    // One reset for each of the three posts of a CountedEvent, including the two that found no
    // handler.
    EXPECT_EQ(resets, 3);
}

TEST_F(EventManagerTest, APostRunsTheHandlersRegisteredWhenItBegan) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& late = Make("late");
    // While "1" is being delivered, a takes itself and b off and adds late. b still hears "1" and
    // late does not; the changes show from "2" on.
    a.also = [&](const MapEvent& event) {
        if (event.Id != "1") return;
        bus.RemoveEventHandler(EVENT_HANDLER(a, OnMapEvent));
        bus.RemoveEventHandler(EVENT_HANDLER(b, OnMapEvent));
        bus.AddEventHandler(EVENT_HANDLER(late, OnMapEvent));
    };
    bus.AddEventHandler(EVENT_HANDLER(a, OnMapEvent));
    bus.AddEventHandler(EVENT_HANDLER(b, OnMapEvent));
    Post("1");
    Post("2");
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "late:2"}));
}

TEST_F(EventManagerTest, NestedPostsFinishBeforeTheOuterGoesOn) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.also = [&](const MapEvent& event) {
        // The check on the id stops the recursion: "inner" reaches a as well and must not post
        // again.
        if (event.Id == "outer") Post("inner");
    };
    bus.AddEventHandler(EVENT_HANDLER(a, OnMapEvent));
    bus.AddEventHandler(EVENT_HANDLER(b, OnMapEvent));
    Post("outer");
    // Shows that the bus delivers normally again once the nested post is over.
    Post("again");
    EXPECT_EQ(log, (std::vector<std::string>{"a:outer", "a:inner", "b:inner", "b:outer", "a:again", "b:again"}));
}

TEST_F(EventManagerTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.also = [](const MapEvent&) { throw std::runtime_error("broken"); };
    bus.AddEventHandler(EVENT_HANDLER(a, OnMapEvent));
    bus.AddEventHandler(EVENT_HANDLER(b, OnMapEvent));
    int resets = 0;
    // MapEvent is named so that the handlers are found; under its own type the event would reach
    // no one and nothing would throw.
    EXPECT_NO_THROW(bus.HandleEvent<MapEvent>(CountedEvent(resets)));
    EXPECT_EQ(log, (std::vector<std::string>{"a:counted", "b:counted"}));
    // The reset still takes place after a handler has thrown.
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken"), std::string::npos) << logged[0];
}

TEST_F(EventManagerTest, HandlersOfDestroyedObjectsAreNeverCalled) {
    Scene scene;
    Node& tapped = scene.CreateNode("Crusher");
    auto& target = tapped.AddComponent<BusTapTarget>();
    target.log = &log;
    auto& other = scene.CreateNode("Blender").AddComponent<BusTapTarget>();
    other.log = &log;
    bus.AddEventHandler(EVENT_HANDLER(target, OnTap));
    // Registered twice, so that the destroyed target below leaves two registrations behind.
    bus.AddEventHandler(EVENT_HANDLER(target, OnTap));
    bus.AddEventHandler(EVENT_HANDLER(other, OnTap));
    bus.HandleEvent(MapInputEvent(Ref<Node>(tapped)));
    EXPECT_EQ(log, (std::vector<std::string>{"mine", "mine", "other"}));

    // A scene object is dropped with a warning for each of its registrations.
    log.clear();
    scene.DestroyImmediate(&tapped);
    // The first post drops both dead registrations. The second finds them gone, which is why there
    // are two warnings and not four.
    bus.HandleEvent(MapInputEvent(nullptr));
    bus.HandleEvent(MapInputEvent(nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"other", "other"}));
    const std::string warning = "BusTapTarget destroyed but its MapInputEvent handler (BusTapTarget.OnTap) is still "
                                "registered, removing handler now.  The object should remove this handler itself to "
                                "minimize leaks.";
    EXPECT_EQ(logged, (std::vector<std::string>{warning, warning}));

    // A plain object is skipped quietly; its owner removes the handler.
    log.clear();
    logged.clear();
    Listener& gone = Make("gone");
    bus.AddEventHandler(EVENT_HANDLER(gone, OnMapEvent));
    // Destroys the listener while its handler is still registered.
    listeners.clear();
    Post("1");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logged.empty());
}
