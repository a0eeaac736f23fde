/*
 * Checks how amounts become short display texts and how some texts and numbers are converted back.
 * The cases sit mostly at the borders between units, where rounding, cutting and float precision
 * decide the text. One test swaps the display culture, which is shared state, and restores it
 * through a guard.
 */
#include "game/common/DoubleExtensions.h"
#include "framework/core/TextFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// Sets the culture for one scope. The destructor puts US English back even when a failed ASSERT
// leaves the test early.
struct DisplayCulture {
    explicit DisplayCulture(NumberCulture culture) { NumberCulture::SetDisplay(std::move(culture)); }
    ~DisplayCulture() { NumberCulture::SetDisplay(NumberCulture::UsEnglish()); }
};
} // namespace

TEST(DoubleExtensionsTest, AmountTexts) {
    struct Case {
        double value;
        const char* text;
    };
    // Thousands are cut to two decimals and then rounded to one: 1250 gives 1.25 and so 1.3K.
    // Millions are only cut: 1999999 gives 1.9M. The step to T lies at 999999995904, which is 1e12
    // as a float, and the step to AA at 999999986991104, which is 1e15 as a float.
    const Case cases[] = {
        {999, "999"},
        {999.5, "999.5"},
        {999.96, "1,000.0"}, // the float path rounds it up
        {0.25, "0.3"},
        {0, "0"},
        {-0.04, "0.0"},
        {-5, "-5"},
        {-1234.5, "-1,234.5"},
        {-123456789, "-123,456,790"}, // as a float, to its seven digits
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {1000, "1K"},
        {1234, "1.2K"},
        {1250, "1.3K"},
        {1299, "1.3K"},
        {1150, "1.1K"}, // 1.15 is 1.1499... in binary: cut to 1.14 first
        {1450, "1.5K"},
        {999999, "1,000K"},
        {1000000, "1M"},
        {1999999, "1.9M"},
        {999999999, "999.9M"},
        {1e9, "1B"},
        {999999995903, "999.9B"},
        {999999995904, "1T"},
        {1.5e12, "1.5T"},
        {999999986991103, "999.9T"},
        {1e15, "1AA"},
        {1.5e15, "1.5AA"},
        {1.99e15, "2.0AA"},
        {999999986991104.0 * 1000, "1,000AA"},
        {1e18, "1AB"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "Infinity"},
    };
    // std::fixed prints the failing value in full, so that neighbours such as 999999995903 and
    // 999999995904 can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(DoubleExtensions::ConvertToString(c.value), c.text) << std::fixed << c.value;

    std::string largest = DoubleExtensions::ConvertToString(std::numeric_limits<double>::max());
    // The largest double is about 1.8e308. AA starts at 1e15 and each unit is a thousand times the
    // last, so this is unit 97, or 3 * 26 + 19: D, then T.
    EXPECT_EQ(largest.substr(largest.size() - 2), "DT");
    EXPECT_EQ(DoubleExtensions::ConvertToString(int64_t{1500}), DoubleExtensions::ConvertToString(1500.0));
}

TEST(DoubleExtensionsTest, OnlyTheLetterUnitsFollowTheDisplayCulture) {
    // The group separator comes first, then the decimal separator.
    DisplayCulture german(NumberCulture{".", ","});
    EXPECT_EQ(DoubleExtensions::ConvertToString(1.5e15), "1,5AA");
    EXPECT_EQ(DoubleExtensions::ConvertToString(999999986991104.0 * 1000), "1.000AA");
    // T is not a letter-pair unit, so it keeps the point.
    EXPECT_EQ(DoubleExtensions::ConvertToString(1.5e12), "1.5T");
    EXPECT_EQ(DoubleExtensions::ConvertNumeric(1234567.5), "1.234.568");
}

TEST(DoubleExtensionsTest, UnitsAndShortTextsReadBack) {
    EXPECT_EQ(DoubleExtensions::GetUnit(0), "AA");
    EXPECT_EQ(DoubleExtensions::GetUnit(25), "AZ");
    // The index is split by 26: 26 is 1 * 26 + 0, giving B and then A.
    EXPECT_EQ(DoubleExtensions::GetUnit(26), "BA");
    EXPECT_EQ(DoubleExtensions::ToGameDisplayValue1Digit(12.0f), "12");
    EXPECT_EQ(DoubleExtensions::ToGameDisplayValue1Digit(1234.56f), "1,234.6");

    EXPECT_EQ(DoubleExtensions::RevertConvertNumericInBattle("2.5K"), 2500);
    EXPECT_EQ(DoubleExtensions::RevertConvertNumericInBattle("3P"), 3e15);
    EXPECT_EQ(DoubleExtensions::RevertConvertNumericInBattle("12"), 12);
    // Units are matched by case, and pairs such as AA are not read back either; both give no value
    // instead of a wrong number.
    EXPECT_EQ(DoubleExtensions::RevertConvertNumericInBattle("2.5k"), std::nullopt);
    EXPECT_EQ(DoubleExtensions::RevertConvertNumericInBattle("1AA"), std::nullopt);

    // Too large for a float, so it is held at the largest float and does not become infinity.
    EXPECT_EQ(DoubleExtensions::ToFloat(1e300), std::numeric_limits<float>::max());
    // NaN is not equal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(DoubleExtensions::ToFloat(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(DoubleExtensions::ToFloat(true), 1.0f);
    EXPECT_EQ(DoubleExtensions::ToFloat("1.5"), 1.5f);
}
