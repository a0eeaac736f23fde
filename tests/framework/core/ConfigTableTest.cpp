/*
 * Checks how config tables get their rows and which source wins: a built-in sheet, a newer bundle,
 * an A/B variant or an event sheet. Row types are described member by member and turned into
 * tables; Instance() loads a table on first use, keeps it and publishes it in the shared
 * UserContext. A test that wants a second load must therefore mark a reload, tear down or begin a
 * new run first. Other tests build tables by hand to follow merging and row ranges.
 */
#include "CoreTestSupport.h"
#include "TestSheet.h"

#include "framework/core/AppSettings.h"
#include "framework/core/BundleSystem.h"
#include "framework/core/ConfigProperty.h"
#include "framework/core/ConfigTable.h"
#include "framework/core/LocalSaveSystem.h"

#include <boost/describe.hpp>

#include <map>

namespace Quillon {
enum class Kind { Tree = 0, Bush = 1 };
BOOST_DESCRIBE_ENUM(Kind, Tree, Bush)
enum class Rarity { Rare = 0, Epic = 1 };
BOOST_DESCRIBE_ENUM(Rarity, Rare, Epic)

struct Reward {
    int32_t Type = 0;
    double Value = 0;
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (Type, Value, ID))

struct ConfigFruitData {
    // A column the sheet lacks leaves the member's default, as with the sheets of only ID and
    // Price below. ID and Price must stay first, in that order, because tests build rows as {"a",
    // 1}.
    std::string ID;
    int32_t Price = 0;
    // The type is qualified because the member has the same name; the bare name would change
    // meaning inside the struct, which C++ does not allow.
    Quillon::Kind Kind = Quillon::Kind::Tree;
    std::vector<std::string> Tags;
    Quillon::Reward Reward;
};
BOOST_DESCRIBE_STRUCT(ConfigFruitData, (), (ID, Price, Kind, Tags, Reward))
QUILLON_TABLE(ConfigFruit, ConfigFruitData, Keys<&ConfigFruitData::ID>);

struct ConfigVegData {
    std::string ID;
    int32_t Price = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigVegData, (), (ID, Price))
QUILLON_TABLE(ConfigVeg, ConfigVegData, Keys<&ConfigVegData::ID>);
// Keyless, over the same sheet.
QUILLON_TABLE(ConfigVegList, ConfigVegData);

// Row tells rows with the same Code apart, so a test can see which one the index kept.
struct ConfigCrewData {
    int32_t Row = 0;
    std::string Code;
    Quillon::Rarity Rarity = Quillon::Rarity::Rare;
};
BOOST_DESCRIBE_STRUCT(ConfigCrewData, (), (Row, Code, Rarity))
QUILLON_TABLE(ConfigCrew, ConfigCrewData, Keys<&ConfigCrewData::Code>, Groups<&ConfigCrewData::Rarity>);

// Carries two keys: Index() without an argument uses the first one listed, ID, and Symbol has to
// be named.
struct ConfigUnitData {
    int32_t ID = 0;
    std::string Symbol;
    Quillon::Rarity Rarity = Quillon::Rarity::Rare;
};
BOOST_DESCRIBE_STRUCT(ConfigUnitData, (), (ID, Symbol, Rarity))
QUILLON_TABLE(ConfigUnit, ConfigUnitData, Keys<&ConfigUnitData::ID, &ConfigUnitData::Symbol>,
              Groups<&ConfigUnitData::Rarity>);
// Has no sheet.
QUILLON_TABLE(ConfigMissing, ConfigVegData, Keys<&ConfigVegData::ID>);
} // namespace Quillon

using namespace Quillon;

namespace {
// A content bundle that holds sheets by asset name.
struct FakeBundle : AssetBundle {
    std::map<std::string, std::string, std::less<>> sheets;
    std::optional<std::string> LoadText(std::string_view name) const override {
        auto it = sheets.find(name);
        if (it == sheets.end()) return std::nullopt;
        return it->second;
    }
};

class ConfigTableTest : public CoreTest {
protected:
    std::vector<std::string> Ids(const std::vector<ConfigFruitData>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row.ID + "=" + std::to_string(row.Price));
        return ids;
    }
    // A loaded "configs" bundle with that data version in the store.
    void LoadBundle(int64_t dataVersion, std::map<std::string, std::string, std::less<>> sheets) {
        // Can be called again in one test: the store is opened once, while the version, the
        // service and the bundle are replaced. SetValue puts the bundle in place without a
        // download.
        if (!store) OpenStore();
        store->Set("configs_version", std::to_string(dataVersion));
        _bundles = std::make_unique<BundleSystem>();
        auto bundle = std::make_shared<FakeBundle>();
        bundle->sheets = std::move(sheets);
        _bundles->GetBundle("configs").SetValue(bundle);
    }
    void TearDown() override {
        _bundles.reset();
        CoreTest::TearDown();
    }
    std::unique_ptr<BundleSystem> _bundles;
};

