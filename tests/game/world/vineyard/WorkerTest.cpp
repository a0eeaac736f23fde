// The vineyard workers' choices on small plots: the planter's blocks and phases, the order in which it visits the
// plots, and the harvester's wait for room.
#include "VineyardTestSupport.h"

#include "game/world/stores/ConfiguredStore.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillon;
using State = Vinedresser::NPCVinedresserState;
using Phase = Vinedresser::GrowProgress;

namespace {
// Runs workers on small hand-made plots, with Tick moving the workers first, then the vines, then
// the scene, so each choice can be read from cells, reservations and saved flags. A worker must be
// given its begin stores, and a harvester its destination for each of them, before the first Tick.
// The planter's tests follow which cells fill and which blocks are marked as started. The
// harvester's tests control the room in a one-heap yard, and one test drives the planter's phase
// controller alone, without any plot.
class WorkerTest : public SmallVineyardTest {
protected:
    // The cells in the order they were planted, over the time given.
    std::vector<int> PlantingOrder(Vinedresser& planter, Vineyard& vineyard, float seconds) {
        std::vector<int> order;
        Tick({&planter}, {&vineyard}, seconds, [&] {
            // Runs after every frame and notes cells that have become full; two filled in one
            // frame would be listed by index. The search keeps a cell from being listed twice.
            for (int i = 0; i < vineyard.CellCount(); ++i)
                if (vineyard.Cell(i)->IsFull() && std::find(order.begin(), order.end(), i) == order.end())
                    order.push_back(i);
            return static_cast<int>(order.size()) == vineyard.CellCount();
        });
        return order;
    }
    // Takes the vine without a picker, through the same GiveProducts call, with no carrier. A cell
    // without a vine is left as it is.
    static void Cut(VineyardSub& cell) {
        if (ProductInProcess* vine = cell.Vine()) cell.GiveProducts({Ref<IProduct>(vine)}, nullptr);
    }
    // A yard of one heap.
    ConfiguredStore* MakeYard(int capacity) {
        Asset("T/Area",
              R"(<Node name="Area"><ConfiguredStore SubStores="A"/><Node name="A"><SubStore/></Node></Node>)");
        Ref<Node> node = Instantiate("T/Area");
        auto* yard = node->GetComponent<ConfiguredStore>();
        ConfigStorageData row;
        row.ID = "Area";
        row.DefaultCapacity = capacity;
        yard->Init({static_cast<Map*>(nullptr), row, true});
        return yard;
    }
    static bool GroupStarted(int vineyard, int group) {
        const auto& flags = UserData::VineyardData.Value()->StartedGrowGroup;
        // A plot whose blocks were never begun has no entry, which counts as not started; at() is
        // reached only once the key is known to exist.
        return flags.contains(vineyard) && flags.at(vineyard)[static_cast<size_t>(group)];
    }
};
} // namespace

