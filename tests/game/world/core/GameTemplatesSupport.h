#pragma once
// The game's own templates over the real assets and tables, with a fresh save and animators running: each test loads
// what a table names and checks the parts its code reads.
//
//     TEST_F(GameTemplatesTest, ...) {
//         Ref<Node> wagon = Load(row.PrefabPath);    // every load error is a failure
//     }
#include "game/model/EconTestSupport.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class GameTemplatesTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        Assets::SetRoot(std::filesystem::path(SUNPRESS_SOURCE_DIR) / "assets");
        AssetCache::Clear();
        LoadSave();
        scene = std::make_unique<Scene>();
        AnimationSystems::Install(*scene);
    }
    void TearDown() override {
        scene.reset();
        EconTest::TearDown();
    }

    Ref<Node> Load(const std::string& path) {
        auto source = Template::Load(path);
        EXPECT_TRUE(source) << path;
        if (!source) return {};
        for (auto& error : source->Errors())
            ADD_FAILURE() << error;
        return Instantiate(*source);
    }

    std::unique_ptr<Scene> scene;
};
