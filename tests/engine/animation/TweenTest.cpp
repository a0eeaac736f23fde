/*
 * Checks tweens made directly in code, then tweens described by player components whose fields
 * come from text. Nothing here steps a tween by hand: Run advances the scene, and the scene's
 * frames move them. The player fixture builds on the plain one and shares its clock reset, scene
 * and node. Most checks use linear easing, so that the expected value is simply the elapsed share
 * of the way.
 */
#include "engine/animation/TweenPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Reflect.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Steps that add up exactly, so that ends land on frames.
constexpr float Frame = 1.0f / 16;

// Something to fade, as a canvas group would be.
class Panel : public Component, public Fadeable {
public:
    float alpha = 1;
    float FadeAlpha() const override { return alpha; }
    void SetFadeAlpha(float value) override { alpha = value; }
};

struct TweenTest : ::testing::Test {
    void SetUp() override { Time::Reset(); }
    // Whole frames are run until the duration is covered, so a callback due at the end has fired
    // on return.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Frame)
            scene.RunFrame(Frame);
    }
    Scene scene;
    Node& node = scene.CreateNode("Card");
    // Outside the 0 to 1 range of the loop cases, so a setter that is not called shows up in the
    // first of them.
    float value = -1;
};
} // namespace

TEST_F(TweenTest, RunsOnAnInactiveTargetAndDiesWithIt) {
    node.SetActive(false);
    bool killed = false;
    auto tween = Tweens::LocalMove(node, {4, 0, 0}, 1);
    tween->SetEase(Ease::Linear).OnKill([&] { killed = true; });
    Run(0.5f);
    // Half of a one-second move to 4, though the node is inactive.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 2);
    EXPECT_TRUE(Tweens::IsTweening(node));

    scene.DestroyImmediate(&node);
    // The tween is checked after one more frame, which gives it the chance to notice that its
    // target is gone.
    Run(Frame);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, KillingFromItsOwnCompletionIsSafeAndKillWithCompleteSetsTheEnd) {
    int completed = 0, killed = 0;
    auto tween = Tweens::Scale(node, 2, 0.25f);
    // The handle is captured by value, so the callback can kill its own tween. Kill(true) asks for
    // completion again from inside completion, yet both counters must end at one.
    tween->OnComplete([&, tween] {
        ++completed;
        tween->Kill(true);
    });
    tween->OnKill([&] { ++killed; });
    Run(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2);

    completed = 0;
    auto late = Tweens::LocalMove(node, {0, 3, 0}, 1);
    // The delay is far from over and no frame is run, so the end value and the callback can only
    // come from Kill(true).
    late->SetDelay(5).OnComplete([&] { ++completed; });
    late->Kill(true);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 3) << "not even started, yet it ends at its end";
    EXPECT_EQ(completed, 1);

    auto other = Tweens::LocalMove(node, {9, 0, 0}, 1);
    auto more = Tweens::Scale(node, 5, 1);
    // Counts just the two tweens made above; those killed earlier are no longer on the node. One
    // moves and one scales, so each end value can be checked separately.
    EXPECT_EQ(Tweens::Kill(node, true), 2);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 9);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 5);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenTest, ASequencePlaysItsPartsOnTime) {
    std::vector<float> calledAt;
    auto sequence = Tweens::MakeSequence();
    auto first = Tweens::LocalMove(node, {1, 0, 0}, 1);
    auto second = Tweens::LocalMove(node, {3, 0, 0}, 1);
    first->SetEase(Ease::Linear);
    second->SetEase(Ease::Linear);
    // The parts lie at 0 to 1 for the first move, 1 to 1.5 for the gap, and 1.5 to 2.5 for the
    // second move. The scale is inserted at 0 beside the first move and adds nothing to the
    // length.
    sequence->Append(first)
        .AppendInterval(0.5f)
        .AppendCallback([&] { calledAt.push_back(sequence->Elapsed()); })
        .Append(second)
        .Insert(0, Tweens::Scale(node, 2, 0.5f));
    bool done = false;
    sequence->OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);

    // At 2 seconds the second move is halfway from 1 to 3, which gives 2: it starts from where the
    // first one ended.
    struct Check {
        float at, x, scale;
    } checks[] = {{0.5f, 0.5f, 2}, {1.25f, 1, 2}, {2, 2, 2}, {2.5f, 3, 2}};
    float now = 0;
    for (const Check& c : checks) {
        // The times in the table are absolute, so only the difference from the previous check is
        // run.
        Run(c.at - now);
        now = c.at;
        EXPECT_NEAR(node.LocalPosition().x, c.x, 1e-5f) << "at " << c.at;
        EXPECT_FLOAT_EQ(node.LocalScale().x, c.scale) << "at " << c.at;
    }
    // Comparing the whole vector also proves that the callback ran just once.
    EXPECT_EQ(calledAt, std::vector<float>{1.5f});
    EXPECT_TRUE(done);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    // Passes last one second. With Yoyo every second pass runs backwards: at 1.25 the value is 1 -
    // 0.25, and two loops end back at 0. A count of -1 goes on without end, so at 3.25 the fourth
    // pass is on its way back at 0.75.
    struct Case {
        int loops;
        LoopType type;
        float at, value;
        bool over;
    } cases[] = {
        {2, LoopType::Yoyo, 0.5f, 0.5f, false},
        {2, LoopType::Yoyo, 1.25f, 0.75f, false},
        {2, LoopType::Yoyo, 2, 0, true},
        {3, LoopType::Restart, 1.25f, 0.25f, false},
        {3, LoopType::Restart, 3, 1, true},
        {-1, LoopType::Yoyo, 3.25f, 0.75f, false},
        {-1, LoopType::Restart, 4.5f, 0.5f, false},
    };
    for (const Case& c : cases) {
        Time::Reset();
        int steps = 0;
        auto tween = Tweens::FromTo([&](float v) { value = v; }, 0, 1, 1);
        tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Run(c.at);
        EXPECT_NEAR(value, c.value, 1e-5f) << c.loops << " loops, at " << c.at;
        EXPECT_EQ(tween->IsActive(), !c.over) << c.loops << " loops, at " << c.at;
        // Whole seconds equal finished passes, the last pass included.
        EXPECT_EQ(steps, static_cast<int>(c.at)) << c.loops << " loops, at " << c.at;
        // Endless tweens would go on writing to value in the next case, and their callback refers
        // to this iteration's steps.
        tween->Kill();
    }
}

