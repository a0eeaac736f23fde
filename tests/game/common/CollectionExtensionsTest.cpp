/*
 * Checks the helpers for vectors and maps: copying and clearing ranges, looking up keys and
 * defaults, removing duplicates and testing for content. Each test works on small literal data,
 * and some steps go on from the result of the step before.
 */
#include "game/common/CollectionExtensions.h"

#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

TEST(CollectionExtensionsTest, CopyGrowsAShortDestinationAndKeepsOrErasesTheRest) {
    const std::vector<int> source{1, 2, 3};
    std::vector<int> none;
    CollectionExtensions::Copy(source, none, 0, 0);
    EXPECT_EQ(none, source);

    std::vector<int> long_(10, 9);
    CollectionExtensions::Copy(source, long_, 0, 0);
    EXPECT_EQ(long_, (std::vector<int>{1, 2, 3, 9, 9, 9, 9, 9, 9, 9}));
    // The arguments after the vectors are source start, destination start, length and whether to
    // erase the rest. One item from index 1 puts 2 in front, and the other nine become 0.
    CollectionExtensions::Copy(source, long_, 1, 0, 1, true);
    EXPECT_EQ(long_, (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    std::vector<int> shifted{7, 8, 9};
    // Writing three items from index 2 needs five places, so the vector grows from three; 7 and 8
    // before the start are kept.
    CollectionExtensions::Copy(source, shifted, 0, 2);
    EXPECT_EQ(shifted, (std::vector<int>{7, 8, 1, 2, 3}));

    std::vector<double> widened;
    CollectionExtensions::Copy(source, widened, 0, 0, 2);
    EXPECT_EQ(widened, (std::vector<double>{1, 2}));
}

TEST(CollectionExtensionsTest, ClearResetsFromTheStartToTheEndOrForALength) {
    std::vector<std::string> words{"a", "b", "c", "d", "e"};
    // A length of zero resets nothing, so "d" at index 3 survives.
    CollectionExtensions::Clear(words, 3, 0);
    CollectionExtensions::Clear(words, 4, -1);
    EXPECT_EQ(words[3], "d");
    // Without a length it clears through to the end: indexes 2, 3 and 4.
    CollectionExtensions::Clear(words, 2);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "", "", ""}));
    // 99 is more than the five words there are, and the range is cut to the end.
    CollectionExtensions::Clear(words, 0, 99);
    EXPECT_EQ(words, std::vector<std::string>(5));
}

TEST(CollectionExtensionsTest, DictionariesAndSequences) {
    OrderedMap<std::string, int> counts{{"z", 1}, {"a", 2}, {"m", 1}};
    EXPECT_EQ(CollectionExtensions::KeyByValue(counts, 1), "z") << "the first in insertion order";
    // No entry has the value 5, so the answer is an empty key, not an error.
    EXPECT_EQ(CollectionExtensions::KeyByValue(counts, 5), "");

    // Returns a reference into the map: the missing key is added with 0, and += 4 writes to that
    // stored entry.
    CollectionExtensions::GetDefault(counts, "new") += 4;
    EXPECT_EQ(counts.at("new"), 4);
    EXPECT_EQ(CollectionExtensions::GetDefault(counts, "other", 7), 7);
    EXPECT_TRUE(counts.contains("other")) << "a missing key is added";
    EXPECT_EQ(CollectionExtensions::GetDefault(counts, "a", 7), 2);

    struct Item {
        char key;
        int n;
    };
    const std::vector<Item> items{{'a', 1}, {'b', 2}, {'a', 3}, {'c', 4}};
    auto distinct = CollectionExtensions::Distinct(items, [](const Item& item) { return item.key; });
    ASSERT_EQ(distinct.size(), 3u);
    // The first item of each key wins: 'a' keeps n 1, and the later item with n 3 is dropped.
    EXPECT_EQ(distinct[0].n, 1);
    EXPECT_EQ(distinct[2].n, 4);

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(missing));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(items));
    EXPECT_TRUE(CollectionExtensions::Contains(std::vector<std::string>{"x", "y"}, "y"));
    EXPECT_FALSE(CollectionExtensions::Contains(std::vector<int>{1, 2}, 3));
}
