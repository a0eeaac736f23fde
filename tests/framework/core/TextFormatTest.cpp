/*
 * Pins down the exact text that numbers and placeholder formats turn into, and which texts are
 * accepted when read back. The tests share no state, and most are tables or lists of single calls,
 * so a new edge case is one more row. Reading back reports bad text as an empty optional, which
 * keeps it apart from a real zero.
 */
#include "framework/core/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TextFormatTest, NumbersRoundHalvesAwayFromZeroOnTheirShortestDigits) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // An empty format gives the shortest digits that read back as the same double, so 0.1 + 0.2
    // shows all of its 17. Plain notation still holds for 0.0001, while 0.00001 switches to an
    // exponent. N without a count means two decimals, and the format letter may be lower case.
    // Rounding can carry into a new digit: 9.96 becomes 10.0.
    const Case cases[] = {
        {1.25, "F1", "1.3"}, // exactly half in binary too
        {1.45, "F1", "1.5"}, // a little below half in binary, half in its digits
        {0.25, "F1", "0.3"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {-0.04, "F1", "0.0"}, // no "-0"
        {-0.0, "", "0"},
        {9.96, "F1", "10.0"},
        {0.004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {1234567.5, "N0", "1,234,568"},
        {1234.5, "N", "1,234.50"},
        {-999.5, "N0", "-1,000"},
        {123.456, "f2", "123.46"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1e20, "", "1E+20"},
        {123456789012345.0, "", "123456789012345"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.5, "D2", "1.5"}, // D is for whole numbers only
        {std::numeric_limits<double>::quiet_NaN(), "N1", "NaN"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Number(c.value, c.format), c.text) << c.value << " as " << c.format;
}

TEST(TextFormatTest, FloatsAndIntegersKeepTheirOwnDigits) {
    // 0.35f is 0.3499999940... but prints as 0.35, so it rounds up.
    EXPECT_EQ(TextFormat::Number(0.35f, "F1"), "0.4");
    // Widened to a double first, this would print as 0.10000000149011612; a float has to keep its
    // own shortest digits.
    EXPECT_EQ(TextFormat::Number(0.1f), "0.1");
    // D2 pads the digits to two and does not count the sign.
    EXPECT_EQ(TextFormat::Number(int64_t{-5}, "D2"), "-05");
    EXPECT_EQ(TextFormat::Number(int64_t{7}, "F2"), "7.00");
    // The lowest int64 has no positive counterpart, so simply negating it to get the digits would
    // overflow.
    EXPECT_EQ(TextFormat::Number(std::numeric_limits<int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(TextFormat::Number(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(TextFormatTest, PlaceholdersTakeTheirArgumentsAndLeaveTheRestAsWritten) {
    EXPECT_EQ(TextFormat::Format("{0} of {1:N0} coins", 3, 12500.0), "3 of 12,500 coins");
    EXPECT_EQ(TextFormat::Format("{1}", "unused", std::string("second")), "second");
    // An index without an argument stays in the text as written, as do an unclosed brace and a
    // name in braces below.
    EXPECT_EQ(TextFormat::Format("{2} and {0}", 1), "{2} and 1");
    EXPECT_EQ(TextFormat::Format("{{0}} is {0}", true), "{0} is True");
    EXPECT_EQ(TextFormat::Format("open {0", 1), "open {0");
    // An unknown format such as Q7 falls back to the plain text of the number.
    EXPECT_EQ(TextFormat::Format("{x} {0:Q7}", 2.5f), "{x} 2.5");
    std::vector<FormatArg> args{FormatArg(1), FormatArg("b")};
    EXPECT_EQ(TextFormat::Format("{0}{1}", args), "1b");
}

TEST(TextFormatTest, ACultureChangesOnlyTheSeparators) {
    // The group separator comes first, then the decimal one.
    NumberCulture german{".", ","};
    EXPECT_EQ(TextFormat::Number(1234567.25, "N1", german), "1.234.567,3");
    EXPECT_EQ(TextFormat::Format("{0:F2}", {FormatArg(0.5)}), "0.50");
}

TEST(TextFormatTest, NumberTextsReadBackInUsEnglishOnly) {
    EXPECT_EQ(TextFormat::ParseDouble(" 1,234.5 "), 1234.5);
    EXPECT_EQ(TextFormat::ParseDouble("+2"), 2);
    EXPECT_EQ(TextFormat::ParseDouble("-1e3"), -1000);
    EXPECT_EQ(TextFormat::ParseDouble(".5"), 0.5);
    // Too large becomes infinity and too small becomes zero; neither counts as bad text.
    EXPECT_EQ(TextFormat::ParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextFormat::ParseDouble("1e-400"), 0.0);
    for (const char* bad : {"", " ", ".", "1.2.3", "1e", "abc", "1,5x", ",5", "--1"})
        EXPECT_EQ(TextFormat::ParseDouble(bad), std::nullopt) << bad;
    EXPECT_EQ(TextFormat::ParseFloat("0.35"), 0.35f);

    EXPECT_EQ(TextFormat::ParseInteger<int>(" 42 "), 42);
    EXPECT_EQ(TextFormat::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    // Unlike ParseDouble, whole numbers take no commas. The last entry is one above the int64
    // maximum and is refused, not wrapped.
    for (const char* bad : {"3x", "1,000", "1.0", "", "+", "9223372036854775808"})
        EXPECT_EQ(TextFormat::ParseInt64(bad), std::nullopt) << bad;
    // Fits an int64 but not an int, so the range of the requested type decides.
    EXPECT_EQ(TextFormat::ParseInteger<int>("3000000000"), std::nullopt);
}
