#include "engine/base/Reflect.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
enum class Fruit { Grape = 1, Apple = 2, Lemon = 7 };
BOOST_DESCRIBE_ENUM(Fruit, Grape, Apple, Lemon)

struct Crate {
    std::string Name;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Crate, (), (Name, Count))

struct Owned {
    int64_t Id = 0;
};
BOOST_DESCRIBE_STRUCT(Owned, (), (Id))

struct Farm : Owned {
    bool Open = false;
    int8_t Small = 0;
    int Level = 1;
    int64_t Ticks = 0;
    uint64_t Big = 0;
    float Rate = 0;
    double Coins = 0;
    std::string Title;
    Fruit Kind = Fruit::Grape;
    std::vector<int> Levels;
    std::vector<std::shared_ptr<Crate>> Crates;
    std::map<int, std::string> Names;
    OrderedMap<std::string, Crate> Stores;
    std::map<Fruit, int> Stock;
    std::optional<int> Bonus;
    std::shared_ptr<Crate> Spare;
    std::pair<int, int> Machine{1, 1};
    Crate Main;
    std::vector<bool> Flags;
    int Cache = 0; // not in the field list
};
BOOST_DESCRIBE_STRUCT(Farm, (Owned),
                      (Open, Small, Level, Ticks, Big, Rate, Coins, Title, Kind, Levels, Crates, Names, Stores, Stock,
                       Bonus, Spare, Machine, Main, Flags))

Farm FullFarm() {
    Farm farm;
    farm.Id = 9;
    farm.Open = true;
    farm.Small = -5;
    farm.Level = 3;
    farm.Ticks = 638'400'000'000'000'001; // beyond 2^53
    farm.Big = 9'223'372'036'854'775'809u;
    farm.Rate = 0.1f;
    farm.Coins = 1234.5;
    farm.Title = "Sun \"Press\"";
    farm.Kind = Fruit::Lemon;
    farm.Levels = {4, 5};
    farm.Crates = {std::make_shared<Crate>(Crate{"a", 1}), nullptr};
    farm.Names = {{10, "ten"}, {2, "two"}};
    farm.Stores.insert_or_assign("z", Crate{"last", 2});
    farm.Stores.insert_or_assign("b", Crate{"first", 3});
    farm.Stock = {{Fruit::Apple, 6}};
    farm.Machine = {2, 4};
    farm.Main = {"main", 8};
    farm.Flags = {true, false};
    farm.Cache = 77;
    return farm;
}

TEST(ReflectTest, WritesTheStoredForm) {
    EXPECT_EQ(ToJsonText(FullFarm()),
              R"({"Id":9,"Open":true,"Small":-5,"Level":3,"Ticks":638400000000000001,"Big":9223372036854775809,)"
              R"("Rate":0.1,"Coins":1234.5,"Title":"Sun \"Press\"","Kind":7,"Levels":[4,5],)"
              R"("Crates":[{"Name":"a","Count":1},null],"Names":{"2":"two","10":"ten"},)"
              R"("Stores":{"z":{"Name":"last","Count":2},"b":{"Name":"first","Count":3}},"Stock":{"Apple":6},)"
              R"("Bonus":null,"Spare":null,"Machine":{"Item1":2,"Item2":4},"Main":{"Name":"main","Count":8},)"
              R"("Flags":[true,false]})");
}

TEST(ReflectTest, ReadsBackWhatItWrote) {
    Farm farm = FullFarm();
    farm.Bonus = 0;
    farm.Spare = std::make_shared<Crate>(Crate{"spare", 1});
    Farm read;
    std::string error;
    ASSERT_TRUE(FromJsonText(ToJsonText(farm), read, &error)) << error;
    // The null crate is dropped; everything else is as written.
    farm.Crates.pop_back();
    EXPECT_EQ(ToJsonText(read), ToJsonText(farm));
    EXPECT_EQ(read.Ticks, farm.Ticks);
    EXPECT_EQ(read.Big, farm.Big);
    EXPECT_EQ(read.Rate, 0.1f);
    EXPECT_EQ(read.Cache, 0);
}

