/*
 * Holds the static helpers of GameUtilities to exact results: time texts, slot positions for piled
 * products, coin income, list scrolling, the combination search and text parsing. Most checks call
 * a helper and compare its value directly, while the placement and scrolling tests build a small
 * Scene and read the changed nodes back. The scrolling test also has to run frames, because the
 * movement is spread over time. Clock, log sink, screen and search counter are shared by the whole
 * process, so a test that touches one resets it or relies on the helper to do so.
 */
#include "game/common/GameUtilities.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>

using Found = std::map<int, std::vector<std::vector<int>>>;

TEST(GameUtilitiesTest, TimeTexts) {
    struct Case {
        // A plain function pointer is enough because the formatters are static and share one
        // signature; a helper taking ticks would also fit it, so the unit must be watched when
        // adding rows.
        std::string (*format)(int64_t);
        int64_t seconds;
        const char* text;
    };
    using G = GameUtilities;
    // The rows sit on the borders where a text changes shape. The minute form never rolls into
    // hours, so 3661 seconds are 61 x 60 + 1 and read 61:01, while 90061 seconds are 86400 + 3600
    // + 60 + 1, one of each unit. Negative input reads as zero or as the just-now key.
    const Case cases[] = {
        {G::SecondToString_MinuteSecond, 59, "00:59"},
        {G::SecondToString_MinuteSecond, 3661, "61:01"},
        {G::SecondToString_MinuteSecond, 6000, "100:00"},
        {G::SecondToString_MinuteSecond, -5, "00:00"},
        {G::SecondToString_Short, 125, "02 : 05"},
        {G::SecondToString_Full, 0, "00:00:00"},
        {G::SecondToString_Full, 59, "00:00:59"},
        {G::SecondToString_Full, 90061, "1d01:01:01"},
        {G::SecondToStringHourAndMinute, 59, "TimeJustNow"},
        {G::SecondToStringHourAndMinute, -1, "TimeJustNow"},
        {G::SecondToStringHourAndMinute, 60, "1m"},
        {G::SecondToStringHourAndMinute, 3600, "1h"},
        {G::SecondToStringHourAndMinute, 3661, "1h1m"},
        {G::SecondToStringHourAndMinute, 90000, "25h"},
        {G::SecondToStringDayOrHourAndMinute, 90061, "1d"},
        {G::SecondToStringDayOrHourAndMinute, 7260, "2h1m"},
        {G::SecondToStringDayOrHourAndMinute, 30, "TimeJustNow"},
        {G::SecondToString_FullDayHourMinuteSecond, 0, "0s"},
        {G::SecondToString_FullDayHourMinuteSecond, 59, "59s"},
        {G::SecondToString_FullDayHourMinuteSecond, 60, "1m0s"},
        {G::SecondToString_FullDayHourMinuteSecond, 3600, "1h0s"},
        {G::SecondToString_FullDayHourMinuteSecond, 90061, "1d1h1m"},
    };
    // The seconds are printed on failure because many rows share this one line.
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.seconds), c.text) << c.seconds;

    // These helpers take ticks, not seconds. Zero gives all three parts, whereas five seconds
    // leave the hours out.
    EXPECT_EQ(G::TimeToString(0), "00 : 00 : 00");
    EXPECT_EQ(G::TimeToString(5 * ticks::PerSecond), "00 : 05");
    EXPECT_EQ(G::TimeToString(3725 * ticks::PerSecond), "01 : 02 : 05");
    // Hours run past a day here: 102 x 3600 is 367200, and the remaining 2800 seconds are 46
    // minutes and 40 seconds.
    EXPECT_EQ(G::TimeToString(370000 * ticks::PerSecond), "102 : 46 : 40");
    // The array holds days, hours and minutes for a localized text; the last second of 90061 is
    // dropped.
    EXPECT_EQ(G::SecondToString_FullDayHourMinute_Localize(90061), (std::array<int64_t, 3>{1, 1, 1}));
    // Clock texts of waits drop whole days and never read below nothing.
    EXPECT_EQ(G::TicksToClock(3725 * ticks::PerSecond + 9'999'999), "01:02:05");
    EXPECT_EQ(G::TicksToClock(25 * ticks::PerHour), "01:00:00");
    EXPECT_EQ(G::TicksToClock(-ticks::PerMinute), "00:00:00");
}

