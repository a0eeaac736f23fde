/*
 * Plays several runs of the game on one store to check what is saved, when it is written and how
 * it is read back. A run makes the save service, puts defaults into the static keys of Save and
 * then creates the key table, which reads stored entries over those defaults. Most tests change
 * keys, drop the service, call NextRun and Start again, and compare the values. Others put a raw
 * entry in the store between two runs, to stand for an old or damaged save.
 */
#include "CoreTestSupport.h"

#include "engine/base/Json.h"
#include "framework/core/ABTestingInfo.h"
#include "framework/core/ConfigProperty.h"
#include "framework/core/ContextProperty.h"
#include "framework/core/LocalSaveSystem.h"
#include "framework/core/SystemProperties.h"

#include <boost/describe.hpp>
#include <lzf.h>

#include <cmath>
#include <limits>

using namespace Quillon;

namespace {
// The members are chosen for what is hard to carry through text: a double that may be infinite, a
// float that may be no number, a 64-bit integer too long for a double, free text, and a list that
// is not empty by default.
struct MapRecord {
    double TotalCoin = 0;
    float Rate = 1;
    int64_t Since = 0;
    std::string Name;
    // A new record starts with the first map owned.
    std::vector<int32_t> Owned{1};
};
BOOST_DESCRIBE_STRUCT(MapRecord, (), (TotalCoin, Rate, Since, Name, Owned))

// The save schema of these tests, as the game declares its own.
struct Save {
    static inline ContextProperty<std::string> UserId{"UserId"};
    static inline ContextProperty<int64_t> Gem{"Gem"};
    static inline ContextProperty<int32_t> Level{"Level"};
    static inline ContextProperty<float> Volume{"Volume"};
    static inline ContextProperty<std::shared_ptr<MapRecord>> MapData{"MapData"};
    static inline ContextProperty<std::shared_ptr<ABTestAssignment>> ABTestingInfo{"ABTestingInfo"};
    // Has no place among the saved keys, so the tests use it to show that a change to it never
    // reaches the store.
    static inline ContextProperty<int32_t> Secret{"Secret"};

    // The keys are static and outlive a run, so each one is given its default again. The record is
    // a new object each time, because the tests edit it through its pointer and those edits would
    // otherwise show up in the next run.
    static void SetDefaultConfig() {
        UserId.Set(std::nullopt);
        Gem.Set(0);
        Level.Set(1);
        Volume.Set(1);
        MapData.Set(std::make_shared<MapRecord>());
        ABTestingInfo.Set(nullptr);
        Secret.Set(0);
    }
};

class LocalSaveSystemTest : public CoreTest {
protected:
    // The start of a run: the service, the defaults, then the key table, which loads the save.
    LocalSaveSystem& Start() {
        _save = std::make_unique<LocalSaveSystem>();
        _save->Setup();
        Save::SetDefaultConfig();
        ConfigProperty::Instance();
        return *_save;
    }
    // The service goes first, while the store and the properties it works with still stand; the
    // base class then tears those down.
    void TearDown() override {
        _save.reset();
        CoreTest::TearDown();
    }
    // The entry has to go in after NextRun has opened the store and before Start loads it. The old
    // service is gone by then, so it takes no part in the write.
    void RestartWith(std::string_view key, std::string_view stored) {
        _save.reset();
        NextRun();
        store->Set(std::string(key), std::string(stored));
        store->Commit();
        Start();
    }

