// The save schema: a new player's defaults, the start-up rule that puts stored keys over them, the key table, and the
// stored form of the records.
#include "EconTestSupport.h"

#include "framework/core/AppSettings.h"
#include "framework/core/ConfigProperty.h"
#include "framework/core/UserContext.h"

#include <algorithm>
#include <regex>

using namespace Quillon;

namespace {
// These tests run the save through its whole life: tables first, then LoadSave, then changes, then
// NextRun and LoadSave again to see what survived. A record is changed in place through the
// pointer that Value() gives, and Raise() on its key brings the new text into the store, so a
// change that must outlive the run is raised before NextRun. Stored text is compared letter by
// letter, which makes field names, field order and number format part of what is checked.
class UserDataTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        // These two ids come back in the expected ChestData of a new player and of a loaded one,
        // so another row here would change both expected maps.
        Sheet("ConfigChest", "ID\tChestType\nFree\t0\nPremium\t1\n");
        // Ids of the save that the mend pass must find in the tables.
        Sheet("ConfigMap", "ID\tIndex\nmap1\t1\n");
        // The caps of 100 and 40 leave room for the levels 12 and 3 that a later test saves for m1
        // and expects back unchanged.
        Sheet("ConfigMachine", "ID\tMaxLevelUpgrade\tMaxLevelEvolve\nm1\t100\t40\n");
        Sheet("ConfigUpgradeMachines", "ID_NPC\nm1\n");
        Sheet("ConfigEvolveMachines", "ID_NPC\nm1\n");
    }

    // Writes the stored text of a key straight into the store, as an earlier run (or an older version) left it.
    void StoredBefore(const std::string& key, const std::string& text) {
        // The text goes in without passing through UserData, so a test can leave fields out of a
        // record. Call this before LoadSave, which is where stored keys are read.
        store->Set(key, text);
        store->Commit();
    }
};

} // namespace

TEST_F(UserDataTest, ANewPlayerHasEveryKeyAtItsDefaultAndAFreshIdOnTheFirstLaunch) {
    LoadSave();
    for (const std::string& key : UserData::Keys())
        EXPECT_TRUE(UserContext::Instance().Has(key)) << key;
    EXPECT_EQ(UserData::BGM.Value(), 1);
    EXPECT_EQ(UserData::SFX.Value(), 1);
    // Three kinds of "nothing" are told apart here: no value at all, a null record, and for the
    // token a value that is present but empty. The token's check tests for presence first, so
    // empty() is not reached without a value.
    EXPECT_EQ(UserData::MapId.Value(), std::nullopt);
    EXPECT_EQ(UserData::ABTestingInfo.Value(), nullptr);
    EXPECT_TRUE(UserData::TimeTravelToken.Value() && UserData::TimeTravelToken.Value()->empty());
    // Some defaults are not zero: Level starts at 1, and OrderIndex and CooldownTime at -1.
    EXPECT_EQ(UserData::SpecialDeliveryData.Value()->Level, 1);
    EXPECT_EQ(UserData::SeaportData.Value()->OrderIndex, -1);
    EXPECT_EQ(UserData::OrderData.Value()->CooldownTime, -1);
    EXPECT_EQ(UserData::ChestData.Value()->Owner, (OrderedMap<std::string, int>{{"Free", 0}, {"Premium", 0}}));
    // Nothing is written before the first launch's own values.
    EXPECT_TRUE(store->Keys().empty());

    // This has to come after the check for an empty store, because it writes keys such as UserId
    // by itself, with no Raise() from the test.
    UserData::InitFirstTimeLaunchGame();
    // A missing id becomes an empty string, which the pattern below rejects, so the test fails
    // with a message instead of reading an empty optional.
    std::string id = UserData::UserId.Value().value_or("");
    // regex_match must cover the whole string: 32 lower-case hex digits in groups of 8, 4, 4, 4
    // and 12 with four hyphens.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(UserData::NewUserGameVersion.Value(), AppSettings::Version);
    EXPECT_EQ(UserData::FirstLaunchGameTimeInTick.Value(), Now());
    EXPECT_EQ(Stored("UserId"), id);
    EXPECT_EQ(Stored("FirstLaunchGameTimeInTick"), std::to_string(Now()));
}

TEST_F(UserDataTest, StoredKeysAreReadOverTheDefaultsInTheNextRun) {
    LoadSave();
    UserData::InitFirstTimeLaunchGame();
    const auto id = UserData::UserId.Value();
    // The default is 1, so a 0 in the next run can only have come from the store. SFX is left
    // alone as the counterpart and must still be 1.
    UserData::BGM.Set(0);
    UserData::BGM.Raise();
    UserData::Gem.Set(250);
    UserData::Gem.Raise();
    UserData::MachineData.Value()->Owner.push_back("m1");
    UserData::MachineData.Raise();
    // Taken before the clock moves, since Now() gives a later time after Advance.
    const int64_t firstLaunch = Now();

    Advance(3600);
    NextRun();
    // InitFirstTimeLaunchGame is not called in this second run, so the id and the launch time can
    // only come from the save.
    LoadSave();
    EXPECT_EQ(UserData::UserId.Value(), id);
    EXPECT_EQ(UserData::FirstLaunchGameTimeInTick.Value(), firstLaunch);
    EXPECT_EQ(UserData::BGM.Value(), 0);
    EXPECT_EQ(UserData::SFX.Value(), 1);
    EXPECT_EQ(UserData::Gem.Value(), 250);
    EXPECT_EQ(UserData::MachineData.Value()->Owner, std::vector<std::string>{"m1"});
    // Reading wrote nothing back over the save.
    EXPECT_EQ(Stored("BGM"), "0");
}