TEST_F(WorkerTest, ThePlanterFillsOneWholeBlockAfterAnotherAndComesBackOnlyToAnEmptyBlock) {
    Vineyard& vineyard = MakeVineyard(42, "V0");
    auto& planter = MakeWorker<Vinedresser>("T/Planter");
    planter.AddBeginStore(Ref<IStorage>(vineyard));

    // Four blocks, each three cells wide: the left and right halves of the first three rows (9
    // cells each), then of the last four rows (12 each), 9 + 9 + 12 + 12 = 42. Inside a block the
    // order is row by row.
    const std::vector<int> blocks = {0,  1,  2,  6,  7,  8,  12, 13, 14, 3,  4,  5,  9,  10,
                                     11, 15, 16, 17, 18, 19, 20, 24, 25, 26, 30, 31, 32, 36,
                                     37, 38, 21, 22, 23, 27, 28, 29, 33, 34, 35, 39, 40, 41};
    EXPECT_EQ(PlantingOrder(planter, vineyard, 400), blocks);
    // A cell counts as full as soon as its vine is put in, before the planting is over, so the
    // last cell needs this extra time to finish and close its block.
    Tick({&planter}, {&vineyard}, 3);
    for (int group = 0; group < 4; ++group)
        EXPECT_FALSE(GroupStarted(0, group)) << "a full block is closed: " << group;
    // No clip ever set the seedlings in the soil; each planting did it at its end.
    auto* first = dynamic_cast<OriginProductInProcess*>(vineyard.Cell(0)->Vine());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->BeginProgress());
    EXPECT_EQ(first->_movingObject->ActiveSelf(), first->CurrentProgress() == 1 && !first->IsFinished())
        << "shown in the mound until the vine grows over it";
    EXPECT_EQ(first->_movingObject->Parent()->Name(), "Box");

    // One cut cell of a full block is not enough to bring the planter back.
    Cut(*vineyard.Cell(0));
    // Eight vines still stand in the first block, so ten seconds pass without a new planting.
    Tick({&planter}, {&vineyard}, 10);
    EXPECT_FALSE(vineyard.Cell(0)->IsFull());
    EXPECT_EQ(planter.State(), State::Idle);
    // The other eight cells of the first block; with them cut, it is wholly empty and may be begun
    // again.
    for (int cell : {1, 2, 6, 7, 8, 12, 13, 14})
        Cut(*vineyard.Cell(cell));
    Tick({&planter}, {&vineyard}, 10, [&] { return vineyard.Cell(0)->IsFull(); });
    ASSERT_TRUE(vineyard.Cell(0)->IsFull());
    ProductInProcess* regrowth = vineyard.Cell(0)->Vine();
    EXPECT_EQ(dynamic_cast<OriginProductInProcess*>(regrowth), nullptr) << "the root regrows";
    EXPECT_FALSE(vineyard.Cell(0)->HasRoot());
    // Only cell 0 is replanted so far, so the block stays marked as started.
    EXPECT_TRUE(GroupStarted(0, 0));
}

// A block is begun only when every one of its cells exists.
TEST_F(WorkerTest, APlotPlantsOnlyTheBlocksItHasWhole) {
    // Cells count from 0. With 14 cells the first block lacks cell 14, so nothing is planted. With
    // 18 both upper blocks are whole. With 39 the lower left one, ending at cell 38, is whole too,
    // 9 + 9 + 12 = 30, but the lower right one needs cell 41.
    for (auto [cells, planted] : {std::pair{14, 0}, {18, 18}, {39, 30}}) {
        SCOPED_TRACE(cells);
        Vineyard& vineyard = MakeVineyard(cells, "V" + std::to_string(cells));
        auto& planter = MakeWorker<Vinedresser>("T/Planter");
        planter.AddBeginStore(Ref<IStorage>(vineyard));
        // Where nothing should be planted, the count matches from the start; the second condition
        // makes that case run the full 200 s instead of stopping after one frame.
        Tick({&planter}, {&vineyard}, 200, [&] { return Planted(vineyard) == planted && planted > 0; });
        Tick({&planter}, {&vineyard}, 10);
        EXPECT_EQ(Planted(vineyard), planted);
        EXPECT_EQ(planter.GetBeginSubStore(), nullptr);
    }
}

TEST_F(WorkerTest, AfterChoosingAPlotThePlanterTriesItsNeighboursNearestFirst) {
    std::vector<Vineyard*> plots;
    // Only P2 starts empty; the others are full of ripe vines and offer no place to plant. The
    // plots stand 20 apart along x.
    for (int i = 0; i < 5; ++i)
        plots.push_back(&MakeVineyard(18, "P" + std::to_string(i), i != 2, 20.0f * i));
    auto& planter = MakeWorker<Vinedresser>("T/Planter");
    for (Vineyard* plot : plots)
        planter.AddBeginStore(Ref<IStorage>(plot));
    // Adding a plot a second time must not lengthen the list.
    planter.AddBeginStore(Ref<IStorage>(plots[0]));
    ASSERT_EQ(planter.BeginStores().size(), 5u);

    // More than a question: a true answer also reserves the cell, marks its block as started and
    // reorders the plots.
    ASSERT_TRUE(planter.CanGetProduct());
    EXPECT_EQ(planter.GetBeginSubStore(), Ref<ISubStorage>(plots[2]->Cell(0)));
    EXPECT_TRUE(plots[2]->Cell(0)->GetInputIsUsing() && plots[2]->Cell(0)->GetBlockOutput());
    std::vector<std::string> order;
    for (const auto& store : planter.BeginStores())
        order.push_back(dynamic_cast<Vineyard*>(store.Get())->ID());
    // Seen from P2 at x = 40, P1 and P3 are 20 away and P0 and P4 are 40 away; at equal distance
    // the plot added earlier comes first.
    EXPECT_EQ(order, (std::vector<std::string>{"P2", "P1", "P3", "P0", "P4"}));
    EXPECT_TRUE(GroupStarted(2, 0));
    EXPECT_FALSE(planter.CanGetProduct()) << "one reservation at a time";
}

