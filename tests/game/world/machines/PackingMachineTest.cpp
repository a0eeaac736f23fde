// The packing bench on the game's own tables: eight finished juices become two crates on its deck while its packagers
// work, the lids go on, and the crates go to the delivery store in a fixed cycle of 2.1 s. A crate that does not fit
// waits, with the store still reserved, until room appears; a cancelled order clears the bench and its stores.
#include "MachineTestSupport.h"

#include "engine/scene/Instantiate.h"
#include "game/world/machines/PackingMachine.h"
#include "game/world/products/Package.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillon;

namespace {
const std::string Bench = "PackingMachine";
const std::string Input = "PackingInput";
const std::string Delivery = "DeliveryStorage";

class PackingMachineTest : public MachineTest {
protected:
    // A null result only records a failure here, because EXPECT_NE lets the function run on to the
    // return.
    PackingMachine& StartBench() {
        Own(Bench);
        StartMap();
        auto* bench = dynamic_cast<PackingMachine*>(Machine(Bench));
        EXPECT_NE(bench, nullptr);
        return *bench;
    }
    // Finished juice in the packing input, as a carrier leaves it when done.
    static void FillInput(int count) {
        Fill(Input, count, ProductType::Product_5);
        Sub(Input).ReceiveProductsDone(nullptr);
    }
    // Keeps the order of the list and leaves out whatever is not a Package. The pointers own
    // nothing; a test can go on reading a crate through them after the list it came from has been
    // emptied.
    static std::vector<Package*> Crates(const ProductList& list) {
        std::vector<Package*> crates;
        for (const auto& product : list)
            if (auto* crate = dynamic_cast<Package*>(product.Get())) crates.push_back(crate);
        return crates;
    }
    // Income counts per minute and ProcessTime in seconds: an income of 100 with a process time of
    // 30 pays 50. The division is done in float and widened afterwards; doing it in double would
    // shift the last digits, which EXPECT_DOUBLE_EQ can notice.
    double Pay(PackingMachine& bench) const {
        return bench.Data()->Income() * static_cast<double>(bench.Data()->ProcessTime() / 60.0f);
    }
};
} // namespace

TEST_F(PackingMachineTest, EightJuicesBecomeTwoClosedCratesInTheDeliveryStoreInOneFixedCycle) {
    PackingMachine& bench = StartBench();
    ASSERT_EQ(bench.Packagers().size(), 2u) << "the map puts a packager at each place of the bench";
    EXPECT_FLOAT_EQ(bench.DurationTake() + bench.DurationToDo() + bench.DurationWaitToFinish() + bench.DurationFinish(),
                    2.1f);

    FillInput(8);
    const double before = Coins();
    const float wait = RunUntil([&] { return bench.State() == MachineState::Take; });
    // The animators need some frames to start moving to Work. The check reads the state they are
    // heading for, so it holds while the blend is still under way.
    Frames(6, Frame);
    for (const auto& packager : bench.Packagers())
        EXPECT_EQ(packager->GetNode().GetComponent<Animator>()->NextStateName(), "Work");
    // RunUntil measures from its own start, so the six frames already spent in the cycle are added
    // back.
    const float cycle = 6 * Frame + RunUntil([&] { return bench.State() == MachineState::Idle; });
    EXPECT_LE(wait, Frame);
    // Time moves in whole frames, so the cycle can't be met exactly; four frames either way are
    // allowed.
    EXPECT_NEAR(cycle, 2.1f, 4 * Frame);

    // Two crates of four, closed, their juice gone from the world, laid side by side at the delivery store.
    EXPECT_EQ(Count(Input), 0);
    auto crates = Crates(Sub(Delivery).CurrentProducts());
    ASSERT_EQ(crates.size(), 2u);
    for (Package* crate : crates) {
        EXPECT_EQ(crate->GetProductType(), ProductType::Product_Packed);
        EXPECT_EQ(crate->ProductContainType(), ProductType::Product_5);
        EXPECT_EQ(crate->QuantityProductContain(), 4);
        EXPECT_TRUE(crate->IsFinalStep());
        // A juice is gone when its reference is empty or its object is marked as removed. The
        // empty case has to be tested first, since the second test reads through the reference.
        for (const auto& juice : crate->Products())
            EXPECT_TRUE(!juice || dynamic_cast<MainObject*>(juice.Get())->IsRemoved());
    }
    // The pay is for the cycle, not for the crate: two crates, one payment.
    EXPECT_DOUBLE_EQ(Coins() - before, Pay(bench));
    Frames(2, Frame);
    for (const auto& packager : bench.Packagers())
        EXPECT_EQ(packager->GetNode().GetComponent<Animator>()->CurrentStateName(), "Idle");
    EXPECT_FALSE(Sub(Delivery).GetInputIsUsing());
    EXPECT_FALSE(Sub(Input).GetOutputIsUsing());
}