TEST_F(UserDataTest, TheShippedKeyTableSavesEveryKeyOfTheSchemaExactlyOnce) {
    const auto& rows = ConfigProperty::Instance().dataArray();
    for (const std::string& key : UserData::Keys()) {
        // Rows with Device at 0 or below do not count as saved. The count must be exactly 1: 0
        // means the key would be lost, 2 that it is listed twice.
        auto saved = std::count_if(rows.begin(), rows.end(),
                                   [&](const ConfigPropertyData& row) { return row.Key == key && row.Device > 0; });
        EXPECT_EQ(saved, 1) << key;
    }
}

TEST_F(UserDataTest, ResetPutsEveryKeyBackToItsZeroAndSetDefaultConfigMakesFreshRecords) {
    LoadSave();
    // The old record is kept for comparison, because SetDefaultConfig must make a new object and
    // not hand this one back.
    auto machines = UserData::MachineData.Value();
    UserData::Gold.Set(30);
    UserData::MapId.Set("map1");
    // Reset leaves record keys null, not empty. Nothing may read through them until
    // SetDefaultConfig has run.
    UserData::Reset();
    EXPECT_EQ(UserData::Gold.Value(), 0);
    EXPECT_EQ(UserData::MapId.Value(), std::nullopt);
    EXPECT_EQ(UserData::MachineData.Value(), nullptr);

    UserData::SetDefaultConfig();
    EXPECT_NE(UserData::MachineData.Value(), machines);
    EXPECT_TRUE(UserData::MachineData.Value()->Owner.empty());
}

TEST_F(UserDataTest, RecordsAreStoredByFieldNameWithPairsIntKeysAndLargeTicksExact) {
    LoadSave();
    // This reference, like delivery below, points into a record of the present run. The checks
    // after NextRun fetch the records again.
    auto& machines = *UserData::MachineData.Value();
    machines.Owner = {"m1"};
    machines.Opened = {"m1"};
    // The pair is stored as Item1 and Item2 in this order: 12 is the upgrade level and 3 the
    // evolve level.
    machines.OwnerLevel.insert_or_assign("m1", MachineLevel{12, 3});
    UserData::MachineData.Raise();
    // The whole number 42 shows that a floating field keeps its decimal part in the text, as 42.0,
    // and the missing Yield is written as null and not left out.
    UserData::MapData.Value()->Owner.insert_or_assign("map1", UserMapData{1, 1500.5, 42, std::nullopt});
    UserData::MapData.Raise();
    // Above 2^53, where a double would lose the last digit.
    const int64_t late = 9'007'199'254'740'993;
    auto& delivery = *UserData::SpecialDeliveryData.Value();
    // JSON names are strings, so the integer key 3 is stored as "3" and must turn back into an
    // integer on load.
    delivery.SlotOpenTime.insert_or_assign(3, late);
    UserData::SpecialDeliveryData.Raise();
    // Raised without any change, which is enough to put the default record in the store.
    UserData::TutorialData.Raise();

    EXPECT_EQ(Stored("MachineData"), R"({"Owner":["m1"],"Opened":["m1"],"OwnerLevel":{"m1":{"Item1":12,"Item2":3}}})");
    EXPECT_EQ(Stored("MapData"), R"({"Owner":{"map1":{"MapId":1,"TotalCoin":1500.5,"CoinPerMin":42.0,"Yield":null}}})");
    EXPECT_NE(Stored("SpecialDeliveryData").find(R"("SlotOpenTime":{"3":9007199254740993})"), std::string::npos)
        << Stored("SpecialDeliveryData");
    EXPECT_EQ(Stored("TutorialData"), R"({"CurrentStep":0,"NonBlockingSteps":[],"WaitingSteps":[],"Completed":[],)"
                                      R"("HireWorkerAttributeRemainingTime":0.0})");

    NextRun();
    LoadSave();
    EXPECT_EQ(UserData::MachineData.Value()->OwnerLevel.at("m1"), (MachineLevel{12, 3}));
    EXPECT_EQ(UserData::SpecialDeliveryData.Value()->SlotOpenTime.at(3), late);
    EXPECT_FALSE(UserData::MapData.Value()->Owner.at("map1").Yield.has_value());
}

TEST_F(UserDataTest, ALoadedChestRecordHoldsEveryChestOfTheTableAndAListIsReplacedNotAddedTo) {
    // The stored record knows only Premium. Free is in the chest table, so loading must add it
    // with 0, while Premium keeps its 2.
    StoredBefore("ChestData", R"({"Owner":{"Premium":2},"FreeChestAdsInShopAvailable":4})");
    // Exactly these three flags must come out. Adding them to a list already in the default record
    // would give a longer one.
    StoredBefore("DoubleMoneyData", R"({"OpenedAdsTime":[true,false,true]})");
    LoadSave();
    EXPECT_EQ(UserData::ChestData.Value()->Owner, (OrderedMap<std::string, int>{{"Free", 0}, {"Premium", 2}}));
    EXPECT_EQ(UserData::ChestData.Value()->FreeChestAdsInShopAvailable, 4);
    EXPECT_EQ(UserData::DoubleMoneyData.Value()->OpenedAdsTime, (std::vector<bool>{true, false, true}));
}
