#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace {
TEST(JsonTest, BadTextIsRefusedWithAReasonAndNeverThrows) {
    for (std::string_view text : {"", "{", "[1,]", "nul", "{\"a\" 1}", "\"\xff\"", "1 2"}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonTest, NestingIsLimited) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(JsonMaxDepth)));
    std::string error;
    EXPECT_FALSE(ParseJson(nested(JsonMaxDepth + 1), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    EXPECT_FALSE(ParseJson(nested(1'000'000)));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\\\"{\"]"));
}

TEST(JsonTest, KeepsKeyOrderAndExactIntegers) {
    const std::string text = R"({"z":1,"a":-9223372036854775808,"m":18446744073709551615,"t":9007199254740993})";
    auto json = ParseJson(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(DumpJson(*json), text);
    EXPECT_EQ((*json)["t"].get<int64_t>(), 9007199254740993);
    EXPECT_EQ((*json)["m"].get<uint64_t>(), std::numeric_limits<uint64_t>::max());
}

TEST(JsonTest, BadUtf8IsReplacedWhenWritten) {
    std::string dumped = DumpJson(Json("a\xff"
                                       "b"));
    EXPECT_EQ(dumped, "\"a\xEF\xBF\xBD"
                      "b\"");
    EXPECT_TRUE(ParseJson(dumped));
}

TEST(JsonTest, NonFiniteNumbersAreWrittenAsNull) {
    Json values = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan("")};
    EXPECT_EQ(DumpJson(values), "[null,null,null]");
}

// Every float is written as its own shortest text and reads back as itself.
TEST(JsonTest, FloatsAreWrittenShortestAndReadBackExactly) {
    EXPECT_EQ(DumpJson(Json(FloatToJsonNumber(0.1f))), "0.1");
    EXPECT_EQ(DumpJson(Json(FloatToJsonNumber(-3.4028235e38f))), "-3.4028235e+38");
    std::mt19937 random(7);
    std::vector<float> samples = {1e-45f, 1.17549435e-38f, 16777217.0f, 0.3f, 2.5f, 1.0f / 3.0f};
    for (int i = 0; i < 50'000; ++i) {
        float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(value)) samples.push_back(value);
    }
    for (float value : samples) {
        char shortest[32];
        auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        std::string written = DumpJson(Json(FloatToJsonNumber(value)));
        auto read = ParseJson(written);
        ASSERT_TRUE(read);
        ASSERT_EQ(static_cast<float>(read->get<double>()), value) << written;
        // The number of the float's shortest text, which the writer then prints in its own shortest form.
        ASSERT_EQ(std::stod(written), std::stod(std::string(shortest, end))) << written;
    }
}
} // namespace
