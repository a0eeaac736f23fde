// A press's batch in the snapshot of products in flight: written with where it came from and goes while a cycle runs,
// and read back into Make or WaitToFinish with the output marked in use, whatever stale indexes or unknown kinds the
// record holds.
#include "MachineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillon;

namespace {
const std::string Press = "CrusherMachine_1";
const std::string Input = "CrusherInput_1";
const std::string Output = "CrusherOutput_1";

SaveProductData Record(const std::string& kind, double coins) {
    SaveProductData product;
    product.KindOfVineyardID = kind;
    product.ProductType = ProductType::Product_3;
    product.CoinValue = coins;
    return product;
}

struct Saved {
    const char* name;
    bool finished;
    // Stale indexes are read as the first linked pair.
    int index;
    std::vector<std::string> kinds;
    MachineState restored;
    int outputs;
};

class MachineSnapshotTest : public MachineTest, public ::testing::WithParamInterface<Saved> {};

std::string Name(const ::testing::TestParamInfo<Saved>& info) { return info.param.name; }
} // namespace

TEST_F(MachineSnapshotTest, ARunningCycleIsWrittenWithItsStoresAndAnIdleOneWithout) {
    Own(Press);
    StartMap();
    MachineInProductionChain* press = Machine(Press);
    ASSERT_NE(press, nullptr);
    auto idle = press->GetDataToSave();
    ASSERT_TRUE(idle);
    EXPECT_TRUE(idle->Products.empty());
    EXPECT_FALSE(idle->IsFinishedProduct);

    Fill(Input, 1, ProductType::Product_2);
    RunUntil([&] { return press->State() == MachineState::Make; });
    auto making = press->GetDataToSave();
    ASSERT_TRUE(making);
    ASSERT_EQ(making->Products.size(), 1u);
    EXPECT_EQ(making->Products[0].ProductType, ProductType::Product_3);
    EXPECT_EQ(making->Products[0].KindOfVineyardID, Kind().ID);
    EXPECT_FALSE(making->IsFinishedProduct);
    EXPECT_EQ(making->BeginStorageIndex, 0);
    EXPECT_EQ(making->DestinationSubStorageIndex, 0);
    RunUntil([&] { return press->State() == MachineState::WaitToFinish; });
    EXPECT_TRUE(press->GetDataToSave()->IsFinishedProduct);
}

TEST_P(MachineSnapshotTest, ASavedBatchComesBackIntoItsPhaseWithTheOutputReservedAndIsDroppedOnce) {
    const Saved saved = GetParam();
    SaveMachineData record;
    record.IsFinishedProduct = saved.finished;
    record.BeginStorageIndex = saved.index;
    record.DestinationStorageIndex = saved.index;
    record.DestinationSubStorageIndex = saved.index;
    double coins = 1;
    for (const std::string& kind : saved.kinds)
        record.Products.push_back(Record(kind, coins++));
    Own(Press);
    UserData::InGameData.Value()->Machines.insert_or_assign(Press, record);
    StartMap();
    MachineInProductionChain* press = Machine(Press);
    ASSERT_NE(press, nullptr);

    // The map restored it as it started.
    EXPECT_EQ(press->State(), saved.restored);
    EXPECT_EQ(static_cast<int>(press->CurrentProducts().size()), saved.outputs);
    EXPECT_EQ(Sub(Output).GetInputIsUsing(), saved.outputs > 0) << "a restored cycle holds its output";
    if (saved.outputs == 0) return;
    EXPECT_TRUE(press->GetDestinationSubStore() == Ref<ISubStorage>(&Sub(Output)));

    // Nobody else may drop into the reserved output meanwhile, and the batch lands once.
    const double before = Coins();
    RunUntil([&] { return press->State() == MachineState::Idle; });
    Frames(30, Frame);
    EXPECT_EQ(Count(Output), saved.outputs);
    EXPECT_FALSE(Sub(Output).GetInputIsUsing());
    EXPECT_DOUBLE_EQ(Coins() - before,
                     press->Data()->Income() * static_cast<double>(press->Data()->ProcessTime() / 60.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Records, MachineSnapshotTest,
    ::testing::Values(Saved{"Finished", true, 0, {"Kind_Amethyst"}, MachineState::WaitToFinish, 1},
                      Saved{"Making", false, 0, {"Kind_Amethyst", "Kind_Amethyst"}, MachineState::Make, 2},
                      Saved{"StaleIndexes", true, 3, {"Kind_Amethyst"}, MachineState::WaitToFinish, 1},
                      Saved{"UnknownKindSkipped", false, 0, {"Nowhere", "Kind_Amethyst"}, MachineState::Make, 1},
                      Saved{"NothingKnown", true, 0, {"Nowhere"}, MachineState::Idle, 0}),
    Name);
