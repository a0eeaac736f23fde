#pragma once
// A scene over the game's own assets, with animators running and every warning or error written down, for the tests
// that load the shipped models and maps.
#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Scene.h"
#include "framework/core/Lifetime.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

struct RealAssetsFixture : ::testing::Test {
    void SetUp() override {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        Quillon::Lifetime::TeardownAll();
        AssetCache::Clear();
        Time::Reset();
        AnimationSystems::Install(scene);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink({});
        Quillon::Lifetime::TeardownAll();
    }

    void RunFor(float seconds, float step = 1.0f / 60) {
        for (float t = 0; t < seconds; t += step)
            scene.RunFrame(step);
    }

    Scene scene;
    std::vector<std::string> problems;
};
