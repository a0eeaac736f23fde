// A press that evolves at any moment of its cycle: the new model takes over the phase in progress at its share of the
// new length, and the batch still goes through exactly once, paid once, with nothing left reserved.
#include "MachineTestSupport.h"

#include "game/common/GameEvents.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillon;

namespace {
const std::string Press = "CrusherMachine_1";
const std::string Input = "CrusherInput_1";
const std::string Output = "CrusherOutput_1";

struct Moment {
    MachineState state;
    // Of the phase's length.
    float fraction;
};

class MachineEvolveTest : public MachineTest, public ::testing::WithParamInterface<Moment> {
protected:
    static float Length(MachineInProductionChain& machine, MachineState state) {
        switch (state) {
        case MachineState::Take:
            return machine.DurationTake();
        case MachineState::Make:
            return machine.DurationToDo();
        case MachineState::WaitToFinish:
            return machine.DurationWaitToFinish();
        case MachineState::Finish:
            return machine.DurationFinish();
        case MachineState::Idle:
            break;
        }
        return 0;
    }
};

std::string Name(const ::testing::TestParamInfo<Moment>& info) {
    return std::string(boost::describe::enum_to_string(info.param.state, "?")) + "_" +
           std::to_string(static_cast<int>(info.param.fraction * 100));
}
} // namespace

TEST_P(MachineEvolveTest, TheBatchGoesThroughOnceWhenTheModelChangesMidCycle) {
    const Moment moment = GetParam();
    // One short of the first milestone, so that the next level brings the copper press.
    Own(Press, {1, 9});
    StartMap();
    MachineInProductionChain* press = Machine(Press);
    ASSERT_NE(press, nullptr);
    ASSERT_EQ(press->Visual().GetModelPath(), "Prefabs/MainGame/Machines/Models/Crusher_Wood");
    Fill(Input, 1, ProductType::Product_2);

    RunUntil([&] {
        return press->State() == moment.state &&
               press->CurrentTimeToDo() >= moment.fraction * Length(*press, moment.state);
    });
    const Node* oldModel = press->Visual().Model();
    const float elapsed = press->CurrentTimeToDo();
    // The new level re-speeds the old model first; the evolve then swaps it.
    SetLevel(Press, {1, 10});
    const float oldLength = Length(*press, moment.state);
    EXPECT_EQ(press->CurrentTimeToDo(), elapsed);
    Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::EvolveMachine, Press));
    ASSERT_EQ(press->Visual().GetModelPath(), "Prefabs/MainGame/Machines/Models/Crusher_Copper");
    EXPECT_NE(press->Visual().Model(), oldModel);
    EXPECT_TRUE(press->Visual().IsInTransition);
    // The phase keeps its share of progress in the new length.
    const float newLength = Length(*press, moment.state);
    EXPECT_NE(newLength, oldLength);
    EXPECT_NEAR(press->CurrentTimeToDo(), elapsed * newLength / oldLength, 1e-4);
    const float processTime = press->Data()->ProcessTime();
    EXPECT_NEAR(press->DurationTake() + press->DurationToDo() + press->DurationWaitToFinish() + press->DurationFinish(),
                processTime, 1e-3);

    const double before = Coins();
    RunUntil([&] { return press->State() == MachineState::Idle; });
    Frames(60, Frame);

    // Taken before the evolve or after it, dropped after it, once each, and paid once at the new level's income.
    EXPECT_EQ(Count(Input), 0);
    ASSERT_EQ(Count(Output), 1);
    ASSERT_TRUE(Sub(Output).CurrentProducts().front());
    EXPECT_EQ(Sub(Output).CurrentProducts().front()->GetProductType(), ProductType::Product_3);
    EXPECT_DOUBLE_EQ(Coins() - before, press->Data()->Income() * static_cast<double>(processTime / 60.0f));
    EXPECT_TRUE(press->CurrentProducts().empty());
    EXPECT_FALSE(press->GetBeginSubStore());
    EXPECT_FALSE(press->GetDestinationSubStore());
    EXPECT_FALSE(Sub(Input).GetOutputIsUsing());
    EXPECT_FALSE(Sub(Output).GetInputIsUsing());
    EXPECT_FALSE(press->Visual().IsInTransition);
}

INSTANTIATE_TEST_SUITE_P(Moments, MachineEvolveTest,
                         ::testing::Values(Moment{MachineState::Take, 0}, Moment{MachineState::Take, 0.3f},
                                           Moment{MachineState::Make, 0.5f}, Moment{MachineState::WaitToFinish, 0.5f},
                                           Moment{MachineState::Finish, 0}),
                         Name);
