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
// Holds the scene whose nodes the tweens move and resets the clock they run on. The tweens here
// are plain objects rather than components, so a test has to call Play and then Step to move them.
struct TweensTest : ::testing::Test {
    TweensTest() { Time::Reset(); }
    // Frames of 0.1 s: the tween's update, and its node's position afterwards.
    void Step(IAnimationControl& tween, int frames = 1) {
        // The clock goes first because Update takes no time argument: the new frame's 0.1 s must
        // be in place before the tween looks at it.
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(0.1f);
            tween.Update();
        }
    }
    // The curve comes last here so that it can default to Linear, while the factory takes it
    // before the two delays. Both delays are plain floats, so swapping them would still compile.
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

// Runs a curve from 0 to 1, so the result is the eased fraction itself.
float At(Ease ease, float v) { return EasingFunction::GetEasingFunction(ease)(0, 1, v); }
} // namespace

TEST_F(TweensTest, TheCurvesKeepTheirOwnEnds) {
    // The exponential curves stop just short of their ends. Ease-in at 0 is 2 to the power -10, or
    // 1/1024; ease-out at 1 is one minus that; the in-out curve halves the gap to 1/2048.
    EXPECT_FLOAT_EQ(At(Ease::EaseInExpo, 0), 1.0f / 1024);
    EXPECT_FLOAT_EQ(At(Ease::EaseOutExpo, 1), 1023.0f / 1024);
    EXPECT_FLOAT_EQ(At(Ease::EaseInOutExpo, 1), 1 - 1.0f / 2048);
    // The elastic curves do hit both ends, which is why these compare exactly and not within a
    // tolerance.
    for (Ease elastic : {Ease::EaseInElastic, Ease::EaseOutElastic, Ease::EaseInOutElastic}) {
        EXPECT_EQ(At(elastic, 0), 0) << static_cast<int>(elastic);
        EXPECT_EQ(At(elastic, 1), 1) << static_cast<int>(elastic);
    }
    EXPECT_EQ(At(Ease::Linear, 1.5f), 1) << "only Linear and Spring hold the progress";
    // Progress past 1 goes straight into the formula: 1.5 squared is 2.25.
    EXPECT_FLOAT_EQ(At(Ease::EaseInQuad, 1.5f), 2.25f);
    // The back curve dips below its start first: 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0877.
    EXPECT_NEAR(At(Ease::EaseInBack, 0.5f), -0.0876975f, 1e-6);
    EXPECT_FLOAT_EQ(At(Ease::EaseOutBounce, 1), 1);
    EXPECT_FLOAT_EQ(At(Ease::EaseInOutBounce, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(At(Ease::Spring, 1), 1);
    EXPECT_FLOAT_EQ(EasingFunction::GetEasingFunction(Ease::EaseInOutCubic)(10, 20, 0.5f), 15);
    // The valid values are 0 to 31 without a gap; 32 is the first one that gets a null curve, so a
    // caller has to check before calling it.
    for (int i = 0; i < 32; ++i)
        EXPECT_NE(EasingFunction::GetEasingFunction(static_cast<Ease>(i)), nullptr) << i;
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(32)), nullptr);
    // This curve is at its end value halfway through, where Linear would give 3.
    EXPECT_FLOAT_EQ(SinFunctionAnimation().GetValue(2, 4, 0.5f), 4);
}

// Each curve from 2 to 6, early (in the first half of an in-out curve) and late (in its second half).
TEST_F(TweensTest, EveryCurveTakesItsOwnPath) {
    // The progress is 0.3 for the early value and 0.8 for the late one. EaseInQuad gives 2 + 4 *
    // 0.09 = 2.36 and 2 + 4 * 0.64 = 4.56. Values outside 2 to 6, such as 1.679 for EaseInBack or
    // 6.186 for EaseOutBack, are overshoot that belongs to the curve.
    struct Case {
        Ease ease;
        float early, late;
    } cases[] = {
        {Ease::EaseInQuad, 2.360000f, 4.560000f},     {Ease::EaseOutQuad, 4.040000f, 5.840000f},
        {Ease::EaseInOutQuad, 2.720000f, 5.680000f},  {Ease::EaseInCubic, 2.108000f, 4.048000f},
        {Ease::EaseOutCubic, 4.628000f, 5.968000f},   {Ease::EaseInOutCubic, 2.432000f, 5.872000f},
        {Ease::EaseInQuart, 2.032400f, 3.638400f},    {Ease::EaseOutQuart, 5.039600f, 5.993600f},
        {Ease::EaseInOutQuart, 2.259200f, 5.948800f}, {Ease::EaseInQuint, 2.009720f, 3.310720f},
        {Ease::EaseOutQuint, 5.327720f, 5.998720f},   {Ease::EaseInOutQuint, 2.155520f, 5.979520f},
        {Ease::EaseInSine, 2.435974f, 4.763932f},     {Ease::EaseOutSine, 3.815962f, 5.804226f},
        {Ease::EaseInOutSine, 2.824429f, 5.618034f},  {Ease::EaseInExpo, 2.031250f, 3.000000f},
        {Ease::EaseOutExpo, 5.500000f, 5.984375f},    {Ease::EaseInOutExpo, 2.125000f, 5.968750f},
        {Ease::EaseInCirc, 2.184243f, 3.600000f},     {Ease::EaseOutCirc, 4.856571f, 5.919184f},
        {Ease::EaseInOutCirc, 2.400000f, 5.833030f},  {Ease::Linear, 3.200000f, 5.200000f},
        {Ease::Spring, 5.045680f, 5.889431f},         {Ease::EaseInBounce, 2.277500f, 4.790000f},
        {Ease::EaseOutBounce, 4.722500f, 5.760000f},  {Ease::EaseInOutBounce, 2.180000f, 5.545000f},
        {Ease::EaseInBack, 1.679202f, 3.176791f},     {Ease::EaseOutBack, 5.628529f, 6.185802f},
        {Ease::EaseInOutBack, 1.684666f, 6.370223f},  {Ease::EaseInElastic, 1.984375f, 1.500000f},
        {Ease::EaseOutElastic, 5.500000f, 6.007812f}, {Ease::EaseInOutElastic, 1.937500f, 5.968750f},
    };
    for (const Case& c : cases) {
        const auto curve = EasingFunction::GetEasingFunction(c.ease);
        // Has to be an ASSERT: the next lines call the curve, which a null one would not survive.
        ASSERT_NE(curve, nullptr) << static_cast<int>(c.ease);
        EXPECT_NEAR(curve(2, 6, 0.3f), c.early, 1e-4) << static_cast<int>(c.ease);
        EXPECT_NEAR(curve(2, 6, 0.8f), c.late, 1e-4) << static_cast<int>(c.ease);
    }
}