TEST_F(ConfigTableTest, ATableLoadsItsSheetOnceAndIsPublished) {
    const ConfigFruit& fruit = ConfigFruit::Instance();
    EXPECT_EQ(&ConfigFruit::Instance(), &fruit);
    ASSERT_EQ(fruit.dataArray().size(), 3u);
    const ConfigFruitData& apple = fruit.Index().at("apple");
    EXPECT_EQ(apple.Price, 12);
    EXPECT_EQ(apple.Kind, Kind::Tree);
    EXPECT_EQ(apple.Tags, (std::vector<std::string>{"red", "sweet"}));
    EXPECT_EQ(apple.Reward.Type, 2);
    EXPECT_EQ(apple.Reward.Value, 100);
    EXPECT_EQ(apple.Reward.ID, "gem");
    EXPECT_EQ(fruit.Index().at("pear").Kind, Kind::Bush);
    EXPECT_EQ(fruit.Index().at("fig").Price, 0) << "a bad cell is 0";
    EXPECT_TRUE(fruit.Index().at("fig").Tags.empty());
    // 1000000 is version 1.0.0, by the same split into millions, thousands and rest that the
    // bundle test uses.
    EXPECT_EQ(fruit.ChangeVersion, 1000000);

    auto published = UserContext::Instance().GetOrCreate<std::shared_ptr<ConfigFruit>>("Quillon.ConfigFruit");
    ASSERT_TRUE(published);
    EXPECT_EQ(published->Get<std::shared_ptr<ConfigFruit>>().get(), &fruit);
    EXPECT_FALSE(BaseConfig::NeedsReload(fruit));

    EXPECT_TRUE(fruit.Query([](const ConfigFruitData& row) { return row.Price > 100; }).empty());
    EXPECT_EQ(Ids(fruit.Query([](const ConfigFruitData& row) { return row.Price > 10; })),
              (std::vector<std::string>{"apple=12", "pear=15"}));
}

TEST_F(ConfigTableTest, ABuiltInTableLoadsAgainAfterTheReloadMark) {
    // A plain pointer keeps nothing alive, so once Instance() has run again only its address is
    // compared. The mark itself loads nothing; the next Instance() call makes the new table and
    // publishes it over the old one.
    const ConfigFruit* first = &ConfigFruit::Instance();
    BaseConfig::NeedToReloadConfig();
    EXPECT_TRUE(BaseConfig::NeedsReload(*first));
    const ConfigFruit* second = &ConfigFruit::Instance();
    EXPECT_NE(first, second);
    EXPECT_TRUE(Logged("Override singleton!!!!!!!!"));
    EXPECT_EQ(UserContext::Instance().Get("Quillon.ConfigFruit")->Get<std::shared_ptr<ConfigFruit>>().get(), second);
}

// The bundle's data version against the app's, then the asset's own version against the app's.
TEST_F(ConfigTableTest, TheBundleIsUsedOnlyWhenItsDataIsNewerThanTheApp) {
    const int64_t app = BaseConfig::CurrentVersion();
    const std::string plain = TestSheet("ConfigFruit", "ID\tPrice\napple\t1\n");
    const int64_t next = app + 1;
    // Writes the version number out as text: with next at 1000001 the parts are 1, 0 and 1, giving
    // "1.0.1". It heads the sheet as the asset's own version.
    const std::string newer = "ConfigFruit\t" + std::to_string(next / 1000000) + "." +
                              std::to_string(next / 1000 % 1000) + "." + std::to_string(next % 1000) +
                              "\nID\tPrice\nstring\tint\napple\t2\n";
    struct Case {
        int64_t dataVersion;
        std::string sheet;
        int expectedApple;
    };
    // The built-in price is 12. With equal data versions the bundle is passed over; one higher and
    // its price 1 is used. In the last case the data version passes but the sheet's own version is
    // above the app's, so 12 comes back.
    const Case cases[] = {
        {app, plain, 12},
        {app + 1, plain, 1},
        {app + 1, newer, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataVersion);
        // Drops the table of the turn before, which Instance() would otherwise hand back.
        Lifetime::TeardownAll();
        LoadBundle(c.dataVersion, {{"ConfigFruit", c.sheet}});
        const ConfigFruit& fruit = ConfigFruit::Instance();
        EXPECT_EQ(fruit.Index().at("apple").Price, c.expectedApple);
        // Bundle tables are never reloaded.
        BaseConfig::NeedToReloadConfig();
        EXPECT_EQ(BaseConfig::NeedsReload(fruit), c.expectedApple == 12);
    }
}

