// The wagon's and the boat's own operations, as the seaport calls them.
#include "SeaportTestSupport.h"

#include <gtest/gtest.h>

namespace {
using Sail = SeaportSailboat::SailboatState;
using WagonState = SeaportLoadGoodsVehicle::State;
} // namespace

TEST_F(SeaportTest, AWagonKeepsItsTripWhenAskedAgainAndAResetBringsItHomeWithTheWheelsStill) {
    Map& map = StartMap();
    // The arguments are the vehicle's ID and its point; the wagon's route hangs under that point.
    auto* wagon = dynamic_cast<SeaportLoadGoodsVehicle*>(
        map.Spawn("Prefabs/Test/Wagon", map.GetPoints(3), {std::string("WagonLoadGoodSeaport"), map.GetPoints(3)}));
    ASSERT_NE(wagon, nullptr);
    auto& wheels = *wagon->GetNode().Find("Wheels")->GetComponent<vehicleWheelSpin>();
    auto& animator = *wagon->GetNode().Find("Wheels")->GetComponent<Animator>();
    EXPECT_EQ(wagon->CurrentState(), WagonState::Appear);

    int first = 0, second = 0;
    wagon->Move([&] { ++first; });
    wagon->Move([&] { ++second; });
    EXPECT_TRUE(wheels.IsGoing());
    EXPECT_TRUE(wagon->GetNode().Find("Load")->ActiveSelf());
    // 60 frames of 0.05 make 3 s, time enough for the 6 units between the storage and the crane.
    Frames(60, 0.05f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a trip asked for under way is dropped";
    EXPECT_EQ(wagon->CurrentState(), WagonState::Stop);
    EXPECT_FALSE(wheels.IsGoing());
    EXPECT_LT(glm::distance(wagon->GetNode().Position(), WagonRoute.back()), 1e-3f);

    // A second stop changes nothing: the Idle trigger is not set again.
    animator.ResetTrigger("Idle");
    wagon->Stop();
    // The test's wagon controller has no transitions to use the trigger up, so once cleared by
    // hand it could be set again only by Stop.
    EXPECT_FALSE(animator.IsTriggerSet("Idle"));

    int back = 0;
    wagon->Back([&] { ++back; });
    EXPECT_FALSE(wagon->GetNode().Find("Load")->ActiveSelf());
    // Half a second, so that the reset catches the wagon in the middle of its way back.
    Frames(10, 0.05f);
    wagon->WagonReset();
    EXPECT_FALSE(wheels.IsGoing());
    EXPECT_TRUE(animator.IsTriggerSet("Idle"));
    EXPECT_LT(glm::distance(wagon->GetNode().Position(), WagonRoute.front()), 1e-4f);
    // Another 3 s would bring out a trip that had outlived the reset, either by its callback or by
    // the wagon moving off again.
    Frames(60, 0.05f);
    EXPECT_EQ(back, 0);
    EXPECT_LT(glm::distance(wagon->GetNode().Position(), WagonRoute.front()), 1e-4f);
}

TEST_F(SeaportTest, TheBoatSetsBothAnimatorsAndSailsEachLegOfItsRoute) {
    Map& map = StartMap();
    auto* boat = dynamic_cast<SeaportSailboat*>(
        map.Spawn("Prefabs/Test/Boat", map.GetPoints(2), {std::string("Sailboat"), map.GetPoints(2)}));
    ASSERT_NE(boat, nullptr);
    Animator& hull = *boat->_animator;
    Animator& sailor = *boat->_sailor;
    boat->SetState(Sail::Idle, false);
    EXPECT_EQ(hull.GetInteger("State"), 1);
    EXPECT_EQ(sailor.GetInteger("State"), 1);
    EXPECT_TRUE(boat->CanLoad());
    // With true the animators are in the state at once, before a frame has run. The test's
    // controller has no transitions, so the State number alone would not get them there.
    boat->SetState(Sail::Move, true);
    EXPECT_TRUE(hull.IsInState("Move"));
    EXPECT_TRUE(sailor.IsInState("Move"));

    struct Leg {
        void (SeaportSailboat::*voyage)(std::function<void()>);
        glm::vec3 end;
    };
    // The order matters: each leg sets out from where the one before ended, first the quay, then
    // the fifth waypoint, then the last.
    for (const Leg& leg :
         {Leg{&SeaportSailboat::StartMoveToPort, BoatRoute[1]}, Leg{&SeaportSailboat::MoveBack, BoatRoute[4]},
          Leg{&SeaportSailboat::Gone, BoatRoute.back()}}) {
        int arrived = 0;
        (boat->*leg.voyage)([&] { ++arrived; });
        // 25 s is ample even for the longest leg, the 100 units from the sea to the quay. The
        // count also shows that the arrival is reported once and not again while the boat lies
        // still.
        Frames(250, 0.1f);
        EXPECT_EQ(arrived, 1);
        EXPECT_LT(glm::distance(boat->GetNode().Position(), leg.end), 1e-3f);
    }
    // The boat is at the far end of its route here, so this is a jump back to the quay with no
    // frame run.
    boat->SetIdlePos();
    EXPECT_LT(glm::distance(boat->GetNode().Position(), BoatRoute[1]), 1e-4f);
}