// Phases run over the grow time by their shares and advance only once a phase is strictly over.
TEST_F(WorkerTest, ThePhasesShareTheGrowTimeAndEndWithTheFinish) {
    std::vector<Phase> phases;
    int finished = 0;
    Vinedresser::PlanterVisualController controller(
        20, nullptr, nullptr, [&] { ++finished; }, [&](Phase phase) { phases.push_back(phase); });

    // A regrowth splits the 20 s evenly, 6.67 s a phase.
    controller.SetState(State::Glow, Vinedresser::Layer::ReGrow);
    for (float length : controller.ProgressTimes())
        EXPECT_NEAR(length, 20.0f / 3, 1e-4);
    // Back to Idle before the next start, and the phases reported by the regrowth are dropped, so
    // the list below holds the new planting alone.
    controller.SetState(State::Idle, Vinedresser::Layer::GrowNew);
    phases.clear();

    controller.SetState(State::Glow, Vinedresser::Layer::GrowNew);
    EXPECT_EQ(controller.ProgressTimes(), (std::array<float, 3>{9.5f, 9.5f, 1.0f}));
    // 19 x 0.5 = 9.5, which floats hold exactly, so this lands right on the limit and tests the
    // strict comparison.
    for (int step = 0; step < 19; ++step)
        controller.Update(0.5f);
    EXPECT_EQ(phases, std::vector<Phase>{Phase::Dig}) << "9.5 s is not yet over 9.5 s";
    controller.Update(0.5f);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Dig, Phase::Nail}));
    // Brings the total to 22 s. Each of the three phases may overrun by up to one step, 20 + 3 x
    // 0.5 = 21.5 s at most, so the finish falls inside.
    for (int step = 0; step < 24; ++step)
        controller.Update(0.5f);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Dig, Phase::Nail, Phase::Grow, Phase::Max}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(controller.State(), State::Idle);
}

