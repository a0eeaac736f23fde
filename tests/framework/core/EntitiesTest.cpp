// The entity layer: announcements gathered once a frame, members kept by their components, updates every frame.
#include "framework/core/Entities.h"
#include "engine/scene/Scene.h"
#include "framework/core/MessageBroker.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
struct Speed : Component {
    float value = 1;
};
// Carries no data; its presence alone completes the group that Mover asks for.
struct Heading : Component {};

// Counts its updates per node, and adds up the speeds it saw.
struct Mover : ComponentSystemOf<Speed, Heading> {
    void Update(IEntity&, Speed& speed, Heading&) override {
        ++updates;
        travelled += speed.value;
    }
    // Static, because Install makes the Mover and the tests hold no object of their own. The
    // counts would run on from one test to the next if the fixture's constructor did not clear
    // them.
    static inline int updates = 0;
    static inline float travelled = 0;
    static inline Mover* last = nullptr;
    Mover() { last = this; }
};

struct EntitiesTest : ::testing::Test {
    EntitiesTest() {
        Mover::updates = 0;
        Mover::travelled = 0;
        // Listening begins before the entity system is set up, so the sizes cover its batches from
        // the first one on.
        batches = MessageBroker::Receive<EntitiesToSystem>(
            [this](const EntitiesToSystem& b) { sizes.push_back(b.entities.size()); });
        entities.Setup();
        entities.Install<Mover>();
    }
    // InjectEntity goes on last, because it announces the node and the group should be complete by
    // then. The speed is 2 and not the default 1, so that the sum of speeds differs from the count
    // of updates.
    Node& Entity(bool withHeading) {
        Node& node = scene.CreateNode("Entity");
        node.AddComponent<Speed>().value = 2;
        if (withHeading) node.AddComponent<Heading>();
        node.AddComponent<InjectEntity>();
        return node;
    }
    void Frame() { scene.RunFrame(1.0f / 60); }

    Scene scene;
    EntitySystem entities;
    Subscription batches;
    std::vector<size_t> sizes;
};
} // namespace

TEST_F(EntitiesTest, AnEntityJoinsWithItsWholeGroupAndLeavesWhenDisabled) {
    Node& full = Entity(true);
    Node& partial = Entity(false);
    // The announcement does not look at the group: the node without a Heading waits in the list
    // too, and is turned away at the batch.
    EXPECT_EQ(entities.Pending().size(), 2u);
    Frame();
    ASSERT_EQ(Mover::last->Entities().size(), 1u);
    EXPECT_EQ(Mover::last->Entities().front().Get(), full.GetComponent<InjectEntity>());
    Frame();
    EXPECT_EQ(Mover::updates, 2) << "once in the batch's frame and once in the next";
    EXPECT_FLOAT_EQ(Mover::travelled, 4);

    // A component added later counts only once the entity announces itself again.
    partial.AddComponent<Heading>();
    Frame();
    EXPECT_EQ(Mover::last->Entities().size(), 1u);
    // Switching the node off and on is what makes it announce itself again.
    partial.SetActive(false);
    partial.SetActive(true);
    Frame();
    EXPECT_EQ(Mover::last->Entities().size(), 2u);

    full.SetActive(false);
    Frame();
    EXPECT_EQ(Mover::last->Entities().size(), 1u);
    // A destroyed entity leaves like a disabled one, without being switched off first.
    scene.DestroyImmediate(&partial);
    Frame();
    EXPECT_TRUE(Mover::last->Entities().empty());
}

TEST_F(EntitiesTest, OneBatchAFrameAndNoneWithoutNews) {
    Node& node = Entity(true);
    // Made, then off, on and off again before the first frame: the node is enabled twice, yet
    // stands once in the batch.
    node.SetActive(false);
    node.SetActive(true);
    node.SetActive(false);
    Frame();
    Frame();
    EXPECT_EQ(sizes, std::vector<size_t>{1}) << "announced once, one batch, then nothing";
    EXPECT_TRUE(Mover::last->Entities().empty()) << "dead at the batch";
}
