#include "engine/base/OrderedMap.h"

#include "engine/base/Reflect.h"

#include <gtest/gtest.h>

namespace {
template <class K, class V>
std::vector<K> KeysOf(const OrderedMap<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, WalksInInsertionOrder) {
    OrderedMap<std::string, int> map;
    map.insert_or_assign("z", 1);
    map.insert_or_assign("a", 2);
    map.insert_or_assign("m", 3);
    EXPECT_FALSE(map.insert_or_assign("z", 10).second) << "an existing key keeps its place";
    EXPECT_TRUE(map.erase(std::string_view("a")));
    map.GetOrAdd("a") += 5;
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"z", "m", "a"}));
    EXPECT_EQ(map.at("z"), 10);
    EXPECT_EQ(map.at("a"), 5);
    EXPECT_FALSE(map.erase("nothing"));
}

TEST(OrderedMapTest, AMissingKeyFailsAndNeverInserts) {
    OrderedMap<int, int> map{{1, 1}};
    EXPECT_THROW(map.at(2), std::out_of_range);
    EXPECT_EQ(map.find(2), map.end());
    EXPECT_FALSE(map.contains(2));
    EXPECT_EQ(map.size(), 1u);
}

TEST(OrderedMapTest, ValuesKeepTheirAddress) {
    OrderedMap<int, std::string> map;
    std::string& first = map.GetOrAdd(0);
    first = "first";
    for (int i = 1; i < 1000; ++i)
        map.insert_or_assign(i, std::to_string(i));
    for (int i = 1; i < 1000; i += 2)
        map.erase(i);
    EXPECT_EQ(&map.at(0), &first);
    EXPECT_EQ(first, "first");
}

TEST(OrderedMapTest, ACopyIsIndependent) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    OrderedMap<std::string, int> copy = map;
    copy.at("b") = 9;
    copy.erase("a");
    EXPECT_EQ(map.at("b"), 1);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"b"}));
    EXPECT_EQ(&copy.find("b")->second, &copy.begin()->second) << "the copy's index points into the copy";
}

TEST(OrderedMapTest, KeepsItsOrderThroughJson) {
    OrderedMap<std::string, int> map;
    ASSERT_TRUE(FromJsonText(R"({"z":1,"a":2,"m":3})", map));
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(ToJsonText(map), R"({"z":1,"a":2,"m":3})");
}
} // namespace
