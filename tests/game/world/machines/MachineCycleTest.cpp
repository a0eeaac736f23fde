// A press on the game's own tables: its phases share out the process time as its clips and ratios say, it takes on
// its model's take event, drops on the drop event, and is paid once a batch; with the events missed it takes and
// drops at the ends of those phases instead, and stray events change nothing.
#include "MachineTestSupport.h"

#include "game/common/GameUtilities.h"
#include "game/world/components/ChildAnimEventListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Quillon;

namespace {
const std::string Press = "CrusherMachine_1";
const std::string Input = "CrusherInput_1";
const std::string Output = "CrusherOutput_1";

struct Change {
    MachineState state;
    float at;
};

class MachineCycleTest : public MachineTest {
protected:
    // Frames of 1/60 s with the time of every state and of every change of the two store counts written down.
    void Watch(MachineInProductionChain& machine, float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            const int in = Count(Input);
            const int out = Count(Output);
            Frames(1, Frame);
            clock += Frame;
            if (Count(Input) != in) takes.push_back({machine.State(), clock});
            if (Count(Output) != out) drops.push_back({machine.State(), clock});
        }
    }
    void Record(MachineInProductionChain& machine) {
        machine.StateUpdateCommand.Subscribe(machine, [this](const MachineState& state) {
            states.push_back({state, clock});
        });
    }
    // How long each state lasted, in the order they came.
    std::vector<std::pair<MachineState, float>> Phases() const {
        std::vector<std::pair<MachineState, float>> phases;
        for (size_t i = 0; i + 1 < states.size(); ++i)
            phases.emplace_back(states[i].state, states[i + 1].at - states[i].at);
        return phases;
    }

    float clock = 0;
    std::vector<Change> states;
    std::vector<Change> takes;
    std::vector<Change> drops;
};
} // namespace

TEST_F(MachineCycleTest, APressSharesItsProcessTimeOverItsPhasesTakesAndDropsOnItsEventsAndIsPaidOnce) {
    Own(Press);
    StartMap();
    MachineInProductionChain* press = Machine(Press);
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->IsOwned());
    ASSERT_TRUE(press->Visual().IsInit());
    const float processTime = press->Data()->ProcessTime();
    const double income = press->Data()->Income();

    // Four clips of equal length at the first milestone's ratios 2, 14, 1 and 2.
    EXPECT_NEAR(press->DurationTake(), processTime * 2 / 19, 1e-4);
    EXPECT_NEAR(press->DurationToDo(), processTime * 14 / 19, 1e-4);
    EXPECT_NEAR(press->DurationWaitToFinish(), processTime * 1 / 19, 1e-4);
    EXPECT_NEAR(press->DurationFinish(), processTime * 2 / 19, 1e-4);
    EXPECT_NEAR(press->Visual().Anim()->Speed, 0.3f * 19 / processTime, 1e-4);

    Fill(Input, 2, ProductType::Product_2);
    const double before = Coins();
    Record(*press);
    Watch(*press, 2 * processTime + 1);

    ASSERT_EQ(takes.size(), 2u);
    ASSERT_EQ(drops.size(), 2u);
    const std::vector<MachineState> cycle = {MachineState::Take, MachineState::Make, MachineState::WaitToFinish,
                                             MachineState::Finish, MachineState::Idle};
    auto phases = Phases();
    ASSERT_GE(phases.size(), 9u);
    const float expected[] = {press->DurationTake(), press->DurationToDo(), press->DurationWaitToFinish(),
                              press->DurationFinish()};
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(phases[i].first, cycle[i % 5]);
        // Each phase runs to its length and ends on the frame that reaches it.
        if (i % 5 < 4) {
            EXPECT_GE(phases[i].second, expected[i % 5] - 1e-3f);
            EXPECT_LE(phases[i].second, expected[i % 5] + 1.5f * Frame);
        }
    }
    // The hand-overs come on the model's events, early in Take and Finish, not at their ends.
    for (size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(takes[n].state, MachineState::Take);
        EXPECT_LT(takes[n].at - states[5 * n].at, press->DurationTake() / 2);
        EXPECT_EQ(drops[n].state, MachineState::Finish);
        EXPECT_LT(drops[n].at - states[5 * n + 3].at, press->DurationFinish() / 2);
    }

    // Juice with the press's coins on it, and the press paid once a batch.
    std::set<double> coins;
    for (const auto& product : Sub(Output).CurrentProducts()) {
        ASSERT_TRUE(product);
        EXPECT_EQ(product->GetProductType(), ProductType::Product_3);
        coins.insert(product->CoinValue());
    }
    const double added = GameUtilities::CoinAddedByProcessing(income, processTime);
    EXPECT_EQ(coins, (std::set<double>{1 + added, 2 + added}));
    EXPECT_DOUBLE_EQ(Coins() - before, 2 * income * static_cast<double>(processTime / 60.0f));

    // Idle again with nothing reserved.
    EXPECT_EQ(press->State(), MachineState::Idle);
    EXPECT_FALSE(press->GetBeginSubStore());
    EXPECT_FALSE(Sub(Input).GetOutputIsUsing());
    EXPECT_FALSE(Sub(Output).GetInputIsUsing());
    EXPECT_TRUE(press->CurrentProducts().empty());
}

TEST_F(MachineCycleTest, WithItsEventsMissedAPressTakesAndDropsAtThePhaseEndsAndStrayEventsChangeNothing) {
    Own(Press);
    StartMap();
    MachineInProductionChain* press = Machine(Press);
    ASSERT_NE(press, nullptr);
    ChildAnimEventListener* listener = press->Visual().Listener();
    ASSERT_NE(listener, nullptr);
    listener->SetEnabled(false);
    const float processTime = press->Data()->ProcessTime();
    const double pay = press->Data()->Income() * static_cast<double>(processTime / 60.0f);

    Fill(Input, 3, ProductType::Product_2);
    const double before = Coins();
    Record(*press);
    Watch(*press, processTime + 0.5f);

    ASSERT_EQ(takes.size(), 1u);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(takes[0].state, MachineState::Make) << "taken as Take ended";
    EXPECT_EQ(drops[0].state, MachineState::Idle) << "dropped as Finish ended";
    EXPECT_DOUBLE_EQ(Coins() - before, pay);

    // The second cycle: whatever the model says in the middle of it, the take and the drop come once each.
    listener->SetEnabled(true);
    RunUntil([&] { return press->State() == MachineState::Make; });
    EXPECT_EQ(Count(Input), 1);
    const double paid = Coins();
    for (const char* event : {"TakeProduct", "TakeProductBegin", "DropProduct", "DropProductBegin"})
        listener->CallTrigger(event);
    EXPECT_EQ(Count(Input), 1);
    EXPECT_EQ(Count(Output), 1);
    EXPECT_EQ(press->CurrentProducts().size(), 1u);
    EXPECT_DOUBLE_EQ(Coins(), paid);
    RunUntil([&] { return press->State() == MachineState::Idle; });
    EXPECT_EQ(Count(Output), 2);
    EXPECT_DOUBLE_EQ(Coins() - before, 2 * pay);
    // A drop event out of its phase drops nothing and pays nothing.
    RunUntil([&] { return press->State() == MachineState::Make; });
    listener->CallTrigger("DropProduct");
    EXPECT_EQ(Count(Output), 2);
    EXPECT_EQ(press->CurrentProducts().size(), 1u);
    EXPECT_DOUBLE_EQ(Coins() - before, 2 * pay);
}
