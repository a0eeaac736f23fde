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

TEST_F(SheetTest, TheHeadGivesTheNameVariantVersionAndColumns) {
    struct Case {
        const char* asset;
        const char* text;
        bool valid;
        const char* name;
        const char* variant;
        int64_t version;
    };
    const Case cases[] = {
        {"Configs/ConfigMachine", "ID\tCost\n", true, "ConfigMachine", "", 1000000},
        {"Configs/ConfigMachine__B", "// note\n#ChangeVersion=1.2.3\nID\n", true, "ConfigMachine", "B", 1002003},
        {"Configs/ConfigMachine_7", "#ChangeVersion=1002004\r\nID\r\n", true, "ConfigMachine_7", "", 1002004},
        {"Configs/ConfigMachine", "#ChangeVersion=1.2\nID\n", false, "ConfigMachine", "", 1000000},
        {"Configs/ConfigMachine", "// only notes\n// here\n", false, "ConfigMachine", "", 1000000},
        {"Configs/ConfigMachine", "\nID\n", false, "ConfigMachine", "", 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logged.clear();
        CvsQuery sheet(c.asset, c.text);
        EXPECT_EQ(sheet.IsValid, c.valid);
        EXPECT_EQ(Logged("Assert=Error"), !c.valid);
        EXPECT_EQ(sheet.Name, c.name);
        EXPECT_EQ(sheet.Variant, c.variant);
        EXPECT_EQ(sheet.Version, c.version);
    }
    CvsQuery sheet("Configs/ConfigMachine", "// note\nID\tLevel\n");
    EXPECT_EQ(sheet.Headers, (std::vector<std::string>{"ID", "Level"}));
    EXPECT_EQ(sheet.StartLine, 2);
}

TEST_F(SheetTest, AChildSheetNamesTheTableItsRowsBelongTo) {
    struct Case {
        const char* asset;
        const char* text;
        bool child;
        const char* parent;
    };
    const Case cases[] = {
        {"Configs/ConfigMachine", "ID\n", false, "ConfigMachine"},
        {"Configs/ConfigMachine", "#Child\nID\n", true, "ConfigMachine"},
        {"Configs/SeaportMachines", "#Child= ConfigMachine \nID\n", true, "ConfigMachine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CvsQuery sheet(c.asset, c.text);
        EXPECT_TRUE(sheet.IsValid);
        EXPECT_EQ(sheet.IsChild, c.child);
        EXPECT_EQ(sheet.Parent, c.parent);
    }
    // The mark is the sheet's, not a field of the table it fills.
    logged.clear();
    auto table = ConfigRows::FromSheet("Configs/MoreRows", "#Child=ConfigRows\nID\nm9\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->dataArray().size(), 1u);
    EXPECT_FALSE(Logged("no field")) << logged;
}

// A repeated first cell is dropped, a blank line is a row, cells beyond the columns are not read.
TEST_F(SheetTest, RowsAreLinesUnderTheColumnNames) {
    CvsQuery sheet("Configs/Rows", "ID\tLevel\tSteps\na\t3\t1;2\textra\na\t9\t5\n\nb\tx\t\n");
    auto rows = sheet.DeserializeRows<Row>();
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
    EXPECT_EQ(DataUtil::ArrayGet<int32_t>("1|2;;3"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(DataUtil::ArrayGet<int32_t>("").empty());
    EXPECT_EQ(DataUtil::ArrayGet<int32_t>("4|x"), (std::vector<int32_t>{4, 0}));
    EXPECT_EQ(DataUtil::ObjectGet<bool>("True"), true);
    EXPECT_EQ(DataUtil::ObjectGet<bool>("TRUE"), true);
    EXPECT_EQ(DataUtil::ObjectGet<int32_t>("abc"), std::nullopt);
    EXPECT_EQ(DataUtil::ObjectGet<float>("1.5"), 1.5f);
    EXPECT_EQ(DataUtil::ObjectGet<Season>("Summer"), Season::Summer);
    EXPECT_EQ(DataUtil::ObjectGet<Season>("1"), Season::Summer);
    EXPECT_EQ(DataUtil::ObjectGet<Season>("summer"), std::nullopt);
    EXPECT_EQ(DataUtil::ObjectGet<std::string>(" as is "), " as is ");

    auto pack = DataUtil::ObjectGet<Pack>("5|x");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Count, 5);
    EXPECT_EQ(pack->Name, "x");
    pack = DataUtil::ObjectGet<Pack>("5");
    EXPECT_EQ(pack->Name, "none");
    Pack partial;
    EXPECT_FALSE(DataUtil::ObjectGet("x|y", partial));
    EXPECT_EQ(partial.Name, "none");

    auto texts = DataUtil::ConvertObjectToStringDictionary(OrderedMap<std::string, double>{{"a", 1.5}, {"b", 2}});
    EXPECT_EQ(texts.at("a"), "1.5");
    EXPECT_EQ(texts.at("b"), "2");
}

TEST_F(SheetTest, ABigIntegerReadsAnyWholeNumberElseZero) {
    struct Case {
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"12", "12"},     {"1e3", "1000"}, {" -4.00 ", "-4"},
        {"abc", "0"},     {"1.5", "0"},    {"2.5e1", "25"},
        {"+7E+2", "700"}, {"", "0"},       {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerializableBigInteger::Parse(c.text).ToString(), c.value) << c.text;
    SerializableBigInteger a = SerializableBigInteger::Parse("99999999999999999999");
    EXPECT_EQ((a + 1).ToString(), "100000000000000000000");
    EXPECT_EQ((a * 2 - a).ToString(), a.ToString());
    EXPECT_EQ((SerializableBigInteger(6) ^ SerializableBigInteger(3)).ToString(), "5");
    EXPECT_LT(SerializableBigInteger(2), a);
    EXPECT_EQ(DataUtil::ObjectGet<SerializableBigInteger>("1e2")->ToString(), "100");
}

TEST_F(SheetTest, TheTestListHasAVersionNumberAndAListing) {
    EXPECT_EQ(VersionNumber("1.2.3"), 1002003);
    EXPECT_EQ(VersionNumber("1..2.15"), 1002015);
    EXPECT_EQ(VersionNumber("1.2"), std::nullopt);
    ABTestingInfoData list;
    list.Version = "1.2.3";
    EXPECT_EQ(list.VersionL(), 1002003);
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