TEST_F(PackingMachineTest, TheCratesLieOnTheMiddleOfTheDeckWhileTheBenchWorks) {
    PackingMachine& bench = StartBench();
    FillInput(8);
    RunUntil([&] { return bench.State() == MachineState::Make; });
    auto crates = Crates(bench.CurrentProducts());
    ASSERT_EQ(crates.size(), 2u);
    for (Package* crate : crates)
        EXPECT_EQ(crate->GetNode().Parent(), &bench.GetNode());
    // Measured from the bench, the two crates lie 2 units either side of its middle, the first of
    // the list on the positive side.
    EXPECT_EQ(crates[0]->GetNode().LocalPosition(), glm::vec3(0, 0, 2));
    EXPECT_EQ(crates[1]->GetNode().LocalPosition(), glm::vec3(0, 0, -2));
    // The lids go on as the bench waits to hand them on.
    EXPECT_FALSE(crates[0]->IsFinalStep());
    RunUntil([&] { return bench.State() == MachineState::WaitToFinish; });
    EXPECT_TRUE(crates[0]->IsFinalStep());
}

TEST_F(PackingMachineTest, ACrateThatDoesNotFitWaitsWithTheStoreReservedAndIsNotPaidAgain) {
    PackingMachine& bench = StartBench();
    // Room for one crate out of the two that eight juices make, so the second has to stay on the
    // bench.
    Sub(Delivery).UpdateCapacity(1);
    FillInput(8);
    const double before = Coins();
    RunUntil([&] { return Count(Delivery) == 1; });
    // The long run shows that the bench holds still: no second crate squeezed in, no second
    // payment and no return to Idle while a crate is left.
    Frames(120, Frame);
    EXPECT_EQ(bench.State(), MachineState::Finish);
    EXPECT_EQ(bench.CurrentProducts().size(), 1u);
    EXPECT_TRUE(Sub(Delivery).GetInputIsUsing()) << "the store stays the bench's";
    EXPECT_EQ(Count(Delivery), 1);
    // The whole pay is already in after the first crate, although the second is still waiting.
    EXPECT_DOUBLE_EQ(Coins() - before, Pay(bench));

    // Nothing but the capacity changes here; the bench has to find the new room by itself within
    // two frames.
    Sub(Delivery).UpdateCapacity(2);
    Frames(2, Frame);
    EXPECT_EQ(Count(Delivery), 2);
    EXPECT_EQ(bench.State(), MachineState::Idle);
    EXPECT_TRUE(bench.CurrentProducts().empty());
    EXPECT_FALSE(Sub(Delivery).GetInputIsUsing());
    EXPECT_DOUBLE_EQ(Coins() - before, Pay(bench));
}

TEST_F(PackingMachineTest, ACancelledOrderEmptiesTheBenchAndItsStoresAndTheNextCycleStartsClean) {
    PackingMachine& bench = StartBench();
    FillInput(12);
    RunUntil([&] { return bench.State() == MachineState::Make; });
    auto crates = Crates(bench.CurrentProducts());
    ASSERT_EQ(crates.size(), 2u);
    // Two crates of four take eight of the twelve juices, which leaves four for the cancel to
    // clear.
    EXPECT_EQ(Count(Input), 4);

    bench.ForceCancelOrder();
    EXPECT_EQ(bench.State(), MachineState::Idle);
    EXPECT_TRUE(bench.CurrentProducts().empty());
    // The bench's own list is empty by now, so the crates are reached through the pointers
    // gathered before the cancel.
    for (Package* crate : crates)
        EXPECT_TRUE(crate->IsRemoved());
    EXPECT_EQ(Count(Input), 0);
    EXPECT_EQ(Count(Delivery), 0);
    for (SubStore* sub : {&Sub(Input), &Sub(Delivery)}) {
        EXPECT_FALSE(sub->GetInputIsUsing());
        EXPECT_FALSE(sub->GetOutputIsUsing());
        EXPECT_FALSE(sub->GetBlockInput());
        EXPECT_FALSE(sub->GetBlockOutput());
    }
    Frames(2, Frame);

    // Four juices fill one crate, so a bench with places for two also runs on half a load. The
    // delivery store was empty, so a count of one means a new crate.
    FillInput(4);
    RunUntil([&] { return Count(Delivery) == 1; });
    EXPECT_EQ(Crates(Sub(Delivery).CurrentProducts()).size(), 1u);
}