// Variant B of the test "produce" exists for the fruit only; the vegetables exclude the player from the test.
TEST_F(ConfigTableTest, AnAssignedVariantLoadsAndAMissingOneExcludesThePlayer) {
    OpenStore();
    std::unique_ptr<LocalSaveSystem> save;
    auto assigned = [] {
        return ContextProperty<std::shared_ptr<ABTestAssignment>>{"ABTestingInfo"}.Value()->at("produce");
    };
    // The variant the player was given before; the save may say otherwise.
    auto startWith = [&](std::string variant) {
        save = std::make_unique<LocalSaveSystem>();
        save->Setup();
        ContextProperty<std::shared_ptr<ABTestAssignment>>{"ABTestingInfo"}.Set(
            std::make_shared<ABTestAssignment>(ABTestAssignment{{"produce", variant}}));
        ConfigProperty::Instance();
        return ConfigFruit::Instance().Index().at("apple").Price;
    };
    EXPECT_EQ(startWith("A"), 12);
    EXPECT_EQ(assigned(), "A");
    save.reset();
    NextRun();
    EXPECT_EQ(startWith("B"), 99);
    // Loading the vegetables is what excludes the player: they have no B sheet, so the base gives
    // 3 and the assignment becomes "no_ab_test" in memory and in the store.
    EXPECT_EQ(ConfigVeg::Instance().Index().at("leek").Price, 3);
    EXPECT_EQ(assigned(), "no_ab_test");
    EXPECT_EQ(store->Get("ABTestingInfo"), R"({"produce":"no_ab_test"})");

    save.reset();
    NextRun();
    // This start asks for B again, but the stored exclusion wins and the base price comes back.
    EXPECT_EQ(startWith("B"), 12);
    EXPECT_EQ(assigned(), "no_ab_test");
}

TEST_F(ConfigTableTest, AnEventTableStandsInForTheBaseWhereItExists) {
    // A blank event name means the base table. "harvest" has its own sheet and is kept after the
    // first load, "winter" has none and gives the base object itself, and the event table is not
    // published.
    EXPECT_EQ(&ConfigFruit::GetInstance(" "), &ConfigFruit::Instance());
    EXPECT_EQ(ConfigFruit::GetInstance("harvest").Index().at("apple").Price, 6);
    EXPECT_EQ(&ConfigFruit::GetInstance("harvest"), &ConfigFruit::GetInstance("harvest"));
    EXPECT_EQ(&ConfigFruit::GetInstance("winter"), &ConfigFruit::Instance());
    EXPECT_FALSE(UserContext::Instance().Get("Quillon.ConfigFruit_harvest"));
}

TEST_F(ConfigTableTest, ARepeatedKeyEndsTheIndexAndTheGroupsAreNotBuilt) {
    const ConfigCrew& crew = ConfigCrew::Instance();
    EXPECT_TRUE(Logged("Duplicated Value A"));
    EXPECT_EQ(crew.dataArray().size(), 3u);
    // Two keys are indexed before the repeated A stops the work, and A keeps its first row. All
    // three rows stay in dataArray.
    ASSERT_EQ(crew.Index().size(), 2u);
    EXPECT_EQ(crew.Index().at("A").Row, 1);
    EXPECT_TRUE((crew.Group<&ConfigCrewData::Rarity>().empty()));

    const ConfigUnit& units = ConfigUnit::Instance();
    EXPECT_EQ(units.Index().at(2).Symbol, "M");
    EXPECT_EQ((units.Index<&ConfigUnitData::Symbol>().at("B").ID), 3);
    const auto& rare = units.Group<&ConfigUnitData::Rarity>().at(Rarity::Rare);
    ASSERT_EQ(rare.size(), 2u);
    EXPECT_EQ(rare[1].ID, 3);
}

TEST_F(ConfigTableTest, AMissingSheetGivesAnEmptyTableAndSaysSo) {
    EXPECT_TRUE(ConfigMissing::Instance().dataArray().empty());
    EXPECT_TRUE(Logged("ConfigMissing has no rows")) << logged;
}

