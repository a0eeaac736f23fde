// Grading the device, and the materials that follow the grade.
#include "framework/core/DevicePerformance.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Quillon;

// Tiers 1 and 3 settle the grade by themselves: strong figures on tier 1 still give 1, and weak
// ones on tier 3 still give 3. On tier 2 the clock, the processor count and the graphics memory
// per pixel of width decide.
TEST(DevicePerformanceTest, TheGradeFollowsTheTierAtEitherEndAndTheFiguresBetween) {
    struct Case {
        int tier;
        float mhz;
        int processors, memory, graphicsMemory, width;
        int grade;
    };
    // At 1200 MHz, 400 / 1080 is about 0.37 and earns grade 2, where 300 / 1080, about 0.28, stays
    // at 1. At 2000 MHz, 8 × 2000 = 16000 passes 15000 and gives 3, but 200 / 1920, about 0.10,
    // pulls that back to 2. A single processor gives 1 at either clock.
    const Case cases[] = {
        {1, 3000, 8, 8192, 2048, 1920, 1}, {3, 800, 1, 256, 64, 640, 3},
        {2, 1000, 8, 8192, 2048, 1920, 1}, // a slow clock is low whatever else
        {2, 1200, 8, 4096, 300, 1080, 1},  // 300 / 1080 is under 0.3
        {2, 1200, 8, 4096, 400, 1080, 2},  {2, 1200, 1, 4096, 400, 1080, 1},
        {2, 1600, 8, 4096, 512, 1920, 2}, // 8 × 1600 is not above 15000
        {2, 2000, 8, 4096, 512, 1920, 3},  {2, 2000, 8, 4096, 200, 1920, 2},
        {2, 2000, 1, 4096, 512, 1920, 1},
    };
    for (const Case& c : cases) {
        HardwareFigures figures;
        figures.graphicsTier = c.tier;
        figures.processorMHz = c.mhz;
        figures.processorCount = c.processors;
        figures.systemMemoryMB = c.memory;
        figures.graphicsMemoryMB = c.graphicsMemory;
        figures.screenWidth = c.width;
        EXPECT_EQ(DevicePerformance::EstimatePerformanceLevel(figures), c.grade)
            << c.tier << " " << c.mhz << " MHz × " << c.processors << ", " << c.graphicsMemory << " MB";
    }
    // The machine that runs the tests is unknown, so its real figures are held to lower bounds and
    // not to exact values.
    const HardwareFigures here = Hardware::Figures();
    EXPECT_GE(here.processorCount, 1);
    EXPECT_GT(here.systemMemoryMB, 0);
    EXPECT_GE(DevicePerformance::EstimatePerformanceLevel(), 1);
}

TEST(DevicePerformanceTest, AMaterialIsSwappedOnlyForTheCurrentGradeUnderTheLightPipeline) {
    for (const char* name : {"TierBase", "TierLow", "TierHigh"}) {
        auto material = std::make_shared<Material>();
        material->name = name;
        MaterialLibrary::Add(material);
    }
    Scene scene;
    LightweightRPSystem settings;
    // Each call makes a new node, so a swap made for one grade can't be mistaken for the result of
    // the next. The settings are shared between calls and must be changed before the frame runs,
    // as must the overrides.
    auto drawnWith = [&](bool lightPipeline, GPUPerformance grade, const char* overrides) {
        settings.isLightweightRP = lightPipeline;
        settings.gpuPerformance = grade;
        Node& node = scene.CreateNode("Rock");
        node.AddComponent<MeshRenderer>().Material = "TierBase";
        auto& optimize = node.AddComponent<MaterialOptimize>();
        optimize.BaseMaterial = "TierBase";
        FieldContext context;
        EXPECT_TRUE(ParseField(overrides, optimize.MaterialOverrides, context)) << overrides;
        scene.RunFrame(1.0f / 60);
        return node.GetComponent<MeshRenderer>()->CurrentMaterial()->name;
    };
    // The override matches the grade here, so only the pipeline flag keeps the base material.
    EXPECT_EQ(drawnWith(false, GPUPerformance::Low, "TierLow:Low"), "TierBase");
    EXPECT_EQ(drawnWith(true, GPUPerformance::Low, "TierHigh:High; TierLow:Low"), "TierLow");
    // No entry names Medium, and no neighbouring grade stands in for it.
    EXPECT_EQ(drawnWith(true, GPUPerformance::Medium, "TierHigh:High; TierLow:Low"), "TierBase");
    EXPECT_EQ(drawnWith(true, GPUPerformance::High, ""), "TierBase");
}

TEST(DevicePerformanceTest, TheUnscaledTimeClimbsToFourOverEightySecondsOnceLookedUp) {
    auto material = std::make_shared<Material>();
    material->name = "Shimmer";
    MaterialLibrary::Add(material);
    const int id = Material::PropertyToID("_TimeUnscale");
    Scene scene;
    auto& feed = scene.CreateNode("Water").AddComponent<TimeUnscaleMaterial>();
    feed.UnscaleTimeMaterial = "Shimmer";
    // The expected value is computed from the time since startup, so the clock starts from zero
    // here.
    Time::Reset();
    // Ten frames make one second. Had the material been fed already, it would read about 1 / 20 =
    // 0.05 and not 0.
    for (int i = 0; i < 10; ++i)
        scene.RunFrame(0.1f);
    EXPECT_EQ(material->GetFloat(id), 0) << "nothing before the look-up";
    feed.InitShader();
    // Ninety seconds go past the wrap at 20 × 4 = 80, so the value is 90 / 20 = 4.5 less 4, about
    // 0.5.
    while (Time::UnscaledSinceStartup() < 90)
        scene.RunFrame(0.1f);
    EXPECT_NEAR(material->GetFloat(id), std::fmod(Time::UnscaledSinceStartup() / 20.0, 4.0), 1e-3);
    EXPECT_LT(material->GetFloat(id), 1) << "wrapped after eighty seconds";
}
