/*
 * Checks how a config sheet becomes typed rows, from its head down to a single cell. CvsQuery
 * reads the head when it is constructed and DeserializeRows then turns the lines below it into
 * structs, while ConfigRows builds a whole table from the same kind of text. The structs and the
 * enum are described with Boost.Describe, which is how cells find their members and names. The
 * later tests call the cell readers, the big integer and the version number directly.
 */
#include "CoreTestSupport.h"

#include "framework/core/ABTestingInfo.h"
#include "framework/core/BaseConfig.h"
#include "framework/core/ConfigTable.h"
#include "framework/core/CvsQuery.h"
#include "framework/core/DataUtil.h"
#include "framework/core/SerializableBigInteger.h"

#include <boost/describe.hpp>

using namespace Quillon;

namespace {
enum class Season { Spring = 0, Summer = 1 };
BOOST_DESCRIBE_ENUM(Season, Spring, Summer)

struct Pack {
    // The defaults differ from an empty text, so a test can tell a member that was not read from
    // one that was read as empty.
    int32_t Count = 0;
    std::string Name = "none";
};
BOOST_DESCRIBE_STRUCT(Pack, (), (Count, Name))

struct Row {
    std::string ID;
    int32_t Level = 0;
    std::vector<int32_t> Steps;
};
BOOST_DESCRIBE_STRUCT(Row, (), (ID, Level, Steps))
QUILLON_TABLE(ConfigRows, Row, Keys<&Row::ID>);

using SheetTest = CoreTest;

TEST_F(SheetTest, TheHeadIsNotesATitleTheColumnNamesAndTheirTypes) {
    // The asset path and the text go in; the other members are what the head should give.
    struct Case {
        const char* asset;
        const char* text;
        bool valid;
        const char* name;
        int64_t version;
        bool child;
        const char* parent;
        const char* variant;
    };
    // Shared by the rows where only the path varies. A variant is taken just from a single letter
    // after "__" with the .tsv ending in place, so "__BC.tsv", "_B.tsv" and a path without the
    // ending give none.
    const char* plain = "ConfigX\nID\nstring\n";
    // Version 1.2.3 becomes 1 × 1000000 + 2 × 1000 + 3 = 1002003. With no version, or with two or
    // four parts, the sheet stays valid at 1000000. A blank line where the title belongs, a
    // missing type line, or fewer types than columns makes it invalid. The third title cell names
    // the parent and is trimmed; without it the parent is the sheet itself.
    const Case cases[] = {
        {"Configs/ConfigX", "// only notes\n// here\n", false, "", 1000000, false, "", ""},
        {"Configs/ConfigX", "// a note\n\nID\nstring\n", false, "", 1000000, false, "", ""},
        {"Configs/ConfigX", "// a note\nConfigX\t1.2.3\nID\nstring\n", true, "ConfigX", 1002003, false, "ConfigX", ""},
        {"Configs/ConfigX", "ConfigX\t1.0.2\r\nID\r\nstring\r\n", true, "ConfigX", 1000002, false, "ConfigX", ""},
        {"Configs/ConfigX", "ConfigX\t1..2\nID\nstring\n", false, "ConfigX", 1000000, false, "ConfigX", ""},
        {"Configs/ConfigX", "ConfigX\t1.2\nID\nstring\n", true, "ConfigX", 1000000, false, "ConfigX", ""},
        {"Configs/ConfigX", "ConfigX\t1.2.3.4\nID\nstring\n", true, "ConfigX", 1000000, false, "ConfigX", ""},
        {"Configs/ConfigX", "ConfigX\tChild\nID\nstring\n", true, "ConfigX", 1000000, true, "ConfigX", ""},
        {"Configs/More", "More\tChild\t ConfigX \nID\nstring\n", true, "More", 1000000, true, "ConfigX", ""},
        {"Configs/ConfigX", "ConfigX\nID\tCost\nstring\n", false, "ConfigX", 1000000, false, "ConfigX", ""},
        {"Configs/ConfigX", "ConfigX\nID\n", false, "ConfigX", 1000000, false, "ConfigX", ""},
        {"Configs/ConfigX__B.tsv", plain, true, "ConfigX", 1000000, false, "ConfigX", "B"},
        {"Configs/ConfigX__B", plain, true, "ConfigX", 1000000, false, "ConfigX", ""},
        {"Configs/ConfigX__BC.tsv", plain, true, "ConfigX", 1000000, false, "ConfigX", ""},
        {"Configs/ConfigX_B.tsv", plain, true, "ConfigX", 1000000, false, "ConfigX", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + ": " + c.text);
        // Cleared so that the check below ties the error message to this sheet: it must appear
        // exactly when the sheet is invalid.
        logged.clear();
        CvsQuery sheet(c.asset, c.text);
        EXPECT_EQ(sheet.IsValid, c.valid);
        EXPECT_EQ(Logged("Assert=Error"), !c.valid);
        EXPECT_EQ(sheet.Name, c.name);
        EXPECT_EQ(sheet.Version, c.version);
        EXPECT_EQ(sheet.IsChild, c.child);
        EXPECT_EQ(sheet.Parent, c.parent);
        EXPECT_EQ(sheet.Variant, c.variant);
    }

    // A type cell is split at "|" into the type and its extra text. With nothing before the bar
    // the type falls back to string.
    CvsQuery sheet("Configs/ConfigX", "// a note\nConfigX\nID\tLevel\tSteps\nstring\t|from 1\tint[]|0;5\n");
    ASSERT_EQ(sheet.Headers.size(), 3u);
    const std::pair<std::string, std::string> types[] = {{"string", ""}, {"string", "from 1"}, {"int[]", "0;5"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sheet.Headers[i].Type, types[i].first) << i;
        EXPECT_EQ(sheet.Headers[i].Extra, types[i].second) << i;
    }
    EXPECT_EQ(sheet.Headers[1].Name, "Level");
    // Lines are counted from 0 with notes included: note, title, names and types take 0 to 3, so
    // the rows begin at 4.
    EXPECT_EQ(sheet.StartLine, 4);

    // The title's version is the table's.
    auto table = ConfigRows::FromSheet("Configs/ConfigRows", "ConfigRows\t2.0.1\nID\nstring\nm9\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->dataArray().size(), 1u);
    // 2.0.1 gives 2 × 1000000 + 0 × 1000 + 1.
    EXPECT_EQ(table->ChangeVersion, 2000001);
}

// A repeated first cell is dropped, a blank line is a row, cells beyond the columns are not read.
TEST_F(SheetTest, RowsAreLinesUnderTheColumnNames) {
    CvsQuery sheet("Configs/ConfigRows", "ConfigRows\nID\tLevel\tSteps\nstring\tint\tint[]\n"
                                         "a\t3\t1;2\textra\na\t9\t5\n\nb\tx\t\n");
    auto rows = sheet.DeserializeRows<Row>();
    // Of the four lines the second "a" is dropped, so Level stays 3 and not 9. The "x" under Level
    // can't be read as a number and leaves that member at 0 without losing the row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ID, "a");
    EXPECT_EQ(rows[0].Level, 3);
    EXPECT_EQ(rows[0].Steps, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(rows[1].ID, "");
    EXPECT_EQ(rows[2].ID, "b");
    EXPECT_EQ(rows[2].Level, 0);
    EXPECT_TRUE(rows[2].Steps.empty());
}

TEST_F(SheetTest, ACellReadsAsItsFieldsType) {
    // Both "|" and ";" separate, and empty pieces are skipped. An unreadable piece becomes 0 and
    // keeps its place, whereas a single unreadable value gives nullopt.
    EXPECT_EQ(DataUtil::ArrayGet<int32_t>("1|2;;3"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(DataUtil::ArrayGet<int32_t>("").empty());
    EXPECT_EQ(DataUtil::ArrayGet<int32_t>("4|x"), (std::vector<int32_t>{4, 0}));
    EXPECT_EQ(DataUtil::ObjectGet<bool>("True"), true);
    EXPECT_EQ(DataUtil::ObjectGet<bool>("TRUE"), true);
    EXPECT_EQ(DataUtil::ObjectGet<int32_t>("abc"), std::nullopt);
    EXPECT_EQ(DataUtil::ObjectGet<float>("1.5"), 1.5f);
    // An enum is read by name or by number. The case of the name counts, unlike that of a bool.
    EXPECT_EQ(DataUtil::ObjectGet<Season>("Summer"), Season::Summer);
    EXPECT_EQ(DataUtil::ObjectGet<Season>("1"), Season::Summer);
    EXPECT_EQ(DataUtil::ObjectGet<Season>("summer"), std::nullopt);
    EXPECT_EQ(DataUtil::ObjectGet<std::string>(" as is "), " as is ");

    // The cell is split at "|" and its pieces fill the described members in order. When pieces run
    // out, the remaining members keep their defaults.
    auto pack = DataUtil::ObjectGet<Pack>("5|x");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Count, 5);
    EXPECT_EQ(pack->Name, "x");
    pack = DataUtil::ObjectGet<Pack>("5");
    EXPECT_EQ(pack->Name, "none");
    Pack partial;
    // This overload fills an object the caller owns. Reading fails at Count, and Name is left as
    // it was although its piece could be read.
    EXPECT_FALSE(DataUtil::ObjectGet("x|y", partial));
    EXPECT_EQ(partial.Name, "none");

    auto texts = DataUtil::ConvertObjectToStringDictionary(OrderedMap<std::string, double>{{"a", 1.5}, {"b", 2}});
    EXPECT_EQ(texts.at("a"), "1.5");
    // A whole double is written without a decimal part.
    EXPECT_EQ(texts.at("b"), "2");
}

TEST_F(SheetTest, ABigIntegerReadsAnyWholeNumberElseZero) {
    struct Case {
        const char* text;
        const char* value;
    };
    // The value counts and not the spelling: 2.5e1 is the whole number 25, while 1.5 is not whole
    // and gives 0. The last case is far beyond 64 bits.
    const Case cases[] = {
        {"12", "12"},     {"1e3", "1000"}, {" -4.00 ", "-4"},
        {"abc", "0"},     {"1.5", "0"},    {"2.5e1", "25"},
        {"+7E+2", "700"}, {"", "0"},       {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerializableBigInteger::Parse(c.text).ToString(), c.value) << c.text;
    // Twenty nines are already more than an unsigned 64-bit integer holds, so the sums below need
    // the big form.
    SerializableBigInteger a = SerializableBigInteger::Parse("99999999999999999999");
    EXPECT_EQ((a + 1).ToString(), "100000000000000000000");
    EXPECT_EQ((a * 2 - a).ToString(), a.ToString());
    // The operator is a bitwise exclusive or, not a power: 110 and 011 give 101, which is 5.
    EXPECT_EQ((SerializableBigInteger(6) ^ SerializableBigInteger(3)).ToString(), "5");
    EXPECT_LT(SerializableBigInteger(2), a);
    EXPECT_EQ(DataUtil::ObjectGet<SerializableBigInteger>("1e2")->ToString(), "100");
}

TEST_F(SheetTest, TheTestListHasAVersionNumberAndAListing) {
    EXPECT_EQ(VersionNumber("1.2.3"), 1002003);
    // The empty part between the two dots is skipped, which leaves 1, 2 and 15. Exactly that count
    // of three is needed, so "1.2" gives nullopt.
    EXPECT_EQ(VersionNumber("1..2.15"), 1002015);
    EXPECT_EQ(VersionNumber("1.2"), std::nullopt);
    ABTestingInfoData list;
    list.Version = "1.2.3";
    EXPECT_EQ(list.VersionL(), 1002003);
    // A list without entries prints as "empty" even though it has a version.
    EXPECT_EQ(list.ToString(), "empty");
    list.Info.push_back({ABTEST_SYSTEM::RemoteSettings, false, "produce", "price", {"A", "B"}, {"ConfigFruit"}, "B"});
    EXPECT_EQ(list.ToString(), "ABTesting Info v1.2.3:\n---\n"
                               "+ System: RemoteSettings\n"
                               "+ DecisionPoint: produce\n"
                               "+ Parameter: price\n"
                               "+ Variants: [A, B]\n"
                               "+ Configs: [ConfigFruit]\n"
                               "+ Applied: [B]");
}
} // namespace