TEST_F(WorkerTest, TheHarvesterWaitsWithItsGrapesWhileTheAreaIsFull) {
    ConfiguredStore* area = MakeYard(2);
    SubStore& heap = *area->SubStores.at(0);

    Vineyard& vineyard = MakeVineyard(6, "V0", true);
    auto& picker = MakeWorker<Vintager>("T/Picker");
    picker.AddBeginStore(Ref<IStorage>(vineyard));
    picker.AddDestinationStore(Ref<IStorage>(vineyard), Ref<IStorage>(area));
    // The same pair again changes nothing. Destinations are kept by begin store, so asking with
    // the area itself gives an empty list.
    picker.AddDestinationStore(Ref<IStorage>(vineyard), Ref<IStorage>(area));
    EXPECT_EQ(picker.GetDestinationStores(Ref<IStorage>(vineyard)).size(), 1u);
    EXPECT_TRUE(picker.GetDestinationStores(Ref<IStorage>(area)).empty());

    Tick({&picker}, {&vineyard}, 20, [&] { return heap.TotalProducts() == 1; });
    ASSERT_EQ(heap.TotalProducts(), 1);
    EXPECT_TRUE(vineyard.Cell(0)->HasRoot() && vineyard.Cell(0)->IsEmpty());
    EXPECT_EQ(heap.CurrentProducts().front()->GetProductType(), ProductType::Product_1);
    // The value comes from the LogValue column of Tree_Green.
    EXPECT_EQ(heap.CurrentProducts().front()->LogValue(), 1.5f);

    // The area fills while the picker walks to the next vine: it cuts, holds the grapes and blocks the cell.
    Tick({&picker}, {&vineyard}, 5, [&] { return picker.State() == Vintager::NPCVintagerState::Take; });
    ASSERT_EQ(picker.GetBeginSubStore(), Ref<ISubStorage>(vineyard.Cell(1)));
    auto addBasket = [&] {
        ProductList basket{Ref<IProduct>(Product::Create(nullptr, Kind(), ProductType::Product_1, {}).Get())};
        heap.ReceiveProducts(basket, nullptr, 1);
    };
    // One heap of capacity 2 already holds one product, so this basket fills it after the picker
    // has reserved cell 1 and begun to cut.
    addBasket();
    Tick({&picker}, {&vineyard}, 5, [&] { return picker.State() == Vintager::NPCVintagerState::Wait; });
    EXPECT_EQ(picker.State(), Vintager::NPCVintagerState::Wait);
    EXPECT_EQ(picker.CurrentProducts().size(), 1u);
    EXPECT_TRUE(vineyard.Cell(1)->GetBlockOutput());
    Tick({&picker}, {&vineyard}, 3);
    EXPECT_EQ(picker.State(), Vintager::NPCVintagerState::Wait);

    heap.ForceClearProducts();
    // Two frames of 0.1 s are enough for the waiting picker to put its grapes down and release the
    // cell.
    Tick({&picker}, {&vineyard}, 0.2f);
    EXPECT_EQ(heap.TotalProducts(), 1);
    EXPECT_TRUE(picker.CurrentProducts().empty());
    EXPECT_FALSE(vineyard.Cell(1)->GetBlockOutput());
    EXPECT_FALSE(vineyard.Cell(1)->GetOutputIsUsing());

    // Once the next cut fills the area, no vine is reserved at all.
    Tick({&picker}, {&vineyard}, 10, [&] { return heap.IsFull(); });
    ASSERT_TRUE(heap.IsFull());
    Tick({&picker}, {&vineyard}, 0.5f);
    EXPECT_EQ(picker.GetBeginSubStore(), nullptr);
    EXPECT_EQ(picker.State(), Vintager::NPCVintagerState::Idle);
    // Cells 0, 1 and 2 were cut, and the ripe vine in cell 3 stays untouched while the heap is
    // full.
    EXPECT_TRUE(vineyard.Cell(3)->Vine()->IsFinished());
}

// The tutorial's hiring window closes at the cut of cell 2, and the first visit to cell 18 calls the planter's step.
TEST_F(WorkerTest, TheFirstPlotsCellsTwoAndEighteenMoveTheTutorialOn) {
    UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime = 30;
    Vineyard& vineyard = MakeVineyard(24, "V0", true);
    // Room for 40 against 24 vines, so a full yard never stops the picker on its way to cell 18.
    ConfiguredStore& yard = *MakeYard(40);
    auto& picker = MakeWorker<Vintager>("T/Picker");
    picker.AddBeginStore(Ref<IStorage>(vineyard));
    picker.AddDestinationStore(Ref<IStorage>(vineyard), Ref<IStorage>(&yard));

    Tick({&picker}, {&vineyard}, 30, [&] { return vineyard.Cell(1)->IsEmpty(); });
    // Cutting cells 0 and 1 leaves the time as it was set; only the cut of cell 2 brings it to 0.
    EXPECT_EQ(UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime, 30);
    Tick({&picker}, {&vineyard}, 30, [&] { return vineyard.Cell(2)->IsEmpty(); });
    EXPECT_EQ(UserData::TutorialData.Value()->HireWorkerAttributeRemainingTime, 0);

    auto& tutorial = TutorialManager::Instance();
    Tick({&picker}, {&vineyard}, 120, [&] { return picker.GetBeginSubStore() == Ref<ISubStorage>(vineyard.Cell(18)); });
    // Reserving cell 18 is not enough; the step is triggered once the picker has arrived and is in
    // Take.
    EXPECT_FALSE(tutorial.IsTriggeredTutorial(TutorialStep::HirePlanter1));
    Tick({&picker}, {&vineyard}, 10, [&] { return picker.State() == Vintager::NPCVintagerState::Take; });
    EXPECT_TRUE(tutorial.IsTriggeredTutorial(TutorialStep::HirePlanter1));
}