TEST_F(ConfigTableTest, MergingTakesTheOtherRowsByKey) {
    auto table = [](std::vector<ConfigFruitData> rows) {
        auto made = std::make_shared<ConfigFruit>();
        made->SetData(std::move(rows));
        made->Enable();
        return made;
    };
    // The merge drops the second a, replaces b where it stands and appends c.
    auto mine = table({{"a", 1}, {"b", 1}, {"a", 1}});
    mine->Merge(*table({{"b", 2}, {"c", 2}}));
    EXPECT_EQ(Ids(mine->dataArray()), (std::vector<std::string>{"a=1", "b=2", "c=2"}));
    EXPECT_EQ(mine->Index().at("b").Price, 2);

    auto list = std::make_shared<ConfigVegList>();
    list->SetData({{"x", 1}, {"y", 2}});
    auto other = std::make_shared<ConfigVegList>();
    // Without a key, whole rows are compared: {y, 2} is already there and is skipped, {x, 3}
    // differs from {x, 1} and is added, so two rows become three.
    other->SetData({{"y", 2}, {"x", 3}});
    list->Merge(*other);
    EXPECT_EQ(list->dataArray().size(), 3u);
    list->Merge(*std::make_shared<ConfigVeg>());
    EXPECT_EQ(list->dataArray().size(), 3u) << "another table's rows are not taken";
}

TEST_F(ConfigTableTest, AChildSheetKeepsOneRangeOfRows) {
    auto rows = [](int count, int price) {
        std::vector<ConfigFruitData> made;
        for (int i = 0; i < count; ++i)
            made.push_back({std::to_string(price) + "-" + std::to_string(i), price});
        return made;
    };
    ConfigFruit table;
    table.SetData(rows(10, 0));
    table.MergeData(rows(3, 1), "c1");
    table.MergeData(rows(2, 2), "c2");
    // c1 first holds rows 10 to 12 and c2 rows 13 and 14. This call swaps c1's three rows for
    // five, so c1 covers 10 to 14, c2 moves to 15 and 16, and the total is 10 + 5 + 2 = 17.
    table.MergeData(rows(5, 3), "c1");
    ASSERT_EQ(table.dataArray().size(), 17u);
    EXPECT_EQ(table.dataArray()[10].Price, 3);
    EXPECT_EQ(table.dataArray()[14].Price, 3);
    EXPECT_EQ(table.dataArray()[15].Price, 2);
    ASSERT_EQ(table.DataSourceChildIndex.size(), 2u);
    EXPECT_EQ(table.DataSourceChildIndex[0].Index, 10);
    EXPECT_EQ(table.DataSourceChildIndex[0].Total, 5);
    EXPECT_EQ(table.DataSourceChildIndex[1].Index, 15);
}

TEST_F(ConfigTableTest, ABatchRegistersAndPublishesItsTables) {
    // FromSheet only builds a table; Load is what makes it the one Instance() returns.
    auto fruit = ConfigFruit::FromSheet("Configs/ConfigFruit", TestSheet("ConfigFruit", "ID\tPrice\nkiwi\t4\n"));
    auto veg = ConfigVeg::FromSheet("Configs/ConfigVeg", TestSheet("ConfigVeg", "ID\tPrice\nkale\t5\n"));
    ConfigBatch{ConfigBatch::BatchMode::Singleton, {fruit, veg}}.Load();
    EXPECT_EQ(&ConfigFruit::Instance(), fruit.get());
    EXPECT_EQ(&ConfigVeg::Instance(), veg.get());
    EXPECT_TRUE(UserContext::Instance().Has("Quillon.ConfigVeg"));
}

TEST_F(ConfigTableTest, TheKeyTableLoadsOnceFromItsBuiltInSheet) {
    int notices = 0;
    // Must be subscribed before the first Instance() call, since that call sends both notices; the
    // second call adds none.
    auto relay = UserContext::Instance().Subscribe([&](const Property& p) {
        if (p.Key() == "Quillon.ConfigProperty") ++notices;
    });
    const ConfigProperty& keys = ConfigProperty::Instance();
    EXPECT_EQ(&ConfigProperty::Instance(), &keys);
    EXPECT_EQ(notices, 2) << "made, then published";
    EXPECT_EQ(keys.Index().at("Gem").Device, 1);
    EXPECT_EQ(keys.Index().at("Secret").Device, 0);
}
} // namespace
