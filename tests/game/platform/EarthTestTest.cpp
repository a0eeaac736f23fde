// The developer's planet walk: on the ground, toward the target, upright, and the sample combinations in the log.
#include "game/platform/cheats/EarthTest.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The planet sits away from the origin and the player starts on its top, so a mix-up of world and
// planet coordinates would show in the results. Run() steps the scene in tenths of a second, and
// EarthTest moves the player and turns the model. The members rely on their order: the scene comes
// before the nodes made from it, and the log list outlives both.
struct EarthTestTest : ::testing::Test {
    EarthTestTest() {
        // The sink holds this fixture's address, so the destructor takes it away before the
        // members are gone.
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        planet.SetPosition({10, 0, 0});
        player.SetPosition({10, 4, 0});
        earth.PlayerTest = &player;
        earth.PlayerModelTest = &model;
        earth.radius = 4;
    }
    ~EarthTestTest() override { Log::SetSink(nullptr); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.RunFrame(0.1f);
    }
    // Measured from the planet's centre, so on the ground it equals the radius of 4, wherever the
    // player stands.
    float Height() const { return glm::length(player.Position() - planet.Position()); }

    std::vector<std::string> logged;
    Scene scene;
    Node& planet = scene.CreateNode("Planet");
    Node& player = scene.CreateNode("Player");
    Node& model = scene.CreateNode("Model", &player);
    EarthTest& earth = planet.AddComponent<EarthTest>();
};
} // namespace

TEST_F(EarthTestTest, ThePlayerWalksOnTheGroundToTheTargetStandingUpright) {
    Node& target = scene.CreateNode("Target");
    // On the surface too, at 10 + 4 along x, a quarter turn from the player's start.
    target.SetPosition({14, 0, 0});
    earth.TargetPoint = &target;
    Run(1);
    EXPECT_FLOAT_EQ(Height(), 4);
    EXPECT_GT(player.Position().x, 10) << "leaves the pole toward the target";
    // A quarter of the way round is 2π units: at 5 a second, about 1.3 s.
    Run(30);
    EXPECT_NEAR(Height(), 4, 1e-4);
    EXPECT_NEAR(player.Position().x, 14, 0.3f);
    // A dot product above 0.99 means the two directions differ by about 8 degrees at most.
    EXPECT_GT(glm::dot(player.Up(), glm::normalize(player.Position() - planet.Position())), 0.99f);
    const glm::vec3 modelUp = model.Rotation() * glm::vec3(0, 1, 0);
    EXPECT_GT(glm::dot(modelUp, player.Up()), 0.99f) << "the model turns only about the player's vertical";
}

TEST_F(EarthTestTest, WithoutATargetThePlayerWalksStraightAheadAndTheLogHasTheCombinations) {
    Run(1);
    EXPECT_FLOAT_EQ(Height(), 4);
    EXPECT_GT(player.Position().z, 0) << "forward is +z";
    EXPECT_NEAR(player.Position().x, 10, 1e-4);
    // Must stop the test when nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), "result: 3 => 1;2;");
    for (const std::string& line : logged)
        EXPECT_EQ(line.rfind("result: ", 0), 0u) << line;
}
