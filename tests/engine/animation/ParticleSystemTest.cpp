/*
 * Runs a particle system inside a scene in fixed steps and checks how many particles live, what
 * counts as playing, and where the particles are drawn. Each test silences a system through Add,
 * sets the fields it cares about, then lets scene frames do the emitting. Fields that matter on
 * awake must be set before the first frame, since that frame already starts the system.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
// A power of two, so sums of frames are exact and burst times such as 0.5 fall on a frame.
constexpr float Frame = 1.0f / 16;

struct ParticleSystemTest : ::testing::Test {
    void SetUp() override { Time::Reset(); }
    // Rounds a duration up to whole frames: 0.25 gives four. The small slack keeps a rounding
    // error in the argument from adding one more.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Frame)
            scene.RunFrame(Frame);
    }
    // A system that emits only what it is told to, and whose particles live a second.
    ParticleSystem& Add(Node& node, std::string_view bursts = "") {
        auto& system = node.AddComponent<ParticleSystem>();
        FieldContext context;
        // Bursts goes in as text through the registry: time, count, then optionally repeats and
        // the interval between them, with semicolons between bursts.
        EXPECT_TRUE(ComponentRegistry::Instance().Find("ParticleSystem")->set(system, "Bursts", bursts, context));
        system.EmissionRate = 0;
        system.Lifetime = {1, 1};
        return system;
    }
    Scene scene;
    Node& node = scene.CreateNode("Boiler");
};
} // namespace

TEST_F(ParticleSystemTest, BurstsAndRateEmitTheirCounts) {
    auto& bursts = Add(node, "0 12; 0.5 5 3 0.125");
    // The cycle is longer than the run, so the burst at zero can't come round again and spoil the
    // count.
    bursts.Duration = 2;
    scene.RunFrame(Frame);
    EXPECT_EQ(bursts.Particles().size(), 12u) << "played on awake, its first burst at once";
    Run(0.75f);
    // After 0.8125 seconds the 12 have been joined by 5 each at 0.5, 0.625 and 0.75, and none is a
    // second old yet.
    EXPECT_EQ(bursts.Particles().size(), 27u);

    Node& chimney = scene.CreateNode("Chimney");
    auto& steady = Add(chimney);
    steady.EmissionRate = 10;
    // Outlasts the run, so the living particles equal those emitted.
    steady.Lifetime = {5, 5};
    Run(1);
    EXPECT_EQ(steady.Particles().size(), 10u);
}

TEST_F(ParticleSystemTest, ParticlesExpireAndAOneShotStopsPlayingOnceTheyHave) {
    auto& puff = Add(node, "0 8");
    puff.Looping = false;
    puff.Duration = 0.25f;
    puff.Lifetime = {0.5f, 0.5f};
    puff.ColorOverLife.keys = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    Run(0.25f);
    ASSERT_EQ(puff.Particles().size(), 8u);
    // Halfway through a half-second life alpha is about 0.5; one frame is an eighth of that life,
    // hence the tolerance.
    EXPECT_NEAR(puff.Particles()[0].color.a, 0.5f, 0.13f) << "fading over its life";
    EXPECT_FALSE(puff.IsEmitting());
    EXPECT_TRUE(puff.IsPlaying());
    Run(0.25f);
    EXPECT_TRUE(puff.Particles().empty());
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_FALSE(puff.IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnAndClearRemovesThem) {
    auto& system = Add(node, "0 6");
    system.EmissionRate = 20;
    Run(0.25f);
    // Both runs together take half a second, less than a lifetime, so this count must hold after
    // Stop.
    const size_t out = system.Particles().size();
    system.Stop();
    Run(0.25f);
    EXPECT_EQ(system.Particles().size(), out) << "no new ones, none gone yet";
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    // The first argument includes the children, the second also removes the living particles.
    system.Stop(true, true);
    EXPECT_TRUE(system.Particles().empty());

    system.Play();
    Run(Frame);
    // Six from the burst, and one whole particle from 20 a second over a sixteenth, which is 1.25.
    EXPECT_EQ(system.Particles().size(), 7u) << "a new cycle, its burst again";
    system.Clear();
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayingCountsTheChildren) {
    auto& parent = Add(node);
    Node& spark = scene.CreateNode("Spark", &node);
    auto& child = Add(spark);
    parent.PlayOnAwake = child.PlayOnAwake = false;
    Run(Frame);
    EXPECT_FALSE(parent.IsPlaying());

    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(false);
    // Passing false asks about this system alone, leaving the children out.
    EXPECT_FALSE(parent.IsPlaying(false));
    EXPECT_TRUE(parent.IsPlaying()) << "the child still plays";
    spark.SetActive(false);
    EXPECT_FALSE(parent.IsPlaying()) << "a hidden child is over";
    spark.SetActive(true);
    parent.Stop();
    EXPECT_FALSE(parent.IsPlaying());
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGameRandomSequenceAlone) {
    Random::Seed(42);
    Random::Next();
    // The second draw after seeding. If emitting took even one number from the shared sequence,
    // the draw after the run would differ.
    const uint64_t expected = Random::Next();
    Random::Seed(42);
    Random::Next();
    auto& system = Add(node, "0 50");
    system.Shape = EmitterShape::Sphere;
    system.StartSpeed = {1, 3};
    system.Seed = 7;
    Run(0.25f);
    EXPECT_EQ(Random::Next(), expected);

    // A seed of its own replays the same effect.
    const glm::vec3 first = system.Particles()[10].position;
    // Clearing first makes index 10 mean the same particle in both runs.
    system.Stop(true, true);
    system.Play();
    Run(0.25f);
    EXPECT_EQ(system.Particles()[10].position, first);
}

TEST_F(ParticleSystemTest, TheRendererGetsWorldParticlesAndTheInterfaceThoseOnTheScreen) {
    auto& world = Add(node, "0 3");
    Node& badge = scene.CreateNode("Badge");
    auto& screen = Add(badge, "0 5");
    screen.Space = ParticleSpace::Screen;
    screen.Shape = EmitterShape::Point;
    badge.SetLocalPosition({100, 100, 0});
    auto& camera = scene.CreateNode("Camera").AddComponent<Camera>();
    scene.RunFrame(Frame);

    RenderQueue queue;
    world.CollectDraws(queue, camera);
    screen.CollectDraws(queue, camera);
    // Both systems were asked to draw, but only the three world particles reach the queue.
    EXPECT_EQ(queue.Billboards().size(), 3u);
    ASSERT_EQ(screen.Particles().size(), 5u);
    // With the node's own position included the length would be over 141.
    EXPECT_LT(glm::length(screen.Particles()[0].position), 1) << "on the screen they are placed from the emitter";
}
