/*
 * Checks where sprites come from: a collection file that maps names to paths, loose files under
 * Sprites, and atlas folders set on the component. The fixture writes these files to a temporary
 * asset folder and puts one GameSprite into a scene. The last test adds two config tables and
 * follows a manager to the icon of its avatar. Those tables outlive a single test, so it tears
 * down the global state before and after.
 */
#include "game/common/GameSprite.h"

#include "../../framework/core/TestSheet.h"
#include "TempAssets.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/core/Lifetime.h"

#include <gtest/gtest.h>

namespace {
struct GameSpriteTest : ::testing::Test {
    GameSpriteTest() {
        Log::SetSink([](LogLevel, std::string_view) {}); // missing sprites are reported; not of interest here
        // An entry's Name can be text or a number: 36 is read as SpriteName::Product_Packed, which
        // product type 6 leads to.
        assets.Write("Sprites/GeneralSpriteCollection.json",
                     R"({"Sprites":[{"Name":"Coin","Sprite":"Sprites/Icons/CoinIcon"},)"
                     R"({"Name":36,"Sprite":"Sprites/Icons/Crate"}]})");
        // Sprites/Coin.svg is a decoy: it would be found if Coin were looked up by path and not
        // through the collection.
        for (const char* path : {"Sprites/Icons/CoinIcon.svg", "Sprites/Icons/Crate.svg", "Sprites/Coin.svg",
                                 "Sprites/Loose.svg", "Sprites/Machine/Upgrade_M1_Lv2.svg",
                                 "Sprites/Atlas/Shop/shop_chest_c1.svg", "Sprites/Atlas/Shop/shop_time_t1.svg"})
            assets.Write(path, TempAssets::Svg());
        Node& node = scene.CreateNode("GameSprite");
        sprites = &node.AddComponent<GameSprite>();
        sprites->atlas_Shop = "Sprites/Atlas/Shop";
        // No files are written to this folder, so lookups in it have nothing to find.
        sprites->atlas_Manager = "Sprites/Atlas/Manager";
    }
    ~GameSpriteTest() override { Log::SetSink({}); }

    // Declared before the scene and therefore destroyed after it, so the files outlast the
    // component that uses them.
    TempAssets assets;
    Scene scene;
    GameSprite* sprites = nullptr;
};
} // namespace

TEST_F(GameSpriteTest, NamedSpritesComeFromTheCollectionAndOthersFromTheirPath) {
    ASSERT_EQ(GameSprite::Instance(), sprites);
    SpriteRef coin = sprites->GetSprite(SpriteName::Coin);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "Sprites/Icons/CoinIcon") << "not Sprites/Coin";
    EXPECT_EQ(sprites->GetSpriteByRewardType(RewardType::Coin), coin);
    EXPECT_EQ(sprites->GetSpriteByProductType(6), sprites->GetSprite(SpriteName::Product_Packed));
    EXPECT_EQ(sprites->GetSpriteByProductType(6)->name, "Sprites/Icons/Crate");
    // Type 7 gives an empty reference here, not an exception.
    EXPECT_FALSE(sprites->GetSpriteByProductType(7));

    EXPECT_EQ(sprites->GetSprite("Loose")->name, "Sprites/Loose");
    // For a chest the second argument is used as the sprite's name, and without one there is
    // nothing to show.
    EXPECT_EQ(sprites->GetSpriteByRewardType(RewardType::Chest, "Loose")->name, "Sprites/Loose");
    // The file name is built from machine and level: "M1" and 2 give Upgrade_M1_Lv2.
    EXPECT_EQ(sprites->GetUpgradeSpriteByMachine("M1", 2)->name, "Sprites/Machine/Upgrade_M1_Lv2");
    EXPECT_FALSE(sprites->GetSprite(""));
    EXPECT_FALSE(sprites->GetSpriteByRewardType(RewardType::Chest)) << "no name, no sprite";
    // For this reward type even a name that exists gives no sprite.
    EXPECT_FALSE(sprites->GetSpriteByRewardType(RewardType::BattlePassExp, "Loose"));
    EXPECT_FALSE(sprites->GetMissionSpriteByRewardType(RewardType::Star));
}

TEST_F(GameSpriteTest, AMissingLooseSpriteIsLookedForAgain) {
    // This miss must not be remembered, or the file written next would never be found.
    EXPECT_FALSE(sprites->GetSprite("Late"));
    assets.Write("Sprites/Late.svg", TempAssets::Svg());
    EXPECT_TRUE(sprites->GetSprite("Late"));
}

TEST_F(GameSpriteTest, AtlasSpritesByRewardPrefixAndId) {
    // The map gives the prefix and the id completes it: "shop_chest_" and "c1" name the file
    // shop_chest_c1.
    std::string chest = GameSprite::MapReward_SpriteName().at(RewardType::Chest) + "c1";
    SpriteRef fromShop = sprites->GetSprite_Shop(chest);
    ASSERT_TRUE(fromShop);
    // Asking again gives an equal reference to the first one.
    EXPECT_EQ(sprites->GetSprite_Shop(chest), fromShop);
    EXPECT_EQ(sprites->GetSpriteByRewardType(RewardType::TimeTravelToken, "shop_time_t1"),
              sprites->GetSprite_Shop("shop_time_t1"));
    EXPECT_FALSE(sprites->GetSprite_Shop("shop_chest_none"));
    EXPECT_FALSE(sprites->GetSprite_Manager(""));
    // Gem has no prefix in the map, so .at() would throw for it.
    EXPECT_FALSE(GameSprite::MapReward_SpriteName().contains(RewardType::Gem));
}

TEST_F(GameSpriteTest, AManagerShowsTheFaceOfItsAvatarRow) {
    Quillon::Lifetime::TeardownAll(); // tables are read afresh from this folder
    // Mng_A leads to Av_A, whose icon face_a is a file in the avatar atlas. Mng_B names an avatar
    // that has no row in the second table.
    assets.Write("Configs/ConfigNPCManager.tsv",
                 TestSheet("ConfigNPCManager", "ID\tAvatarId\nMng_A\tAv_A\nMng_B\tAv_Missing\n"));
    assets.Write("Configs/ConfigAvatar.tsv", TestSheet("ConfigAvatar", "ID\tIcon\nAv_A\tface_a\n"));
    assets.Write("Sprites/Atlas/Avatar/face_a.svg", TempAssets::Svg());
    // The fixture leaves the avatar atlas unset, so it has to be given here before the first face
    // is asked for.
    sprites->atlas_Avatar = "Sprites/Atlas/Avatar";

    SpriteRef face = sprites->GetNpcManagerSprite("Mng_A");
    ASSERT_TRUE(face);
    EXPECT_EQ(face, sprites->GetSprite_Avatar("face_a"));
    // Missing rows throw, unlike missing sprites, whether the avatar is absent as here or the
    // manager itself as below.
    EXPECT_THROW(sprites->GetNpcManagerSprite("Mng_B"), std::out_of_range);
    EXPECT_THROW(sprites->GetNpcManagerSprite("Mng_None"), std::out_of_range);
    // Drops the tables read from this folder, so that later tests do not see them.
    Quillon::Lifetime::TeardownAll();
}
