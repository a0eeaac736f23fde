// The framework's small utilities: statistics bands, named events, record copies, one-of-a-kind holders, stream
// stages and today's date.
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/AbstractProcessor.h"
#include "framework/core/LogEvent.h"
#include "framework/core/Singletons.h"
#include "framework/core/Statistics.h"
#include "framework/core/Util.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Quillon;

namespace {
// Holds a plain text, a list and a shared pointer, so the clone test can tell a member that is
// copied from one that is shared.
struct Crate {
    std::string label;
    std::vector<int> bottles;
    std::shared_ptr<int> owner;
};
BOOST_DESCRIBE_STRUCT(Crate, (), (label, bottles, owner))

struct Keeper : SingletonBehaviour<Keeper> {};
struct Finder : SingletonMono<Finder> {};

// One input gives one output of another type: 21 goes in as a number and "42" is pushed out as
// text.
struct Doubler : AbstractProcessor<int, std::string> {
    void OnNext(const int& value) override { Push(std::to_string(value * 2)); }
};
} // namespace

TEST(SmallUtilitiesTest, StatisticsBandsAndSteps) {
    // The result is the highest band start that does not exceed the value: 5 lies between 3 and 10
    // and gives 3, while 10 meets its own band. A value below the first band gives 0.
    EXPECT_EQ(Statistics::GroupingValue(5, std::vector<int>{1, 3, 10}), 3);
    EXPECT_EQ(Statistics::GroupingValue(10, std::vector<int>{1, 3, 10}), 10);
    EXPECT_EQ(Statistics::GroupingValue(0, std::vector<int>{1, 3}), 0);
    // Whole steps are counted, then multiplied back: 17 holds three steps of 5, so 15.
    EXPECT_EQ(Statistics::GroupWithStep(17, 5), 15);
    EXPECT_EQ(Statistics::GroupWithStep(-7, 3), -6) << "toward zero";
    EXPECT_EQ(Statistics::GroupWithStep(7.5, 2.0), 6.0);
    // A step of zero yields 0 instead of dividing by it.
    EXPECT_EQ(Statistics::GroupWithStep(9, 0), 0);
}

TEST(SmallUtilitiesTest, ALogEventKeepsItsNameValueAndParameters) {
    LogEvent event("level_up", 1.5f);
    event.Param("map", "2").Param("seed", "7");
    const LogEvent copy(event);
    EXPECT_EQ(copy.Name(), "level_up");
    EXPECT_FLOAT_EQ(copy.Value(), 1.5f);
    // The event's own value can also be read as a text parameter named "Value", though no Param
    // call added it.
    EXPECT_EQ(copy.Get("Value"), "1.5");
    EXPECT_TRUE(copy.Has("seed"));
    EXPECT_FALSE(copy.Has("gold"));
    // A missing parameter throws, so a caller that is unsure asks Has first.
    EXPECT_THROW(copy.Get("gold"), std::out_of_range);
}

TEST(SmallUtilitiesTest, ACloneCopiesListsAndSharesWhatIsHeldByPointer) {
    Crate crate{"Merlot", {1, 2}, std::make_shared<int>(4)};
    Crate copy = Util::Clone(crate);
    // These changes come after the clone, so the copy must still show two bottles and the old
    // label.
    crate.bottles.push_back(3);
    crate.label = "Syrah";
    EXPECT_EQ(copy.label, "Merlot");
    EXPECT_EQ(copy.bottles, (std::vector<int>{1, 2}));
    // Compares the pointers, not the numbers: both crates refer to the same int.
    EXPECT_EQ(copy.owner, crate.owner);
    EXPECT_EQ(Util::Clone(std::vector<Crate>{crate}).front().bottles.size(), 3u);
}

TEST(SmallUtilitiesTest, OneOfAKind) {
    Scene scene;
    Node& first = scene.CreateNode("First");
    first.AddComponent<Keeper>();
    Node& second = scene.CreateNode("Second");
    second.AddComponent<Keeper>();
    scene.RunFrame(1.0f / 60);
    EXPECT_EQ(Keeper::Instance(), first.GetComponent<Keeper>());
    EXPECT_EQ(scene.FindRoot("Second"), nullptr) << "the later one's node is gone";

    // Asking whether an instance is valid must not make one; the call to instance() below does
    // that.
    EXPECT_FALSE(Finder::IsInstanceValid());
    Finder& made = Finder::instance();
    EXPECT_EQ(made.GetNode().Name(), "[@Finder]");
    EXPECT_EQ(&Finder::instance(), &made);
    made.Reset();
    EXPECT_EQ(made.GetNode().Name(), "Finder");

    EXPECT_EQ(&Singleton<std::string>::instance(), &Singleton<std::string>::instance());
}

TEST(SmallUtilitiesTest, AStreamStageTurnsInputsIntoOutputs) {
    Doubler stage;
    std::vector<std::string> heard;
    bool ended = false;
    std::string error;
    auto subscriptions = stage.Subscribe([&](const std::string& out) { heard.push_back(out); },
                                         [&](const std::string& e) { error = e; }, [&] { ended = true; });
    stage.OnNext(2);
    stage.OnNext(21);
    stage.OnError("dry well");
    // An error does not close the stage: the completion sent after it is still heard.
    stage.OnCompleted();
    EXPECT_EQ(heard, (std::vector<std::string>{"4", "42"}));
    EXPECT_EQ(error, "dry well");
    EXPECT_TRUE(ended);
}

TEST(SmallUtilitiesTest, TodayIsLocalMidnight) {
    const int64_t today = Util::GetCurrentDate();
    EXPECT_EQ(today % ticks::PerDay, 0);
    EXPECT_LE(today, Time::NowLocalTicks());
    EXPECT_GT(today + ticks::PerDay, Time::NowLocalTicks());
}