TEST_F(TweensTest, AnInverseTweenRestsAtItsEndDuringTheDelayAndFinishesAtItsStart) {
    Node& node = scene.CreateNode("Arrow");
    // The delay of 0.5 s and the duration of 1 s put the finish at 1.5 s.
    auto tween = Move(node, {10, 0, 0}, 1, 0.5f, 0);
    tween->SetInverseMode(true);
    int finished = 0;
    auto heard = tween->OnFinish().Subscribe([&](IAnimationControl&) { ++finished; });
    tween->Play();
    // At 0.3 s the delay is still running, yet the node already sits at 10: an inverse tween takes
    // up its far end before it starts to move.
    Step(*tween, 3);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
    // Runs on to 2.3 s, well past the finish, so a count of one also shows that later updates do
    // not raise the event again.
    Step(*tween, 20);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0);
    EXPECT_TRUE(tween->IsFinish());
    EXPECT_EQ(finished, 1);
}

TEST_F(TweensTest, EndDelaysLoopsAndNoDuration) {
    Node& node = scene.CreateNode("Arrow");
    auto resting = Move(node, {10, 0, 0}, 0.5f, 0, 0.5f);
    resting->Play();
    // At 0.6 s the move of 0.5 s is over and the end delay lasts until 1.0 s, so the node has
    // arrived while the tween still counts as playing. Five more frames pass that point.
    Step(*resting, 6);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
    EXPECT_TRUE(resting->IsPlaying()) << "resting out its end delay";
    Step(*resting, 5);
    EXPECT_FALSE(resting->IsPlaying());

    // The factory is given only a target, so the start comes from the node, which the previous
    // tween left at 10.
    node.SetLocalPosition({0, 0, 0});
    auto looping = Move(node, {10, 0, 0}, 0.5f, 0.2f, 0);
    looping->SetLoopMode(true);
    looping->Play();
    // One round is 0.2 s of delay and 0.5 s of movement. At 0.8 s the second round is 0.1 s into
    // its delay, with the node back at 0.
    Step(*looping, 8);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0) << "back at the start, waiting out the delay again";
    Step(*looping, 50);
    EXPECT_TRUE(looping->IsPlaying()) << "a loop never finishes";

    node.SetLocalPosition({0, 0, 0});
    // With no duration the progress stays at 0, and EaseInExpo gives 1/1024 there, so the node
    // barely moves instead of jumping to 10. Both delays still count: playing at 0.3 s, over by
    // 0.5 s.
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
    // Each angle is blended as a plain number: 340 + (10 - 340) * 0.5 = 175. The short way round
    // would cover 30 degrees and stand at 355 by then.
    auto turn = TransformAnimation::Rotation(std::make_unique<EngineTransform>(node), {0, 0, 10}, 1, Linear(), 0, 0);
    turn->Play();
    Step(*turn, 5);
    EXPECT_NEAR(std::abs(node.LocalEuler().z), 175, 0.01f) << "halfway from 340 to 10 is 175";
    // A paused tween answers IsFinish with true, so polling that alone cannot tell a pause from
    // the end. Resume carries on from the halfway point, and five more frames reach 10.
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
    // Alpha is blended like the other channels: red goes from 1 to 0 and alpha from 1 to 0, so
    // both are at 0.5 after half the time.
    auto fade =
        GraphicAnimation::Color(std::make_unique<EngineGraphic>(image), glm::vec4(0, 0, 1, 0), 1, Linear(), 0, 0);
    fade->Play();
    Step(*fade, 5);
    EXPECT_NEAR(image.Color.r, 0.5f, 1e-5);
    EXPECT_NEAR(image.Color.a, 0.5f, 1e-5);

    UILineRenderer& line = scene.CreateNode("Path").AddComponent<UILineRenderer>();
    line.Points = {{0, 0}, {100, 0}};
    // The index picks the point of the line to move, here the second, so a position tween can
    // drive a single point as if it were a node.
    auto point =
        TransformAnimation::Position(std::make_unique<LineRendererTransform>(line, 1), {100, 50, 0}, 1, Linear(), 0, 0);
    point->Play();
    Step(*point, 10);
    EXPECT_EQ(line.Points[1], glm::vec2(100, 50));
    // A line point has a position but nothing to rotate, so asking for a rotation throws instead
    // of being ignored.
    LineRendererTransform end(line, 1);
    EXPECT_THROW(end.SetRotation(glm::quat(1, 0, 0, 0)), std::logic_error);
}
