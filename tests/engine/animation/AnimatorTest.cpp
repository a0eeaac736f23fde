/*
 * Drives an animator over a small node tree and checks state, pose and the events written down by
 * a listener on the same node. Time moves in two ways: Advance steps the animator directly, while
 * RunFrame goes through the scene. Most tests share one controller asset, whose clip lengths (Idle
 * 1 s, Press 0.5 s, Broken 2 s) underlie the expected numbers; the loop and error tests bring
 * their own XML.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Assets.h"
#include "engine/base/Time.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Writes down every event it hears, and can be told to act on one.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    std::function<void(const AnimationEvent&)> onEvent;

    // Empty text and a zero integer are left out of the entry, so the asset's events read
    // "Take:1", "Drop:Juice" and "Idle".
    void OnAnimationEvent(const AnimationEvent& event) override {
        std::string entry = event.name;
        if (!event.text.empty()) entry += ":" + event.text;
        if (event.integer != 0) entry += ":" + std::to_string(event.integer);
        heard.push_back(entry);
        // Runs after the entry is stored, so an event whose handler changes state or destroys the
        // node is still on record.
        if (onEvent) onEvent(event);
    }
};

// For XML that must be valid: any reported error fails the calling test. The error cases call
// AnimatorController::Parse themselves.
std::shared_ptr<const AnimatorController> Parse(std::string_view xml) {
    std::string errors;
    auto controller = AnimatorController::Parse(xml, "test.xml", &errors);
    EXPECT_EQ(errors, "");
    return controller;
}

// The members are built before SetUp runs, so the node and its components already exist when the
// assets are prepared and the controller is named.
struct AnimatorTest : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        AssetCache::Clear();
        scene.CreateNode("Screw", &machine);
        scene.CreateNode("Lamp", &machine);
        animator.Controller = "Tests/Animations/Press";
    }
    // Declared first because the members below are created from it in declaration order.
    Scene scene;
    Node& machine = scene.CreateNode("Press");
    Animator& animator = machine.AddComponent<Animator>();
    EventLog& log = machine.AddComponent<EventLog>();
    // Looks the part up by name at each call, so after a swap it gives the new node; keep a
    // reference to follow the old one.
    Node& screw() { return *machine.Find("Screw"); }
};

using Strings = std::vector<std::string>;
} // namespace

TEST_F(AnimatorTest, ReadsTheControllerAssetWithItsClips) {
    ASSERT_NE(animator.Asset(), nullptr);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    std::vector<std::pair<std::string, float>> clips;
    for (const AnimationClip& clip : animator.Clips())
        clips.emplace_back(clip.name, clip.length);
    EXPECT_EQ(clips, (std::vector<std::pair<std::string, float>>{{"Idle", 1}, {"Press", 0.5f}, {"Broken", 2}}));
    EXPECT_EQ(animator.GetInteger("Level"), 1);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesItAndIsTakenOnce) {
    // A sixteenth is exact in binary, so eight frames add up to Press's 0.5 s with no remainder.
    const float frame = 1.0f / 16;
    animator.SetTrigger("Work");
    animator.Speed = 0;
    scene.RunFrame(frame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "a paused animator takes no transition";
    EXPECT_TRUE(animator.IsTriggerSet("Work"));

    animator.Speed = 1;
    scene.RunFrame(frame);
    EXPECT_EQ(animator.CurrentStateName(), "Press");
    EXPECT_FALSE(animator.IsTriggerSet("Work")) << "taken by the transition";

    // Nothing leaves Press on Work, so a trigger set now waits for Idle.
    animator.SetTrigger("Work");
    scene.RunFrame(frame);
    EXPECT_EQ(animator.CurrentStateName(), "Press");
    EXPECT_TRUE(animator.IsTriggerSet("Work"));
    // The frame that entered Press already played a sixteenth, and one more followed; these six
    // make eight. Press ends exactly here, Idle passes the waiting trigger on, and Press starts
    // again at 0.
    for (int i = 0; i < 6; ++i)
        scene.RunFrame(frame);
    EXPECT_EQ(animator.CurrentStateName(), "Press") << "back to Idle at the clip's end, and straight on to Press";
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    EXPECT_FALSE(animator.IsTriggerSet("Work"));

    animator.SetTrigger("Work");
    animator.ResetTrigger("Work");
    // Eight more frames finish the second Press. With the trigger reset, Idle keeps the state, and
    // Take has been heard once for each of the two passes.
    for (int i = 0; i < 8; ++i)
        scene.RunFrame(frame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(std::count(log.heard.begin(), log.heard.end(), "Take:1"), 2);
}

TEST_F(AnimatorTest, ALongStepRaisesEveryEventInOrderAcrossTheExit) {
    int subjectHeard = 0;
    // The same events reach subscribers of the animator as well as the receiver component on its
    // node, hence three in both places.
    animator.Events.Subscribe(animator, [&](const AnimationEvent&) { ++subjectHeard; });
    animator.SetTrigger("Work");
    animator.Advance(0.6f);
    EXPECT_EQ(log.heard, (Strings{"Take:1", "Drop:Juice", "Idle"}));
    EXPECT_EQ(subjectHeard, 3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // Press uses 0.5 s of the 0.6 s step, and the 0.1 s left over is a tenth of Idle's one second.
    EXPECT_NEAR(animator.NormalizedTime(), 0.1f, 1e-5f) << "the rest of the step is played in Idle";
}

TEST_F(AnimatorTest, ALoopThatWrapsRaisesTheEventsOfTheWrappedPart) {
    animator.SetController(Parse(R"(
        <Controller>
          <State name="Spin"/>
          <Clip name="Spin" length="1" loop="true">
            <Event time="0" name="a"/><Event time="0.5" name="b"/><Event time="0.9" name="c"/>
          </Clip>
        </Controller>)"));
    // The cases continue from one another, so their order matters: the clock goes 0.95, 1.05,
    // 3.05, 3.09. The third step passes b at 1.5, c at 1.9, a at 2, b at 2.5, c at 2.9 and a at 3.
    struct Case {
        float step;
        Strings heard;
    } cases[] = {
        {0.95f, {"a", "b", "c"}},
        {0.1f, {"a"}},
        {2.0f, {"b", "c", "a", "b", "c", "a"}},
        {0.04f, {}},
    };
    for (const Case& c : cases) {
        log.heard.clear();
        animator.Advance(c.step);
        EXPECT_EQ(log.heard, c.heard) << "step of " << c.step;
    }
    // Normalised time keeps counting whole loops instead of wrapping to 0.09.
    EXPECT_NEAR(animator.NormalizedTime(), 3.09f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedZeroPausesTimeAndEvents) {
    animator.Play("Press");
    animator.Advance(0.1f);
    animator.Speed = 0;
    for (int i = 0; i < 5; ++i)
        scene.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.2f);
    EXPECT_TRUE(log.heard.empty());
    animator.Speed = 2;
    // At double speed the frame plays 0.2 s, from 0.1 s to 0.3 s of Press, and Take lies in
    // between.
    scene.RunFrame(0.1f);
    EXPECT_EQ(log.heard, Strings{"Take:1"});
}

TEST_F(AnimatorTest, PlayAtANormalisedTimePosesThereAndSkipsWhatCameBefore) {
    animator.Play("Press", 0.5f);
    // Checked before any Advance: Play itself sets the pose, here at 0.25 s of the clip.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    EXPECT_NEAR(screw().LocalPosition().y, 0.5f, 1e-5f) << "halfway down, eased in and out";
    glm::vec3 facing = screw().LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1, 1e-5f) << "a quarter turn of the half turn";
    EXPECT_TRUE(machine.Find("Lamp")->ActiveSelf());
    // This reaches 0.45 s, where the lamp is already off; the next 0.1 s crosses the end at 0.5 s
    // and enters Idle.
    animator.Advance(0.2f);
    EXPECT_FALSE(machine.Find("Lamp")->ActiveSelf());
    animator.Advance(0.1f);
    EXPECT_EQ(log.heard, (Strings{"Drop:Juice", "Idle"}));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnIntegerDrivesTransitionsFromAnyStateWithoutRestartingIt) {
    // The level starts at 1, so setting 0 is what sends the animator to Broken. The condition
    // still holds on the second step, which must not start Broken over.
    animator.SetInteger("Level", 0);
    animator.Advance(0.1f);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Broken");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.1f) << "0.2 s into a clip of 2 s: it was not entered again";

    animator.SetInteger("Level", 3);
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "Broken");
    // While blending, the state being left remains the current one. After 0.1 s the screw is
    // halfway from 0 to 1, and another 0.1 s completes the change.
    EXPECT_EQ(animator.NextStateName(), "Idle");
    // Broken never moved the screw, so Idle's lift starts from where the screw stood.
    EXPECT_NEAR(screw().LocalPosition().y, 0.5f, 1e-5f);
    animator.Advance(0.1f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(screw().LocalPosition().y, 1);
}

TEST_F(AnimatorTest, AHandlerMayPlayOrDestroyTheAnimatorMidStep) {
    log.onEvent = [&](const AnimationEvent& event) {
        if (event.name == "Take") animator.Play("Idle");
    };
    animator.Play("Press");
    animator.Advance(0.6f);
    EXPECT_EQ(log.heard, Strings{"Take:1"}) << "the rest of the step belonged to the state that was left";
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    log.heard.clear();
    // The reference tests false once its target is destroyed, so the end of the animator can be
    // checked through it.
    Ref<Animator> alive(animator);
    log.onEvent = [&](const AnimationEvent&) { scene.DestroyImmediate(&machine); };
    animator.Play("Press");
    animator.Advance(0.6f);
    EXPECT_EQ(log.heard, Strings{"Take:1"});
    EXPECT_FALSE(alive);
}

TEST_F(AnimatorTest, APartMovedOutFromUnderItIsLeftAloneAndItsNewNamesakeDriven) {
    // Held by reference, since a lookup by name would find the replacement later on.
    Node& old = screw();
    animator.Advance(0.1f);
    EXPECT_EQ(old.LocalPosition(), glm::vec3(0, 1, 0));
    old.SetParent(nullptr, false);
    old.SetLocalPosition({5, 5, 5});
    Node& fresh = scene.CreateNode("Screw", &machine);
    animator.Advance(0.1f);
    EXPECT_EQ(old.LocalPosition(), glm::vec3(5, 5, 5));
    EXPECT_EQ(fresh.LocalPosition(), glm::vec3(0, 1, 0));
}

TEST(AnimatorControllerTest, ErrorsNameTheLineAndWhatIsWrong) {
    struct Case {
        const char* xml;
        const char* error;
    } cases[] = {
        {"<Controller>\n<State name=\"A\"/>\n<Transition from=\"A\" to=\"B\"/>\n</Controller>",
         "test.xml:3: to=\"B\" names no state"},
        {"<Controller><State name=\"A\"/><Clip name=\"A\">\n\n<Track path=\"x\" propery=\"Position\" keys=\"0: 1 2 "
         "3\"/></Clip></Controller>",
         "test.xml:3: <Track> has no attribute \"propery\""},
        {"<Controller><State name=\"A\"/><Clip name=\"A\"><Track property=\"Scale\" keys=\"0: 1 2\"/></Clip>"
         "</Controller>",
         "test.xml:1: key \"0: 1 2\" wants 3 numbers"},
        {"<Controller><Parameter name=\"N\" type=\"Int\"/><State name=\"A\"/>"
         "<Transition from=\"Any\" to=\"A\" when=\"N\"/></Controller>",
         "test.xml:1: the integer N needs a comparison"},
        {"<Controller><State name=\"A\"/>", "test.xml:1: "},
    };
    for (const Case& c : cases) {
        std::string errors;
        AnimatorController::Parse(c.xml, "test.xml", &errors);
        // A substring search, so further text around the expected message does not matter.
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}
