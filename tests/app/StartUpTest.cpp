// A new player's first start, the whole way: the real start scene, its loading screen and every service it brings up,
// driven by the playtest on its virtual clock. What counts is what the save holds afterwards.
#include "engine/base/Store.h"
#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(StartUpTest, ANewPlayerGetsAnIdAFirstMapAndThirtyGold) {
    const fs::path folder = fs::path(::testing::TempDir()) / "startup-new-player";
    fs::remove_all(folder);
    {
        PlaytestOptions options;
        options.saveDir = folder / "save";
        options.assets = SUNPRESS_SOURCE_DIR "/assets";
        Game::SetStartScene(nullptr); // the game's own start scene
        std::string error;
        auto playtest = Playtest::Start(options, "", &error);
        ASSERT_TRUE(playtest) << error;
        playtest->Execute("wait 5");
        const std::string look = playtest->Execute("look");
        EXPECT_EQ(look.find("Screen_Initialize"), std::string::npos) << "the loading screen stayed up: " << look;
        const std::string stats = playtest->Execute("stats");
        EXPECT_NE(stats.find("\"errors\":0"), std::string::npos) << "the start logged errors: " << stats;
    }
    std::string error;
    auto store = Store::Open(folder / "save", &error);
    ASSERT_TRUE(store) << error;
    const auto userId = store->Get("UserId");
    ASSERT_TRUE(userId);
    EXPECT_EQ(userId->size(), 36u) << *userId; // a GUID in its text form
    const auto mapId = store->Get("MapId");
    ASSERT_TRUE(mapId);
    EXPECT_NE(*mapId, "null");
    EXPECT_EQ(store->Get("Gold").value_or(""), "30");
    EXPECT_TRUE(store->Get("InstallVersion"));
    store.reset();
    fs::remove_all(folder);
}