    std::unique_ptr<LocalSaveSystem> _save;
};

TEST_F(LocalSaveSystemTest, ASavedKeyIsReadOverItsDefaultInTheNextRun) {
    OpenStore();
    Start();
    Save::UserId.Set("abc-1");
    Save::Gem.Set(250);
    Save::Volume.Set(0.3f);
    Save::MapData.Value()->TotalCoin = 1.5e20;
    // This is 2^53 + 1, the first whole number a double can't hold. Read through a double it would
    // come back as 9'007'199'254'740'992.
    Save::MapData.Value()->Since = 9'007'199'254'740'993;
    Save::MapData.Value()->Owned.push_back(2);
    // Editing the record through its pointer notifies nobody, and only a notice writes the key, so
    // Raise is needed after the last edit.
    Save::MapData.Raise();
    Save::Secret.Set(9);
    store->Commit();
    EXPECT_EQ(store->Get("UserId"), "abc-1");
    EXPECT_FALSE(store->Has("Secret"));

    _save.reset();
    NextRun();
    std::vector<int> mapNotices;
    // Subscribed before Start, so the notices of the whole start are counted and a second load of
    // the record would show.
    auto seen = Save::MapData.Subscribe([&](const auto&) { mapNotices.push_back(1); });
    Start();
    // Start also sets the defaults, so this shows that they don't overwrite the stored entries
    // before those are read.
    EXPECT_EQ(store->PendingCount(), 0u) << "the load writes nothing back";
    EXPECT_EQ(mapNotices.size(), 3u) << "made, defaulted, loaded";
    EXPECT_EQ(Save::UserId.Value(), "abc-1");
    EXPECT_EQ(Save::Gem.Value(), 250);
    // Compared exactly: the stored text must give back the very same float.
    EXPECT_EQ(Save::Volume.Value(), 0.3f);
    EXPECT_EQ(Save::MapData.Value()->TotalCoin, 1.5e20);
    EXPECT_EQ(Save::MapData.Value()->Since, 9'007'199'254'740'993);
    EXPECT_EQ(Save::MapData.Value()->Owned, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Save::Secret.Value(), 0);
}

TEST_F(LocalSaveSystemTest, OnlyANotifiedSavedKeyIsWritten) {
    OpenStore();
    Start();
    // Empties the list of pending writes, so that the count below comes from the two Set calls
    // alone.
    store->Commit();
    // Level already holds 1, and setting an equal value gives no notice, so nothing is written.
    // Raise below gives the notice without a change.
    Save::Level.Set(1);
    Save::Secret.Set(5);
    EXPECT_EQ(store->PendingCount(), 0u);
    Save::Level.Raise();
    EXPECT_EQ(store->Get("Level"), "1");
    // A key made after the load writes its default over what was stored.
    ContextProperty<int32_t>{"NeverDeclared"}.Value();
    EXPECT_EQ(store->Get("NeverDeclared"), "0");
}

// An entry that does not read as its key's type keeps the default, whole; the rest of the save still loads.
TEST_F(LocalSaveSystemTest, AnUnreadableEntryKeepsItsDefault) {
    OpenStore();
    Start();
    struct Case {
        const char* key;
        const char* stored;
        std::function<void()> check;
    };
    // 2.5 is refused for a whole number and not rounded, and 3000000000 is above 2147483647, the
    // largest int32_t. In the record with a bad TotalCoin the good Name is dropped as well, so a
    // record is never left half read.
    const Case cases[] = {
        {"Gem", "x", [] { EXPECT_EQ(Save::Gem.Value(), 0); }},
        {"Gem", "null", [] { EXPECT_EQ(Save::Gem.Value(), 0); }},
        {"Gem", "2.5", [] { EXPECT_EQ(Save::Gem.Value(), 0); }},
        {"Level", "3000000000", [] { EXPECT_EQ(Save::Level.Value(), 1); }},
        {"MapData", "null", [] { ASSERT_TRUE(Save::MapData.Value()); }},
        {"MapData", R"({"TotalCoin":"lots","Name":"x"})", [] { EXPECT_EQ(Save::MapData.Value()->Name, ""); }},
        {"MapData", R"({"TotalCoin":{)", [] { EXPECT_EQ(Save::MapData.Value()->TotalCoin, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Cleared for each case, or the message of an earlier case with the same key would satisfy
        // the check.
        logged.clear();
        RestartWith(c.key, c.stored);
        EXPECT_TRUE(Logged(std::string("Invalide data: ") + c.key)) << logged;
        c.check();
        EXPECT_EQ(Save::UserId.Value(), std::nullopt);
    }
}

// What an older save wrote as null inside a record: the constructor's list stays, a null element is dropped.
TEST_F(LocalSaveSystemTest, ANullInsideARecordKeepsWhatTheConstructorMade) {
    OpenStore();
    RestartWith("MapData", R"({"TotalCoin":null,"Name":"farm","Owned":null})");
    // The null coin count does not make the record unreadable: the name after it is still taken.
    EXPECT_EQ(Save::MapData.Value()->Name, "farm");
    EXPECT_EQ(Save::MapData.Value()->Owned, std::vector<int32_t>{1});
    // A list that is present replaces the constructor's list, so the 1 is gone and not kept in
    // front of 3 and 4.
    RestartWith("MapData", R"({"Owned":[3,null,4]})");
    EXPECT_EQ(Save::MapData.Value()->Owned, (std::vector<int32_t>{3, 4}));
    // A null assignment list is no list at all, and no error either.
    logged.clear();
    RestartWith("ABTestingInfo", "null");
    EXPECT_EQ(Save::ABTestingInfo.Value(), nullptr);
    EXPECT_FALSE(Logged("Invalide data")) << logged;
}

TEST_F(LocalSaveSystemTest, InfiniteCoinsAndBadTextSurviveTheSave) {
    OpenStore();
    Start();
    // JSON has no number for infinity or NaN, so these values test the form in which the save
    // writes them.
    Save::MapData.Value()->TotalCoin = std::numeric_limits<double>::infinity();
    Save::MapData.Value()->Rate = std::nanf("");
    // Neither \xe9 nor \xff is valid UTF-8 here. Each comes back as the replacement character
    // U+FFFD, whose bytes are EF BF BD.
    Save::MapData.Value()->Name = "Caf\xe9\xff";
    Save::MapData.Raise();
    Save::Volume.Set(-std::numeric_limits<float>::infinity());
    // There is no Commit before the run ends, so the entries must outlast the closing of the store
    // as they are.
    _save.reset();
    NextRun();
    Start();
    EXPECT_EQ(Save::MapData.Value()->TotalCoin, std::numeric_limits<double>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Save::MapData.Value()->Rate));
    EXPECT_EQ(Save::MapData.Value()->Name, "Caf\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Save::Volume.Value(), -std::numeric_limits<float>::infinity());
}

// Written as it is a text keeps no quotes; a null text has no entry, so it never comes back as the word "null".
TEST_F(LocalSaveSystemTest, TextsAreStoredPlainAndANullTextHasNoEntry) {
    OpenStore();
    Start();
    // This property and Save::UserId share the stored key "UserId", so what one writes the other
    // reads in the next run. The text "null" is an ordinary value and has an entry.
    SystemProperties::UserID.Set("null");
    EXPECT_EQ(store->Get("UserId"), "null");
    SystemProperties::UserID.Set(std::nullopt);
    EXPECT_FALSE(store->Has("UserId"));
    _save.reset();
    NextRun();
    Start();
    EXPECT_EQ(Save::UserId.Value(), std::nullopt);
}

TEST_F(LocalSaveSystemTest, SaveAllWritesEverySavedKeyOnceDirty) {
    OpenStore();
    LocalSaveSystem& save = Start();
    // Loading and setting defaults leave nothing to save.
    EXPECT_FALSE(save.SaveAll());
    Save::Gem.Set(3);
    EXPECT_TRUE(save.SaveAll());
    EXPECT_FALSE(save.IsDirty());
    EXPECT_EQ(store->PendingCount(), 0u);
    // Level was not changed in this run; it is stored because SaveAll writes the saved keys
    // together and not just the changed one. The empty pending list shows that it commits them
    // too.
    EXPECT_EQ(store->Get("Level"), "1");
    EXPECT_FALSE(save.SaveAll());
}

TEST_F(LocalSaveSystemTest, TheBinarySaveIsTheSavedKeysPacked) {
    // lzf_decompress needs an output buffer large enough for the whole text and returns 0 if it
    // can't unpack. The result would then be an empty string, which fails the comparisons.
    auto unpack = [](const std::vector<uint8_t>& packed) {
        std::string text(4096, '\0');
        unsigned size = lzf_decompress(packed.data(), static_cast<unsigned>(packed.size()), text.data(),
                                       static_cast<unsigned>(text.size()));
        text.resize(size);
        return text;
    };
    OpenStore();
    // Start is not used, because it sets the defaults before the table exists. Here the table
    // comes first, so the pack can be seen while no key has a value.
    LocalSaveSystem save;
    save.Setup();
    ConfigProperty::Instance();
    EXPECT_EQ(unpack(save.GetSaveBinary()), "{}");
    Save::SetDefaultConfig();
    Save::Gem.Set(8);
    std::string text = unpack(save.GetSaveBinary());
    // Each value is packed as the text the store would hold, so the record is JSON inside a JSON
    // string and its quotes are escaped. UserId is null and has no entry, Secret is not a saved
    // key, and the null assignment list is written as the word null.
    EXPECT_EQ(text, R"({"Gem":"8","Level":"1","Volume":"1.0","MapData":"{\"TotalCoin\":0.0,\"Rate\":1.0,\"Since\":0,)"
                    R"(\"Name\":\"\",\"Owned\":[1]}","ABTestingInfo":"null"})");
    EXPECT_TRUE(Logged("Up:{"));
    // An entry for a key that is not saved is ignored, so Secret stays at 0 although 4 was
    // offered.
    save.LoadBinary({{"Gem", "12"}, {"Secret", "4"}});
    EXPECT_EQ(Save::Gem.Value(), 12);
    EXPECT_EQ(Save::Secret.Value(), 0);
}
} // namespace