TEST_F(TweenTest, UnscaledTweensRunThroughAPause) {
    float scaled = 0, unscaled = 0;
    Tweens::FromTo([&](float v) { scaled = v; }, 0, 1, 1)->SetEase(Ease::Linear);
    Tweens::FromTo([&](float v) { unscaled = v; }, 0, 1, 1)->SetEase(Ease::Linear).SetUnscaled();
    // Frames still run with their usual length; only the scaled clock stands still.
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(1);
}

// ---- Players -----------------------------------------------------------------------------------------------------

namespace {
struct TweenPlayerTest : TweenTest {
    // Fills the player from text, the way the registry sets any component, and names the field
    // that fails. The caller decides when to play it, by the id "Show" or directly.
    TweenPlayer& AddPlayer(Node& on, TweenType type, std::string_view from, std::string_view to) {
        auto& player = on.AddComponent<TweenPlayer>();
        const ComponentType& meta = *ComponentRegistry::Instance().Find("TweenPlayer");
        FieldContext context;
        // Only the first entry spells out the pair type; the others are converted to it.
        for (auto [field, text] : {std::pair<std::string_view, std::string_view>{"Id", "Show"},
                                   {"Type", EnumName(type)},
                                   {"From", from},
                                   {"To", to},
                                   {"Duration", "1"},
                                   {"Ease", "Linear"}})
            EXPECT_TRUE(meta.set(player, field, text, context)) << field;
        return player;
    }
};
} // namespace

TEST_F(TweenPlayerTest, ClosingPlaysTheOpeningBackwardsFromWhereItGot) {
    Node& child = scene.CreateNode("Body", &node);
    child.SetActive(false);
    AddPlayer(node, TweenType::Scale, "0", "1");
    auto& panel = child.AddComponent<Panel>();
    AddPlayer(child, TweenType::Fade, "0", "1");

    // The call on the parent also reaches the player on its inactive child, hence two.
    EXPECT_EQ(TweenPlayer::Play(node, "Show"), 2);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0) << "From is shown at once";
    Run(0.5f);
    EXPECT_FLOAT_EQ(node.LocalScale().y, 0.5f);
    EXPECT_FLOAT_EQ(panel.alpha, 0.5f);

    int closed = 0;
    TweenPlayer::PlayBackwards(node, "Show", [&] { ++closed; });
    Run(0.25f);
    // Closing starts from the 0.5 reached so far, so a quarter of a second brings it to 0.25
    // rather than to 0.75.
    EXPECT_FLOAT_EQ(node.LocalScale().z, 0.25f);
    EXPECT_TRUE(TweenPlayer::IsPlaying(node, "Show"));
    Run(0.5f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(panel.alpha, 0);
    EXPECT_EQ(closed, 1) << "once, when both are back";
    EXPECT_FALSE(TweenPlayer::IsPlaying(node, "Show"));

    // An opening that overtakes a closing cancels its report.
    TweenPlayer::Play(node, "Show");
    // Opens to 0.5, closes to 0.25, then opens again before the closing is over. The remaining
    // 0.75 fits into the last second, and closed must stay at one.
    Run(0.5f);
    TweenPlayer::PlayBackwards(node, "Show", [&] { ++closed; });
    Run(0.25f);
    TweenPlayer::Play(node, "Show");
    Run(1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    EXPECT_EQ(closed, 1);
    // No player has this id, so the count is zero and the callback runs within the call.
    EXPECT_EQ(TweenPlayer::PlayBackwards(node, "Hide", [&] { ++closed; }), 0);
    EXPECT_EQ(closed, 2) << "nothing to play is done at once";
}

TEST_F(TweenPlayerTest, AnEmptyFromStartsWhereTheNodeStoodAndRelativeAddsTo) {
    node.SetLocalPosition({1, 2, 3});
    auto& player = AddPlayer(node, TweenType::Move, "", "0 10 0");
    // To now counts as an offset: 2 + 10 gives y = 12.
    player.Relative = true;
    player.Play();
    Run(1);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(1, 12, 3));
    player.Restart();
    Run(0.5f);
    // Halfway from the remembered 2 is 7; starting again from the current 12 would give 17.
    EXPECT_EQ(node.LocalPosition(), glm::vec3(1, 7, 3)) << "a replay starts from the first start";
}

TEST_F(TweenTest, AnInterfaceTweenStartsFromTheCurrentValueAndStopsWithItsObject) {
    auto& panel = node.AddComponent<Panel>();
    panel.alpha = 0.2f;
    auto tween = Tweens::Fade(panel, 1.0f, 1);
    tween->SetEase(Ease::Linear);
    Run(0.5f);
    // No start value is passed, so it is read from the panel: 0.2 plus half of 0.8. The tolerance
    // allows for one frame, which is 0.05.
    EXPECT_NEAR(panel.alpha, 0.6f, 0.07f);
    Destroy(&node);
    Run(1);
    // Only the tween's handle is read here, since the panel went with its node.
    EXPECT_FALSE(tween->IsActive());
}
