// The products in flight: written on focus loss and quit, read back by each store when the next run's map starts,
// and never written before the map has started or over the leaving time of an absence still being paid.
#include "WorldFixtures.h"
#include "WorldTestSupport.h"

#include "engine/host/Application.h"
#include "game/model/UserData.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
// Runs a map with two stores, A and B, made from the same template on points 0 and 1. Tests set
// what a store hands over in saved and read what came back in restored.
class SnapshotTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Template("Store", R"(<Node name="Store"><FixtureStore/></Node>)");
        Sheets();
        WriteMap({}, 4);
    }
    void TearDown() override {
        // The hook is static and outlives the test; left set, it would answer for the tests that
        // follow.
        Map::IsOfflineIncomePending = nullptr;
        WorldTest::TearDown();
    }
    // Kept apart from SetUp because a test that restarts has to supply the table again before it
    // starts the next map.
    void Sheets() {
        Sheet("ConfigStorage", "ID\tPointIndex\tPrefabPath\tDefaultActive\n"
                               "A\t0\tPrefabs/Test/Store\ttrue\n"
                               "B\t1\tPrefabs/Test/Store\ttrue\n");
    }
    // The result is dereferenced unchecked, so id must be one of the rows in Sheets and the map
    // must have made its stores.
    FixtureStore& Store(Map& map, const std::string& id) {
        return *dynamic_cast<FixtureStore*>(map.FindStore(id, false));
    }

    // Only the coin value differs between barrels, so it identifies each one after a round trip.
    static SaveProductData Barrel(double coin) {
        SaveProductData product;
        product.ProductType = ProductType::Product_3;
        product.KindOfVineyardID = "Red";
        product.CoinValue = coin;
        product.LogValue = 1.5f;
        return product;
    }
    static int64_t LastOnline() { return UserData::LastOnlineTime.Value(); }
};

TEST_F(SnapshotTest, WhatTheStoresHeldComesBackAfterARestart) {
    Map& map = StartMap();
    // The empty middle list has to survive too: without it the barrel worth 9 would come back at
    // index 1 instead of 2.
    Store(map, "A").saved = {{Barrel(5), Barrel(7)}, {}, {Barrel(9)}};
    Application::FocusChanged.Notify(false);
    // Checks the stored text itself, so the later comparison cannot pass on data held only in
    // memory.
    EXPECT_NE(Stored("InGameData").find("Red"), std::string::npos);

    Restart();
    Sheets();
    Map& next = StartMap();
    const auto& restored = Store(next, "A").restored;
    ASSERT_EQ(restored.size(), 3u);
    ASSERT_EQ(restored[0].size(), 2u);
    EXPECT_EQ(restored[0][1].CoinValue, 7);
    EXPECT_EQ(restored[0][1].ProductType, ProductType::Product_3);
    EXPECT_EQ(restored[0][1].LogValue, 1.5f);
    EXPECT_EQ(restored[2][0].CoinValue, 9);
    // A store with nothing to keep has no entry, and every store read its part once.
    EXPECT_FALSE(UserData::InGameData.Value()->Storages.contains("B"));
    EXPECT_EQ(Store(next, "A").loads, 1);
    EXPECT_EQ(Store(next, "B").loads, 1);
}

TEST_F(SnapshotTest, EachSaveReplacesTheLastSoVanishedEntriesAreDropped) {
    Map& map = StartMap();
    Store(map, "A").saved = {{Barrel(5)}};
    Store(map, "B").saved = {{Barrel(6)}};
    map.SaveData(false);
    const std::string first = Stored("InGameData");
    map.SaveData(false);
    // Saving the same contents twice gives the same text, so a save neither appends nor repeats
    // entries.
    EXPECT_EQ(Stored("InGameData"), first);
    // With nothing left to hand over, B must lose its old entry while A keeps its own.
    Store(map, "B").saved.clear();
    map.SaveData(false);
    EXPECT_TRUE(UserData::InGameData.Value()->Storages.contains("A"));
    EXPECT_FALSE(UserData::InGameData.Value()->Storages.contains("B"));
}

TEST_F(SnapshotTest, NothingIsWrittenBeforeTheMapHasStarted) {
    EnsureSave();
    // Puts an entry in by hand, standing for what an earlier run left behind.
    UserData::InGameData.Value()->Storages.insert_or_assign("A",
                                                            std::vector<std::vector<SaveProductData>>{{Barrel(3)}});
    UserData::InGameData.Raise();
    const int64_t left = LastOnline();
    Map& map = StartMap(false);
    // The stores have not read their parts yet, so a save now would replace A's entry with nothing
    // and move the leaving time.
    map.SaveData(true);
    EXPECT_TRUE(UserData::InGameData.Value()->Storages.contains("A"));
    EXPECT_EQ(LastOnline(), left);
}

TEST_F(SnapshotTest, TheLeavingTimeOfAnAbsenceStillBeingPaidStaysUntilTheGameQuits) {
    Map& map = StartMap();
    map.CheckTimeOffline(true);
    const int64_t left = LastOnline();
    Map::IsOfflineIncomePending = [] { return true; };
    // Moves the clock on, so that a leaving time written by mistake would differ from the one
    // noted above.
    Advance(60);
    Application::FocusChanged.Notify(false);
    EXPECT_EQ(LastOnline(), left);
    // Quitting writes the current time although the hook still reports income pending; losing
    // focus did not.
    Application::Quitting.Notify();
    EXPECT_EQ(LastOnline(), Now());
    EXPECT_GT(LastOnline(), left);
}
} // namespace
