/*
 * Checks how assets are looked up, cached, loaded in the background and forgotten, using files
 * under the assets root. The cache is shared by the whole process, so each test starts by emptying
 * it. Most checks compare pointers: the same pointer means a cached asset, a different one means a
 * fresh read.
 */
#include "engine/scene/AssetCache.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace {
struct AssetCacheTest : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        AssetCache::Clear();
        // Swallows the log, as several tests ask for bad paths on purpose. The sink outlives the
        // fixture, so TearDown puts the default back.
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    void TearDown() override { Log::SetSink({}); }
    Scene scene;
};
} // namespace

TEST_F(AssetCacheTest, UnsafeOrMissingPathsGiveNothing) {
    // An absolute path, climbing out, climbing out and back in, a backslash, a missing name and a
    // bare folder. The fourth would end at a real asset, yet `..` alone is enough to refuse it.
    for (const char* path : {"", "/etc/passwd", "../assets/Tests/Crate", "Tests/../Tests/Crate", "Tests\\Crate",
                             "Tests/Nowhere", "Tests"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Template::Load(path), nullptr);
        EXPECT_EQ(AssetCache::Load<std::string>(path), nullptr);
        EXPECT_EQ(AssetCache::LoadAsync<Template>(path).Result(), nullptr);
        EXPECT_FALSE(Instantiate(path));
    }
    // A failed Instantiate must not leave a half-built node behind.
    EXPECT_EQ(scene.NodeCount(), 0u);
}

TEST_F(AssetCacheTest, EachAssetIsReadOnce) {
    auto sheet = AssetCache::Load<std::string>("Tests/Prices");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->starts_with("ID\tPrice\n"));
    EXPECT_EQ(AssetCache::Load<std::string>("Tests/Prices"), sheet);
    EXPECT_EQ(Template::Load("Tests/Crate"), Template::Load("Tests/Crate"));
}

TEST_F(AssetCacheTest, AnAsyncLoadFinishesOnALaterFrame) {
    auto request = AssetCache::LoadAsync<Template>("Tests/Crate");
    EXPECT_FALSE(request.IsDone());
    EXPECT_FALSE(AssetCache::IsCached<Template>("Tests/Crate"));
    // Running a frame is what completes the pending request; until then the asset is not in the
    // cache either.
    scene.RunFrame(0.016f);
    ASSERT_TRUE(request.IsDone());
    ASSERT_TRUE(request.Result());
    EXPECT_EQ(request.Result(), Template::Load("Tests/Crate"));
    EXPECT_TRUE(AssetCache::LoadAsync<Template>("Tests/Crate").IsDone()) << "a cached asset is done at once";

    auto missing = AssetCache::LoadAsync<std::string>("Tests/Nowhere");
    scene.RunFrame(0.016f);
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Result(), nullptr);
}

TEST_F(AssetCacheTest, ForgettingAPathLetsGoOfItAndOfItsFolderOnly) {
    auto crate = Template::Load("Tests/Crate");
    ASSERT_TRUE(crate);
    ASSERT_TRUE(AssetCache::Load<std::string>("Tests/Animations/Boiler"));
    ASSERT_TRUE(AssetCache::Load<std::string>("Tests/Prices"));

    // Forget works on whole path segments and one asset type: "Tests/Cr" must not match
    // "Tests/Crate", while "Tests/Animations" covers what lies beneath it.
    AssetCache::Forget<Template>("Tests/Cr");
    EXPECT_TRUE(AssetCache::IsCached<Template>("Tests/Crate")) << "a name that only begins alike stays";
    AssetCache::Forget<Template>("Tests/Animations");
    EXPECT_TRUE(AssetCache::IsCached<std::string>("Tests/Animations/Boiler")) << "another type of asset stays";
    AssetCache::Forget<std::string>("Tests/Animations");
    EXPECT_FALSE(AssetCache::IsCached<std::string>("Tests/Animations/Boiler"));
    EXPECT_TRUE(AssetCache::IsCached<std::string>("Tests/Prices"));

    AssetCache::Forget<Template>("Tests/Crate");
    EXPECT_FALSE(AssetCache::IsCached<Template>("Tests/Crate"));
    // The cache drops only its own share, so `crate` stays valid and the next load has to make a
    // new object.
    EXPECT_EQ(crate->Name(), "Crate") << "its holder keeps it";
    auto again = Template::Load("Tests/Crate");
    ASSERT_TRUE(again);
    EXPECT_NE(again, crate) << "read afresh";
}