struct Chests {
    OrderedMap<std::string, int> Owned{{"wood", 1}, {"gold", 0}};
    std::vector<int> Seen{7};
    std::pair<int, int> Level{1, 1};
};
BOOST_DESCRIBE_STRUCT(Chests, (), (Owned, Seen, Level))

TEST(ReflectTest, FillsOverWhatTheConstructorMade) {
    Chests chests;
    ASSERT_TRUE(FromJsonText(R"({"Owned":{"gold":5,"iron":2},"Seen":[8],"Level":{"Item2":3}})", chests));
    EXPECT_EQ(ToJsonText(chests),
              R"({"Owned":{"wood":1,"gold":5,"iron":2},"Seen":[7,8],"Level":{"Item1":1,"Item2":3}})");
}

TEST(ReflectTest, AValueThatDoesNotReadKeepsItsDefaultAndIsReported) {
    Farm farm;
    std::string error;
    EXPECT_FALSE(FromJsonText(R"({"Level":"high","Coins":null,"Rate":1e300,"Small":300,"Kind":"Apple",)"
                              R"("Levels":[1,null,"x",2.0,2.5],"Names":{"x":"bad key","2":"two","3":null},)"
                              R"("Crates":[null,{"Name":"c","Count":true}],"Main":5,"Ticks":1.5,"Title":"kept"})",
                              farm, &error));
    EXPECT_EQ(farm.Level, 1);
    EXPECT_EQ(farm.Coins, 0);
    EXPECT_EQ(farm.Rate, std::numeric_limits<float>::max());
    EXPECT_EQ(farm.Small, 0);
    EXPECT_EQ(farm.Kind, Fruit::Apple);
    EXPECT_EQ(farm.Levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(farm.Names, (std::map<int, std::string>{{2, "two"}}));
    ASSERT_EQ(farm.Crates.size(), 1u);
    EXPECT_EQ(farm.Crates[0]->Name, "c");
    EXPECT_EQ(farm.Crates[0]->Count, 0);
    EXPECT_EQ(farm.Main.Name, "");
    EXPECT_EQ(farm.Ticks, 0);
    EXPECT_EQ(farm.Title, "kept");
    // In field order, the first eight.
    EXPECT_EQ(error, "Small: number 300 is out of range\n"
                     "Level: expected an integer, found string\n"
                     "Ticks: number 1.5 is not an integer\n"
                     "Coins: expected a number, found null\n"
                     "Levels[2]: expected an integer, found string\n"
                     "Levels[4]: number 2.5 is not an integer\n"
                     "Crates[1].Count: expected an integer, found boolean\n"
                     "Names.x: not a key of this dictionary\n"
                     "(and 1 more)");
}

// Infinity and NaN are written as null; the record still reads, with those fields at their defaults.
TEST(ReflectTest, NonFiniteNumbersLeaveTheRecordReadable) {
    Farm farm = FullFarm();
    farm.Coins = std::numeric_limits<double>::infinity();
    farm.Rate = std::nanf("");
    std::string text = ToJsonText(farm);
    EXPECT_NE(text.find(R"("Rate":null,"Coins":null)"), std::string::npos) << text;
    Farm read;
    EXPECT_FALSE(FromJsonText(text, read));
    EXPECT_EQ(read.Coins, 0);
    EXPECT_EQ(read.Rate, 0);
    EXPECT_EQ(read.Level, 3);
}

TEST(ReflectTest, DeepCloneCopiesEveryRecordAndKeepsSharingShared) {
    Farm farm = FullFarm();
    auto shared = std::make_shared<Crate>(Crate{"shared", 1});
    farm.Crates = {shared, shared, std::make_shared<Crate>(Crate{"other", 2})};
    farm.Spare = shared;
    Farm clone = DeepClone(farm);
    EXPECT_EQ(ToJsonText(clone), ToJsonText(farm));
    EXPECT_NE(clone.Crates[0], shared);
    EXPECT_EQ(clone.Crates[0], clone.Crates[1]);
    EXPECT_EQ(clone.Crates[0], clone.Spare);
    EXPECT_NE(clone.Crates[2], farm.Crates[2]);
    clone.Spare->Count = 50;
    EXPECT_EQ(shared->Count, 1);
}

TEST(ReflectTest, FieldsAreVisitedInOrderAndSetFromText) {
    Farm farm;
    std::vector<std::string> names;
    ForEachField(farm, [&](std::string_view name, auto& field) {
        names.emplace_back(name);
        if (name == "Level") SetFromText(field, " 12 ");
        if (name == "Kind") SetFromText(field, "Apple");
    });
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "Id");
    EXPECT_EQ(names.back(), "Flags");
    EXPECT_EQ(farm.Level, 12);
    EXPECT_EQ(farm.Kind, Fruit::Apple);
}

