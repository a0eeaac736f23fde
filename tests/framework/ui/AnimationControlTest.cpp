// The animation control and the element behaviours beside it.
#include "engine/base/Assets.h"
#include "engine/base/Time.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/Animation/AnimationBehavior.h"
#include "framework/ui/Animation/AnimationWait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Quillon::UI::Animation;
namespace fs = std::filesystem;

namespace {
// Checks tweened animations by running a scene in fixed steps of 0.05 s and reading transforms and
// colours between the steps. The fixture builds one root node that carries an AnimationControl;
// most tests add animation components to that same node, fill in their entities, call Play and
// move time on with Frames. The node and control pointers are borrowed from the scene, which owns
// them. The clock is global state, so it is reset before anything is created.
struct AnimationControlTest : ::testing::Test {
    AnimationControlTest() {
        Time::Reset();
        root = &scene.CreateNode("Card");
        control = &root->AddComponent<AnimationControl>();
    }
    // A frame count stands for an exact span: 3 frames are 0.15 s and 13 are 0.65 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.RunFrame(0.05f);
    }
    // Hangs the node under the root, so the order of these calls decides the index it has in
    // root->Child.
    Node& Element(const char* name, glm::vec3 at) {
        Node& node = scene.CreateNode(name, root);
        node.SetLocalPosition(at);
        return node;
    }

    Scene scene;
    Node* root = nullptr;
    AnimationControl* control = nullptr;
};
} // namespace

TEST_F(AnimationControlTest, AnEmptyControlIsFinishedAndSaysSoEveryFrame) {
    int finishes = 0;
    auto heard = control->OnFinish().Subscribe([&](IAnimationControl&) { ++finishes; });
    EXPECT_FALSE(control->IsPlaying());
    EXPECT_TRUE(control->IsFinish());
    Frames(3);
    // The notice repeats for as long as the control is finished, so three frames give three of
    // them.
    EXPECT_EQ(finishes, 3);
    MultiAnimationWait none;
    EXPECT_TRUE(none.IsFinish());
    EXPECT_TRUE(none.IsStop());
    EXPECT_FALSE(none.IsPlaying());
}

TEST_F(AnimationControlTest, ElementsSlideInOneAfterAnotherAndAMissingOneKeepsItsSlot) {
    Node& first = Element("First", {0, 0, 0});
    Node& third = Element("Third", {100, 0, 0});
    auto& slide = root->AddComponent<PositionAnimation>();
    // The wait follows from the place in the list. The empty reference makes no tween, yet the
    // entry at index 2 still waits 0.2 s and does not move up.
    slide.entities = {{Ref<Node>(first), PositionAnimationType::FromPos, {0, -50}},
                      {Ref<Node>(), PositionAnimationType::FromPos, {0, -50}},
                      {Ref<Node>(third), PositionAnimationType::FromPos, {0, -50}}};
    control->Play();
    EXPECT_EQ(control->Count(), 2u);
    EXPECT_FLOAT_EQ(third.LocalPosition().y, -50) << "jumped down at once";
    Frames(3); // 0.15 s: the first is on its way, the third waits for 0.2 s
    EXPECT_GT(first.LocalPosition().y, -50);
    EXPECT_FLOAT_EQ(third.LocalPosition().y, -50);
    Frames(2);
    EXPECT_GT(third.LocalPosition().y, -50);
    EXPECT_TRUE(control->IsPlaying());
    // 13 frames make 0.65 s, which leaves the last element 0.45 s after its start at 0.2 s to come
    // to rest.
    Frames(8);
    EXPECT_FLOAT_EQ(first.LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(third.LocalPosition().y, 0);
    EXPECT_TRUE(control->IsFinish());

    // Finished tweens stay in the count: two from the first play and two new ones make 4, until
    // ResetAll drops them.
    control->Play();
    EXPECT_EQ(control->Count(), 4u) << "a second play adds a second set";
    control->ResetAll();
    EXPECT_EQ(control->Count(), 0u);
}

TEST_F(AnimationControlTest, TurnsGrowthAndPausing) {
    Node& dial = Element("Dial", {0, 0, 0});
    dial.SetLocalEuler({0, 0, 10});
    Node& badge = Element("Badge", {0, 0, 0});
    badge.SetLocalScale({2, 2, 3});
    auto& turn = root->AddComponent<RotationAnimation>();
    // The turn is an offset from the dial's own angle: 10 - 30 = -20, which reads as 340.
    turn.entities = {{Ref<Node>(dial), RotationAnimationType::FromRotation, {0, 0, -30}}};
    // The halfway check needs a linear ease: 10 frames are 0.5 s of the 1 s, so the angle is (340
    // + 10) / 2 = 175.
    turn.function = EasingFunction::Ease::Linear;
    turn.animationDuration = 1;
    auto& grow = root->AddComponent<ScaleAnimation>();
    grow.entities = {{Ref<Node>(badge), ScaleAnimationType::FromScale, {0, 0}}};
    control->Play();
    EXPECT_FLOAT_EQ(badge.LocalScale().z, 1) << "the depth starts at 1";
    Frames(10); // halfway from 340 back up to 10, the long way
    EXPECT_NEAR(std::abs(dial.LocalEuler().z), 175, 0.5f);

    int finishes = 0;
    // Subscribed only now, so the count starts with the paused frame.
    auto heard = control->OnFinish().Subscribe([&](IAnimationControl&) { ++finishes; });
    control->Pause();
    Frames(1);
    EXPECT_EQ(finishes, 1) << "paused tweens read as finished";
    control->Resume();
    Frames(30);
    EXPECT_NEAR(dial.LocalEuler().z, 10, 0.01f);
    EXPECT_EQ(badge.LocalScale(), glm::vec3(2, 2, 3));
}

TEST_F(AnimationControlTest, APlugInTakesItsMarkedNodesUpToItsLimit) {
    auto& plugin = root->AddComponent<ScaleEntityAnimation>();
    plugin.MaxEntity = 2;
    for (int i = 0; i < 5; ++i)
        Element("Star", {0, 0, 0}).AddComponent<TransformAnimationEntity>();
    // Five marked children are on offer; the result is cut at MaxEntity and keeps the order of the
    // children.
    const auto found = plugin.GetScaleEntities();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].TransformObject.Get(), root->Child(0));
    EXPECT_EQ(found[1].TransformObject.Get(), root->Child(1));
}

TEST_F(AnimationControlTest, AScreenAssetNamesItsElementsAndColours) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("anim-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // An entry reads name, kind and value, split by bars. The names point to child nodes written
    // further down in the same asset.
    std::ofstream(folder / "Pop.xml") << R"(<Node name="Pop">
  <AnimationControl/>
  <UIGraphicAnimation entities="Glow|ToGraphic|#00000000" animationDuration="0.2"/>
  <PositionAnimation entities="Title|ToPos|0 30"/>
  <Node name="Title"/>
  <Node name="Glow"><Image Color="#FFFFFFFF"/></Node>
</Node>)";
    Assets::SetRoot(folder);
    Ref<Node> pop = Instantiate("Pop");
    ASSERT_TRUE(pop);
    AnimationControl& popControl = *pop->GetComponent<AnimationControl>();
    popControl.Play();
    Frames(10);
    EXPECT_FLOAT_EQ(pop->Child(0)->LocalPosition().y, 30);
    EXPECT_FLOAT_EQ(pop->Child(1)->GetComponent<UIImage>()->Color.a, 0);
    // Without this a later test could be given Pop from memory after its folder is gone.
    AssetCache::Clear();
    fs::remove_all(folder);
}