TEST(GameUtilitiesTest, ProductSlotsFillAlongZThenXThenUp) {
    const glm::vec3 cell(1, 1, 1);
    // Four slots fill the bottom layer, centred on the origin, so the half-cell offsets are 0.5
    // and -0.5. The fifth slot starts over at the first cell, one cell height up.
    EXPECT_EQ(GameUtilities::ProductSlots(5, 2, 2, cell, SortType::Normal),
              (std::vector<glm::vec3>{
                  {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}));
    auto hexagon = GameUtilities::ProductSlots(6, 2, 2, cell, SortType::Hexagon);
    // The second column is pushed half a cell along z: 0.5 becomes 1 and, in the next check, -0.5
    // becomes 0.
    EXPECT_EQ(hexagon[2], glm::vec3(-0.5f, 0, 1));
    EXPECT_EQ(hexagon[3], glm::vec3(-0.5f, 0, 0));
    EXPECT_EQ(hexagon[4], glm::vec3(0.5f, 1, 0.5f)) << "the column count runs on through the layers";
    // A 3 x 2 grid with odd rows: centred on the middle cell.
    EXPECT_EQ(GameUtilities::ProductSlots(1, 3, 3, glm::vec3(2, 1, 2), SortType::Normal)[0], glm::vec3(2, 0, 2));
    // A sort type outside the enum gives no slots, and the single-slot form below answers with the
    // origin, which a caller cannot tell from a real position.
    EXPECT_TRUE(GameUtilities::ProductSlots(3, 2, 2, cell, static_cast<SortType>(7)).empty());
    EXPECT_EQ(GameUtilities::SortProducts(3, 2, 2, cell, static_cast<SortType>(7)), glm::vec3(0));
    // The count is one-based: five products give the position of slot index 4.
    EXPECT_EQ(GameUtilities::SortProducts(5, 2, 2, cell, SortType::Normal), glm::vec3(0.5f, 1, 0.5f));
}

TEST(GameUtilitiesTest, ConePilesNarrowAndOverfillWithoutDividingByZero) {
    const glm::vec3 cell(1, 1, 1);
    auto cone = GameUtilities::ProductSlots(8, 2, 2, cell, SortType::Cone);
    // Above the full 2 x 2 base the pile keeps its two x positions but narrows to a single row at
    // z = 0.
    EXPECT_EQ(cone[4], glm::vec3(0.5f, 1, 0));
    EXPECT_EQ(cone[5], glm::vec3(-0.5f, 1, 0));
    // Six fit; the rest go on up in one-row layers.
    EXPECT_EQ(cone[6], glm::vec3(0.5f, 2, 0));
    EXPECT_EQ(cone[7], glm::vec3(-0.5f, 2, 0));
    // One slot above the bottom layer aims at its layer's first cell.
    EXPECT_EQ(GameUtilities::SortProducts(6, 2, 2, cell, SortType::Cone), glm::vec3(0.5f, 1, 0));
    // In the bottom layer the third product still gets its own cell, the same one as slot index 2.
    EXPECT_EQ(GameUtilities::SortProducts(3, 2, 2, cell, SortType::Cone), glm::vec3(-0.5f, 0, 0.5f));
    // The height agrees with whole layers of four: the 19 products before the twentieth give 19 /
    // 4 = 4.
    EXPECT_EQ(GameUtilities::SortProducts(20, 2, 2, cell, SortType::Cone), glm::vec3(0.5f, 4, 0));
    // With no rows and no columns the caller still gets as many slots as it asked for.
    EXPECT_EQ(GameUtilities::ProductSlots(2, 0, 0, cell, SortType::Cone).size(), 2u);
}

namespace {
// The least a product needs for the templated helpers: a node to place and a coin value to read
// and write.
class Crate : public Component {
public:
    double CoinValue() const { return _coins; }
    void SetCoinValue(double coins) { _coins = coins; }

private:
    // Starts at 1 rather than 0, so that adding coins can be told from overwriting them.
    double _coins = 1;
};
} // namespace

TEST(GameUtilitiesTest, ProductsArePlacedAndPaidThroughTheirNodes) {
    Scene scene;
    std::vector<Crate*> crates;
    for (int n = 0; n < 3; ++n) {
        Node& node = scene.CreateNode("crate");
        // The turn makes the rotation check below meaningful, since placing a product must also
        // straighten it.
        node.SetLocalEuler({0, 45, 0});
        crates.push_back(&node.AddComponent<Crate>());
    }
    GameUtilities::SortProducts(crates, 2, 2, glm::vec3(1), SortType::Normal);
    EXPECT_EQ(crates[1]->GetNode().LocalPosition(), glm::vec3(0.5f, 0, -0.5f));
    // glm takes w first, so this is the identity rotation.
    EXPECT_EQ(crates[1]->GetNode().LocalRotation(), glm::quat(1, 0, 0, 0));

    GameUtilities::AddCoin(crates, 100, 1.5f);
    // The long factor is the float 3.95 widened to double, and the comparisons below are exact, so
    // type and order of the arithmetic matter. It comes to 2.5 x 3.95, about 9.875.
    double added = 1.5 * 100.0 / 60 * 3.950000047683716;
    EXPECT_EQ(crates[2]->CoinValue(), 1 + added);
    EXPECT_EQ(GameUtilities::CoinAddedByProcessing(100, 1.5f), added);
}

TEST(GameUtilitiesTest, SnapToScrollsTheItemUpAndThenCallsBack) {
    // The clock is shared between tests, so it starts from zero before timed movement is measured.
    Time::Reset();
    Scene scene;
    Node& list = scene.CreateNode("List");
    auto& scroll = list.AddComponent<ScrollRect>();
    // Without limits or inertia the scroll view does not pull the content back or carry it on,
    // which leaves SnapTo as the only thing moving it.
    scroll.MovementType = ScrollMovement::Unrestricted;
    scroll.Inertia = false;
    Node& content = scene.CreateNode("Content", &list);
    scroll.Content = &content.AddComponent<RectTransform>();
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    // The third value is the top padding, the 8 in the sum below.
    layout.Padding = {0, 0, 8, 0};
    for (int n = 0; n < 4; ++n) {
        auto& item = scene.CreateNode("Item", &content).AddComponent<RectTransform>();
        item.SizeDelta = {100, 50};
    }
    bool called = false;
    GameUtilities::SnapTo(scroll, 2, layout, 10, 4, 0.2f, 0.1f, [&] { called = true; });
    // Thirty frames of 0.02 seconds make 0.6, twice the 0.2 and 0.1 seconds passed in, so the
    // movement has ended.
    for (int frame = 0; frame < 30; ++frame)
        scene.RunFrame(0.02f);
    // 2 x 10 spacing + 3 x 50 items + 8 padding - 4 offset.
    EXPECT_FLOAT_EQ(scroll.Content->AnchoredPosition.y, 174);
    EXPECT_TRUE(called);

    bool missing = false;
    // The list has no item 9. The callback still runs, and before SnapTo returns, as no frame
    // follows.
    GameUtilities::SnapTo(scroll, 9, layout, 10, 4, 0.2f, 0, [&] { missing = true; });
    EXPECT_TRUE(missing);
}

TEST(GameUtilitiesTest, CombinationSearchFindsWhatItsBoundedWalkReaches) {
    const int small[] = {1, 2, 3};
    // The arguments are the lowest and highest sum, the lowest and highest number of parts, and
    // the values to draw from. The result maps each sum to its combinations.
    EXPECT_EQ(GameUtilities::GetCombination(2, 2, 1, 1, small), (Found{{2, {{2}, {2}}}}));
    EXPECT_EQ(GameUtilities::GetCombination(5, 5, 3, 3, small), (Found{{5, {{1, 1, 3}, {1, 2, 2}}}}));
    // 1 + 2 + 3 also makes six but is not found, so callers must not take the result as complete.
    EXPECT_EQ(GameUtilities::GetCombination(6, 6, 3, 3, small), (Found{{6, {{2, 2, 2}}}}));
    EXPECT_EQ(GameUtilities::GetCombination(4, 6, 2, 3, small),
              (Found{{4, {{1, 3}, {2, 2}, {1, 1, 2}}}, {5, {{2, 3}, {1, 1, 3}, {1, 2, 2}}}, {6, {{3, 3}, {2, 2, 2}}}}));
    const int wide[] = {1, 2, 3, 5, 10};
    EXPECT_TRUE(GameUtilities::GetCombination(10, 10, 2, 3, wide).empty()) << "5 + 5 is never tried";
}

TEST(GameUtilitiesTest, CombinationSearchStopsAfterTenThousandStepsInAll) {
    std::vector<int> values(40);
    for (int n = 0; n < 40; ++n)
        values[n] = n + 1;
    int debugLines = 0;
    // The sink counts only the line the search writes when it is cut short and swallows the rest
    // of the log.
    Log::SetSink([&](LogLevel, std::string_view line) { debugLines += line == "??????????Calculate??????????"; });
    auto found = GameUtilities::GetCombination(1, 400, 1, 12, values);
    // The sink refers to a local counter, so it is removed before the test can end, even through a
    // failed assertion.
    Log::SetSink({});
    // The counter is a static member that keeps its value after the call, which lets the test read
    // how far the search went.
    EXPECT_GT(GameUtilities::checkStuckGetCombination, 10000);
#ifndef NDEBUG
    EXPECT_EQ(debugLines, GameUtilities::checkStuckGetCombination - 10000) << "one line for each search cut short";
#endif
    ASSERT_FALSE(found.empty());
    // The map is ordered by sum, so its last key is the highest amount reached.
    EXPECT_LT(found.rbegin()->first, 400) << "later amounts are never reached";
    const int small[] = {1, 2, 3};
    // If the counter were not reset, this small search would already be over the limit and find
    // nothing.
    EXPECT_EQ(GameUtilities::GetCombination(6, 6, 3, 3, small), (Found{{6, {{2, 2, 2}}}})) << "each call starts afresh";
}

TEST(GameUtilitiesTest, VersionsRewardsAndNumberLists) {
    // Each part weighs a thousand times the next: 1 x 1000000 + 2 x 1000 + 3. Empty parts are
    // skipped and a fourth is ignored.
    EXPECT_EQ(GameUtilities::ParseVersionToLong("1.2.3"), 1002003);
    EXPECT_EQ(GameUtilities::ParseVersionToLong("1..2.3"), 1002003);
    EXPECT_EQ(GameUtilities::ParseVersionToLong("1.2.3.9"), 1002003);
    // Too few parts or a part that is no number gives 0, which ranks below the real versions
    // above.
    for (const char* bad : {"1.2", "", "1.2.x"})
        EXPECT_EQ(GameUtilities::ParseVersionToLong(bad), 0) << bad;

    // Rewards are split by a bar and their parts by a colon. The type may be a name or a number, 7
    // being Chest, and the ID may be left out.
    auto rewards = GameUtilities::ParseRewardData("Coin:100|7:1:c1");
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0].RewardType, RewardType::Coin);
    EXPECT_EQ((*rewards)[0].ID, "");
    EXPECT_EQ((*rewards)[1].RewardType, RewardType::Chest);
    EXPECT_EQ((*rewards)[1].ID, "c1");
    // One bad entry rejects the whole text: names are case-sensitive, a value is required, a
    // trailing bar counts as an empty entry, and number 99 names no type.
    for (const char* bad : {"coin:1", "Coin", "Coin:1|", "Coin:x", "99:1"})
        EXPECT_EQ(GameUtilities::ParseRewardData(bad), std::nullopt) << bad;

    EXPECT_EQ(GameUtilities::ConvertStringArrayToValue<int>("1;2;3", ';'), (std::vector<int>{1, 2, 3}));
    // A list is all or nothing: an empty piece, even after a trailing separator, or leftover
    // letters give nullopt instead of a shortened list.
    for (const char* bad : {"1;2;", "", "3x", "1;;2"})
        EXPECT_EQ(GameUtilities::ConvertStringArrayToValue<int>(bad, ';'), std::nullopt) << bad;
    EXPECT_EQ(GameUtilities::ConvertStringArrayToValue<float>("0.5|2", '|'), (std::vector<float>{0.5f, 2}));
}