template <class T>
T FromText(std::string_view text, bool expectOk) {
    T value{};
    EXPECT_EQ(SetFromText(value, text), expectOk) << text;
    return value;
}

TEST(ReflectTest, SheetCellsReadAsText) {
    EXPECT_EQ(FromText<int>("+7", true), 7);
    EXPECT_EQ(FromText<int>("4x", false), 0);
    EXPECT_EQ(FromText<int8_t>("300", false), 0);
    EXPECT_EQ(FromText<int64_t>("9223372036854775807", true), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(FromText<uint32_t>("-1", false), 0u);
    EXPECT_EQ(FromText<float>("0.1", true), 0.1f);
    EXPECT_EQ(FromText<double>(" 1e-3\t", true), 1e-3);
    EXPECT_EQ(FromText<double>("1,5", false), 0);
    EXPECT_EQ(FromText<bool>("TRUE", true), true);
    EXPECT_EQ(FromText<bool>("0", true), false);
    EXPECT_EQ(FromText<bool>("yes", false), false);
    EXPECT_EQ(FromText<Fruit>("7", true), Fruit::Lemon);
    EXPECT_EQ(FromText<Fruit>("Pear", false), Fruit{});
    EXPECT_EQ(FromText<std::string>(" as is ", true), " as is ");
    EXPECT_EQ(FromText<std::vector<int>>("1|2;3", true), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FromText<std::vector<int>>("1||3", false), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(FromText<std::vector<int>>("", true), std::vector<int>{});
    EXPECT_EQ(FromText<std::vector<std::string>>("a||b;", true), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(FromText<std::optional<int>>("", true), std::nullopt);
    EXPECT_EQ(FromText<std::optional<int>>("5", true), 5);
    EXPECT_EQ(FromText<Crate>(R"({"Name":"x","Count":2})", true).Count, 2);
    EXPECT_EQ(FromText<Crate>(R"({"Name":)", false).Name, "");
}

TEST(ReflectTest, EnumerationsHaveNames) {
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "");
    EXPECT_EQ(EnumFromName<Fruit>("Lemon"), Fruit::Lemon);
    EXPECT_EQ(EnumFromName<Fruit>("lemon"), std::nullopt);
}
} // namespace

namespace {
struct Tally {
    std::vector<int> Counts;
    int Total() const { return static_cast<int>(Counts.size()) * 10; }
    template <class F>
    void ForEachDerived(F&& add) const {
        add("Total", Total());
        add("Empty", Counts.empty());
    }
};
BOOST_DESCRIBE_STRUCT(Tally, (), (Counts))
} // namespace

TEST(ReflectTest, DerivedValuesAreWrittenAfterTheFieldsAndPassedOverOnReading) {
    std::vector<Tally> tallies{Tally{{1, 2}}};
    EXPECT_EQ(ToJson(tallies).dump(), R"([{"Counts":[1,2],"Total":20,"Empty":false}])");

    Tally back;
    std::string error;
    EXPECT_TRUE(FromJson(Json::parse(R"({"Counts":[3],"Total":999})"), back, &error)) << error;
    EXPECT_EQ(back.Counts, std::vector<int>{3});
}
