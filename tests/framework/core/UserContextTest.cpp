/*
 * Checks the typed handles that read and write values by key in the one shared user context. A
 * change made through a handle goes first to the context's own stream and then to the observers of
 * that key, and other handles on the key see the same value. A handle does not make its key when
 * it is built; the first read or write does, and the type used then stays with the key. The
 * fixture writes both streams into one list, so their order can be compared.
 */
#include "CoreTestSupport.h"

#include "framework/core/ConfigProperty.h"
#include "framework/core/ContextProperty.h"
#include "framework/core/SystemProperties.h"
#include "framework/core/UserContext.h"

#include <boost/describe.hpp>

#include <cmath>
#include <functional>
#include <vector>

using namespace Quillon;

namespace {
// A record held by pointer; its two members show up by name in the stored JSON text.
struct Crate {
    int32_t Count = 0;
    std::vector<int32_t> Slots;
};
BOOST_DESCRIBE_STRUCT(Crate, (), (Count, Slots))

class UserContextTest : public CoreTest {
protected:
    // What the context stream and a later observer of the key heard, in the order they heard it.
    std::vector<std::string> heard;
    // Kept as members so both stay subscribed after Listen returns. Assigning a new one ends the
    // old one, or the context's lines would appear twice after a second Listen.
    Subscription relay;
    Subscription observer;

    template <class T>
    void Listen(ContextProperty<T>& handle) {
        relay =
            UserContext::Instance().Subscribe([this](const Property& p) { heard.push_back("context " + p.Text()); });
        observer =
            handle.Subscribe([this, &handle](const auto&) { heard.push_back("handle " + handle.RawData()->Text()); });
        // Subscribing to a handle calls back at once with the present value, so what was heard so
        // far is dropped.
        heard.clear();
    }
};

// Numbers and texts change by value (a null text is not ""), records by identity; SetAndRaise and Raise always notify.
TEST_F(UserContextTest, ASetNotifiesOnlyAChangeAndTheContextHearsItFirst) {
    ContextProperty<int32_t> level{"Level"};
    Listen(level);
    // Equal to the default of 0, so nothing is heard. The 6 is a change, and SetAndRaise repeats
    // it without one: four lines in all.
    level.Set(0);
    level.Set(6);
    level.SetAndRaise(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"context 6", "handle 6", "context 6", "handle 6"}));

    ContextProperty<std::string> name{"Name"};
    Listen(name);
    // A new text starts as null, so this is silent; the step to "" and the step back to null are
    // the two changes.
    name.Set(std::nullopt);
    name.Set("");
    name.Set("");
    name.Set(std::nullopt);
    EXPECT_EQ(heard, (std::vector<std::string>{"context ", "handle ", "context null", "handle null"}));

    ContextProperty<float> volume{"Volume"};
    // NaN is not equal to itself under ==, yet setting it twice must not count as a change.
    volume.Set(std::nanf(""));
    Listen(volume);
    volume.Set(std::nanf(""));
    EXPECT_TRUE(heard.empty());

    ContextProperty<std::shared_ptr<Crate>> crate{"Crate"};
    Listen(crate);
    crate.Raise();
    auto record = std::make_shared<Crate>();
    crate.Set(record);
    crate.Set(record);
    // A change inside the record keeps the same pointer, so nobody hears of it until Raise.
    record->Count = 4;
    crate.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"context null", "handle null", R"(context {"Count":0,"Slots":[]})",
                                               R"(handle {"Count":0,"Slots":[]})", R"(context {"Count":4,"Slots":[]})",
                                               R"(handle {"Count":4,"Slots":[]})"}));
    EXPECT_EQ(crate.Value(), record);
}

TEST_F(UserContextTest, ANewKeyIsAnnouncedOnceWithItsDefault) {
    std::vector<std::string> made;
    auto relay =
        UserContext::Instance().Subscribe([&](const Property& p) { made.push_back(p.Key() + "=" + p.Text()); });
    ContextProperty<int64_t> gem{"Gem"};
    // Building the handle has not made the key. The first Value() makes it and announces 0; the
    // second finds it there and stays silent.
    EXPECT_FALSE(UserContext::Instance().Has("Gem"));
    EXPECT_EQ(gem.Value(), 0);
    EXPECT_EQ(gem.Value(), 0);
    EXPECT_EQ(made, std::vector<std::string>{"Gem=0"});
}

