// The value tweens and their curves.
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/Animation/GraphicAnimation.h"
#include "framework/ui/Animation/TransformAnimation.h"

#include <gtest/gtest.h>

using namespace Quillon::UI::Animation;
using Ease = EasingFunction::Ease;

namespace {
struct TweensTest : ::testing::Test {
    TweensTest() { Time::Reset(); }
    // Frames of 0.1 s: the tween's update, and its node's position afterwards.
    void Step(IAnimationControl& tween, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(0.1f);
            tween.Update();
        }
    }
    std::unique_ptr<TransformAnimation> Move(Node& node, glm::vec3 to, float duration, float delay, float endDelay,
                                             std::shared_ptr<const IFunctionAnimation> curve = Linear()) {
        return TransformAnimation::Position(std::make_unique<EngineTransform>(node), to, duration, std::move(curve),
                                            delay, endDelay);
    }
    static std::shared_ptr<const IFunctionAnimation> Linear() {
        return std::make_shared<EasingFunctionAnimation>(Ease::Linear);
    }
    Scene scene;
};

float At(Ease ease, float v) { return EasingFunction::GetEasingFunction(ease)(0, 1, v); }
} // namespace

TEST_F(TweensTest, TheCurvesKeepTheirOwnEnds) {
    EXPECT_FLOAT_EQ(At(Ease::EaseInExpo, 0), 1.0f / 1024);
    EXPECT_FLOAT_EQ(At(Ease::EaseOutExpo, 1), 1023.0f / 1024);
    EXPECT_FLOAT_EQ(At(Ease::EaseInOutExpo, 1), 1 - 1.0f / 2048);
    for (Ease elastic : {Ease::EaseInElastic, Ease::EaseOutElastic, Ease::EaseInOutElastic}) {
        EXPECT_EQ(At(elastic, 0), 0) << static_cast<int>(elastic);
        EXPECT_EQ(At(elastic, 1), 1) << static_cast<int>(elastic);
    }
    EXPECT_EQ(At(Ease::Linear, 1.5f), 1) << "only Linear and Spring hold the progress";
    EXPECT_FLOAT_EQ(At(Ease::EaseInQuad, 1.5f), 2.25f);
    EXPECT_NEAR(At(Ease::EaseInBack, 0.5f), -0.0876975f, 1e-6);
    EXPECT_FLOAT_EQ(At(Ease::EaseOutBounce, 1), 1);
    EXPECT_FLOAT_EQ(At(Ease::EaseInOutBounce, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(At(Ease::Spring, 1), 1);
    EXPECT_FLOAT_EQ(EasingFunction::GetEasingFunction(Ease::EaseInOutCubic)(10, 20, 0.5f), 15);
    for (int i = 0; i < 32; ++i)
        EXPECT_NE(EasingFunction::GetEasingFunction(static_cast<Ease>(i)), nullptr) << i;
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(32)), nullptr);
    EXPECT_FLOAT_EQ(SinFunctionAnimation().GetValue(2, 4, 0.5f), 4);
}

TEST_F(TweensTest, AnInverseTweenRestsAtItsEndDuringTheDelayAndFinishesAtItsStart) {
    Node& node = scene.CreateNode("Arrow");
    auto tween = Move(node, {10, 0, 0}, 1, 0.5f, 0);
    tween->SetInverseMode(true);
    int finished = 0;
    auto heard = tween->OnFinish().Subscribe([&](IAnimationControl&) { ++finished; });
    tween->Play();
    Step(*tween, 3);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
    Step(*tween, 20);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0);
    EXPECT_TRUE(tween->IsFinish());
    EXPECT_EQ(finished, 1);
}

TEST_F(TweensTest, EndDelaysLoopsAndNoDuration) {
    Node& node = scene.CreateNode("Arrow");
    auto resting = Move(node, {10, 0, 0}, 0.5f, 0, 0.5f);
    resting->Play();
    Step(*resting, 6);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
    EXPECT_TRUE(resting->IsPlaying()) << "resting out its end delay";
    Step(*resting, 5);
    EXPECT_FALSE(resting->IsPlaying());

    node.SetLocalPosition({0, 0, 0});
    auto looping = Move(node, {10, 0, 0}, 0.5f, 0.2f, 0);
    looping->SetLoopMode(true);
    looping->Play();
    Step(*looping, 8);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0) << "back at the start, waiting out the delay again";
    Step(*looping, 50);
    EXPECT_TRUE(looping->IsPlaying()) << "a loop never finishes";

    node.SetLocalPosition({0, 0, 0});
    auto still = Move(node, {10, 0, 0}, 0, 0.2f, 0.2f, std::make_shared<EasingFunctionAnimation>(Ease::EaseInExpo));
    still->Play();
    Step(*still, 3);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10.0f / 1024) << "no duration keeps the curve's first value";
    EXPECT_TRUE(still->IsPlaying());
    Step(*still, 2);
    EXPECT_FALSE(still->IsPlaying());
}

TEST_F(TweensTest, RotationTurnsEachAngleTheLongWayAndPauseReadsFinished) {
    Node& node = scene.CreateNode("Dial");
    node.SetLocalEuler({0, 0, 340});
    auto turn = TransformAnimation::Rotation(std::make_unique<EngineTransform>(node), {0, 0, 10}, 1, Linear(), 0, 0);
    turn->Play();
    Step(*turn, 5);
    EXPECT_NEAR(std::abs(node.LocalEuler().z), 175, 0.01f) << "halfway from 340 to 10 is 175";
    turn->Pause();
    EXPECT_FALSE(turn->IsPlaying());
    EXPECT_TRUE(turn->IsFinish());
    turn->Resume();
    Step(*turn, 5);
    EXPECT_NEAR(node.LocalEuler().z, 10, 0.01f);
}

TEST_F(TweensTest, ColoursAndLinePointsMove) {
    Node& node = scene.CreateNode("Glow");
    UIImage& image = node.AddComponent<UIImage>();
    image.Color = {1, 0, 0, 1};
    auto fade =
        GraphicAnimation::Color(std::make_unique<EngineGraphic>(image), glm::vec4(0, 0, 1, 0), 1, Linear(), 0, 0);
    fade->Play();
    Step(*fade, 5);
    EXPECT_NEAR(image.Color.r, 0.5f, 1e-5);
    EXPECT_NEAR(image.Color.a, 0.5f, 1e-5);

    UILineRenderer& line = scene.CreateNode("Path").AddComponent<UILineRenderer>();
    line.Points = {{0, 0}, {100, 0}};
    auto point =
        TransformAnimation::Position(std::make_unique<LineRendererTransform>(line, 1), {100, 50, 0}, 1, Linear(), 0, 0);
    point->Play();
    Step(*point, 10);
    EXPECT_EQ(line.Points[1], glm::vec2(100, 50));
    LineRendererTransform end(line, 1);
    EXPECT_THROW(end.SetRotation(glm::quat(1, 0, 0, 0)), std::logic_error);
}
