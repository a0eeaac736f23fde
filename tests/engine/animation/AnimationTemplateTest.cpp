/*
 * Builds one node tree from a template asset and reads back fields of its animator, tween player
 * and particle system, so text that parses to the wrong value shows up here. One frame then runs
 * to show that the particle settings work together. The expected numbers mirror the asset, so both
 * change together.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

TEST(AnimationTemplateTest, ATemplateSetsEveryFieldFromItsText) {
    Time::Reset();
    Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
    AssetCache::Clear();
    Scene scene;
    // The log's count is compared with its value before loading, so errors logged earlier in the
    // process do not fail this test.
    const int errors = Log::ErrorCount();
    Ref<Node> boiler = Instantiate("Tests/Animations/Boiler");
    ASSERT_TRUE(boiler);
    EXPECT_EQ(Log::ErrorCount(), errors);

    auto* animator = boiler->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->Speed, 1.5f);
    EXPECT_EQ(animator->Clips().size(), 3u);

    auto* player = boiler->GetComponent<TweenPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Ease, Ease::OutBack);
    EXPECT_EQ(player->LoopType, LoopType::Yoyo);
    EXPECT_EQ(player->From.size, 1);

    auto* steam = boiler->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(steam, nullptr);
    ASSERT_EQ(steam->Bursts.size(), 2u);
    EXPECT_EQ(steam->Bursts[1].cycles, 3);
    EXPECT_FLOAT_EQ(steam->Bursts[1].interval, 0.25f);
    ASSERT_EQ(steam->StartColor.size(), 2u);
    EXPECT_FLOAT_EQ(steam->StartColor[1].a, 128 / 255.0f);
    EXPECT_EQ(steam->ColorOverLife.keys.size(), 2u);
    EXPECT_FLOAT_EQ(steam->SizeOverLife.Evaluate(0.5f), 1);
    EXPECT_EQ(steam->Seed, 11u);

    // Nothing is looked for among the particles until a frame has run; this one is 0.05 s long.
    scene.RunFrame(0.05f);
    EXPECT_EQ(steam->Particles().size(), 4u);
    EXPECT_GT(steam->Particles()[0].position.y, 2) << "born at the chimney, rising";
}