TEST_F(UserContextTest, AKeyHasOneTypeAndAClashYieldsNothing) {
    ContextProperty<int32_t> number{"X"};
    number.Set(7);
    ContextProperty<std::string> text{"X"};
    EXPECT_EQ(text.RawData(), nullptr);
    EXPECT_EQ(text.Value(), std::nullopt);
    // The write is dropped and logged, and the number under the key stays 7.
    text.Set("seven");
    EXPECT_TRUE(Logged("Invalid Cast string to int32")) << logged;
    EXPECT_EQ(number.Value(), 7);
}

TEST_F(UserContextTest, ItemIsTheStoredForm) {
    auto& context = UserContext::Instance();
    ContextProperty<std::string>{"Text"}.Set("abc");
    // One above 2 to the power of 53, which a double cannot hold, so the digits survive only if no
    // double is involved.
    ContextProperty<int64_t>{"Ticks"}.Set(9'007'199'254'740'993);
    ContextProperty<std::shared_ptr<Crate>>{"Crate"}.Value();
    // "b" goes in before "a" and must come out first: the stored form keeps the order of
    // insertion.
    ContextProperty<std::shared_ptr<OrderedMap<std::string, std::string>>>{"Dict"}.Set(
        std::make_shared<OrderedMap<std::string, std::string>>(
            OrderedMap<std::string, std::string>{{"b", "1"}, {"a", "2"}}));
    EXPECT_EQ(context.Item("Text"), "abc");
    EXPECT_EQ(context.Item("Ticks"), "9007199254740993");
    EXPECT_EQ(context.Item("Crate"), "null");
    EXPECT_EQ(context.Item("Dict"), R"({"b":"1","a":"2"})");
    // Asking for a missing key does not create it, as the Has check after it shows.
    EXPECT_EQ(context.Item("Missing"), std::nullopt);
    EXPECT_FALSE(context.Has("Missing"));
}

// The framework's handles and the game's own handles on the same keys are one value.
TEST_F(UserContextTest, HandlesOnOneKeyShareItAndReleaseOnlyTheirOwn) {
    ContextProperty<std::string> gameUserId{"UserId"};
    std::vector<std::string> first, second;
    auto a = SystemProperties::UserID.Subscribe([&](const auto& v) { first.push_back(v.value_or("-")); });
    auto b = gameUserId.Subscribe([&](const auto& v) { second.push_back(v.value_or("-")); });
    gameUserId.Set("u1");
    EXPECT_EQ(SystemProperties::UserID.Value(), "u1");
    // Ends the subscriptions made through this handle only. The handle can still write: "u2"
    // reaches the other observer but not this one.
    SystemProperties::UserID.Dispose();
    SystemProperties::UserID.Set("u2");
    EXPECT_EQ(first, (std::vector<std::string>{"-", "u1"}));
    EXPECT_EQ(second, (std::vector<std::string>{"-", "u1", "u2"}));
    // A handle built without a key uses the full name of its type.
    EXPECT_EQ((ContextProperty<std::shared_ptr<ConfigProperty>>().Key()), "Quillon.ConfigProperty");
}

// A static handle outlives a torn-down context and finds the new one.
TEST_F(UserContextTest, AHandleFindsTheContextAfterATeardown) {
    static ContextProperty<int32_t> level{"Level"};
    level.Set(3);
    auto kept = level.Subscribe([](const int32_t&) {});
    Lifetime::TeardownAll();
    // Checked before the next read, because that read makes a new context, where Level is back at
    // 0.
    EXPECT_FALSE(UserContext::Exists());
    EXPECT_EQ(level.Value(), 0);
    level.Set(4);
    EXPECT_EQ(UserContext::Instance().Item("Level"), "4");
}
} // namespace
