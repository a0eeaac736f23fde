// The vineyards on a map with the game's own tables and templates: a vine planted, grown and cut into the grape
// yard; a plot restored from a snapshot half grown, bad records and all; and a plot bought and given a new kind.
#include "VineyardTestSupport.h"

#include "engine/host/Application.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/CoinManager.h"
#include "game/world/map/MapWorldPort.h"
#include "game/world/stores/StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
using Phase = Vinedresser::GrowProgress;

Node* Tool(const Vinedresser& planter, const char* name) { return planter.GetNode().FindDeep(name); }

struct ScreenProbe : ScreenPort {
    void ShowVineYardInfo(Screen_VineYardInfoTab tab) override { opened.push_back(tab); }
    std::vector<Screen_VineYardInfoTab> opened;
};
} // namespace

TEST_F(RealVineyardTest, AVineIsPlantedGrownAndCutIntoTheGrapeYard) {
    Economy();
    VineyardService::Instance().Collect("Vineyard_1");
    Hire("Vinedresser");
    Hire("Vintager");
    SaveCells("Vineyard_1", std::vector<SaveOriginalProductData>(42, EmptyCell()));
    Map& map = StartMap();
    Vineyard& vineyard = VineyardOf(map, "Vineyard_1");
    auto* planter = Worker<Vinedresser>(map);
    auto* picker = Worker<Vintager>(map);
    ASSERT_TRUE(planter && picker);
    StoreBase* yard = map.FindStore("GrapeCollectArea", true);
    ASSERT_NE(yard, nullptr);
    VineyardSub& cell = *vineyard.Cell(0);

    // Digging shows the spade; the vine goes into the cell as the nailing starts.
    ASSERT_TRUE(RunUntil([&] { return planter->Controller()->Progress() == Phase::Nail; }, 60));
    EXPECT_EQ(planter->GetDestinationSubStore(), Ref<ISubStorage>(&cell));
    EXPECT_TRUE(Tool(*planter, "Hammer")->ActiveSelf());
    EXPECT_FALSE(Tool(*planter, "Spade")->ActiveSelf());
    auto* vine = dynamic_cast<OriginProductInProcess*>(cell.Vine());
    ASSERT_NE(vine, nullptr);
    EXPECT_TRUE(cell.GetBlockOutput()) << "nobody cuts a vine being planted";

    // The clip lifts the seedling into the hand and sets it back in the soil; the planting then ends.
    Node* hand = planter->GetNode().FindDeep("ArmL")->Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(RunUntil([&] { return vine->_movingObject->Parent() == hand; }, 3));
    ASSERT_TRUE(RunUntil([&] { return planter->GetDestinationSubStore() != Ref<ISubStorage>(&cell); }, 30));
    EXPECT_TRUE(vine->BeginProgress());
    EXPECT_NE(vine->_movingObject->Parent(), hand);
    EXPECT_FALSE(cell.GetBlockOutput() || cell.GetInputIsUsing());
    EXPECT_GT(CoinManager::Instance().TotalCoin(), 0) << "the planting is paid";

    // Ripe after the tree's grow time, then cut: the grapes land in the yard and the root stays.
    EXPECT_GT(vine->MaxTimeToComplete(), 40);
    ASSERT_TRUE(RunUntil([&] { return Held(*yard) > 0; }, 120));
    EXPECT_TRUE(cell.HasRoot());
    EXPECT_TRUE(cell.IsEmpty());
    const ProductList grapes = yard->GetSubStores().front()->GetProducts(1);
    ASSERT_EQ(grapes.size(), 1u);
    EXPECT_EQ(grapes.front()->GetProductType(), ProductType::Product_1);
    EXPECT_EQ(grapes.front()->GetKindOfVineyardData().ID, "Kind_Sunberry");
    EXPECT_EQ(picker->State(), Vintager::NPCVintagerState::Idle);
}

// A closed game left a plot half grown, with records of every kind of trouble in it.
TEST_F(RealVineyardTest, ASavedPlotComesBackMidGrowthAndBadRecordsRestoreNothing) {
    Economy();
    VineyardService::Instance().Collect("Vineyard_1");
    auto growing = [](float time, int progress) {
        SaveOriginalProductData cell;
        cell.KindOfVineyardID = "Kind_Sunberry";
        cell.CurrentTime = time;
        cell.CurrentProgress = progress;
        cell.LogValue = 1;
        return cell;
    };
    SaveOriginalProductData gone = growing(10, 1);
    gone.KindOfVineyardID = "Kind_Gone";
    SaveOriginalProductData ripe = growing(45, 4);
    ripe.IsFinish = true;
    // Half grown; a root; a kind no table has; a step past the last; a seedling never set in the soil; ripe. The
    // record stops there, so the other cells restore nothing.
    SaveCells("Vineyard_1", {growing(30, 2), EmptyCell(true), gone, growing(1, 99), growing(0, 0), ripe});
    Map& map = StartMap();
    Vineyard& vineyard = VineyardOf(map, "Vineyard_1");

    auto* half = dynamic_cast<OriginProductInProcess*>(vineyard.Cell(0)->Vine());
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->CurrentProgress(), 2);
    EXPECT_FALSE(half->IsFinished());
    EXPECT_TRUE(vineyard.Cell(1)->HasRoot() && vineyard.Cell(1)->IsEmpty());
    EXPECT_TRUE(vineyard.Cell(2)->IsEmpty());
    EXPECT_FALSE(vineyard.Cell(2)->HasRoot());
    EXPECT_EQ(vineyard.Cell(3)->Vine()->CurrentProgress(), static_cast<int>(half->ProcessModels.size()) - 1);
    auto* seedling = dynamic_cast<OriginProductInProcess*>(vineyard.Cell(4)->Vine());
    ASSERT_NE(seedling, nullptr);
    EXPECT_TRUE(seedling->BeginProgress()) << "it grows without its planter";
    EXPECT_TRUE(seedling->_movingObject->ActiveInHierarchy());
    EXPECT_TRUE(vineyard.Cell(5)->Vine()->IsFinished());
    for (int i = 6; i < vineyard.CellCount(); ++i)
        ASSERT_TRUE(vineyard.Cell(i)->IsEmpty()) << i;
    // The plot list counts the cells that hold a vine, of all cells, and the vines that have begun to grow.
    MapWorldPort port;
    EXPECT_EQ(port.MatureTreeInfo("Vineyard_1"), std::make_pair(4, 42));
    EXPECT_EQ(port.SaplingTreeInfo("Vineyard_1"), 2);
    EXPECT_EQ(port.MatureTreeInfo("NoSuchPlot"), std::make_pair(0, 0)) << "not on the map";

    EXPECT_TRUE(RunUntil([&] { return half->IsFinished(); }, 16));
    EXPECT_FALSE(seedling->IsFinished());
    Application::FocusChanged.Notify(false);

    Restart();
    Economy();
    Map& next = StartMap();
    Vineyard& again = VineyardOf(next, "Vineyard_1");
    EXPECT_EQ(UserData::InGameData.Value()->Vineyards.at("Vineyard_1").size(), 42u);
    EXPECT_TRUE(again.Cell(0)->Vine()->IsFinished());
    EXPECT_TRUE(again.Cell(1)->HasRoot());
    EXPECT_TRUE(again.Cell(4)->Vine()->HasStart());
    EXPECT_TRUE(again.Cell(6)->IsEmpty());
}

TEST_F(RealVineyardTest, ABoughtPlotGrowsItsOwnKindAndAChangeOfKindReadsTheNewTree) {
    Economy();
    VineyardService::Instance().Collect("Vineyard_1");
    Map& map = StartMap();
    Vineyard& plot = VineyardOf(map, "Vineyard_3");

    // Not bought: the lock shows, the cells are hidden, each with a ripe vine of the first kind waiting.
    EXPECT_FALSE(plot.IsOwned());
    EXPECT_FALSE(plot.Model->ActiveSelf());
    EXPECT_TRUE(plot.Locks.at(0)->ActiveSelf());
    ASSERT_EQ(plot.CellCount(), 42);
    EXPECT_FALSE(plot.Cell(0)->GetNode().ActiveSelf());
    EXPECT_EQ(plot.Cell(0)->Vine()->GetKindOfVineyardData().ID, "Kind_Sunberry");
    EXPECT_TRUE(plot.Cell(0)->Vine()->IsFinished());

    VineyardService::Instance().Collect("Vineyard_3");
    EXPECT_TRUE(plot.IsOwned());
    EXPECT_TRUE(plot.Model->ActiveSelf());
    EXPECT_FALSE(plot.Locks.at(0)->ActiveSelf());
    EXPECT_TRUE(plot.Cell(41)->GetNode().ActiveSelf());
    EXPECT_EQ(plot.KindOfVineyardData().ID, "Kind_Amethyst") << "its own default kind, at once";
    EXPECT_EQ(plot.Cell(7)->TreeData().ID_TREE, "Tree_Amethyst");
    EXPECT_EQ(plot.Cell(7)->Vine()->GetKindOfVineyardData().ID, "Kind_Amethyst");
    EXPECT_TRUE(plot.Cell(7)->Vine()->IsFinished());
    Frames(2, 0.1f);

    VineyardService::Instance().ChangeKindOfVineyard("Vineyard_3", "Kind_Ruby");
    VineyardSub& cell = *plot.Cell(7);
    EXPECT_EQ(cell.KindOfVineyardData().ID, "Kind_Ruby");
    EXPECT_EQ(cell.TreeData().ID_TREE, "Tree_Ruby");
    EXPECT_EQ(cell.TreeData().GrowTime, 55);
    EXPECT_EQ(cell.Vine()->GetKindOfVineyardData().ID, "Kind_Amethyst") << "a vine keeps its kind";

    // The old kind's vine is cut into its own grapes and leaves bare soil for a new Ruby tree.
    TestCarrier carrier;
    carrier.changes = true;
    cell.GiveProducts({Ref<IProduct>(cell.Vine())}, &carrier);
    ASSERT_EQ(carrier.cargo.size(), 1u);
    EXPECT_EQ(carrier.cargo.front()->GetKindOfVineyardData().ID, "Kind_Amethyst");
    EXPECT_FALSE(cell.HasRoot());
    Ref<ProductInProcess> next = cell.SpawnProductInput(false);
    ASSERT_TRUE(next);
    EXPECT_NE(dynamic_cast<OriginProductInProcess*>(next.Get()), nullptr);
    EXPECT_EQ(next->GetKindOfVineyardData().ID, "Kind_Ruby");
    EXPECT_EQ(next->MaxTimeToComplete(), 55);
}

// While the hiring step holds the world still, only the first plot answers a tap, and answering ends the step.
TEST_F(RealVineyardTest, ATapOpensTheVineyardScreenAndTheHiringStepListensToTheFirstPlotOnly) {
    EnsureSave();
    PlayOn("Map_1", 0);
    auto screens = std::make_shared<ScreenProbe>();
    ScreenPort::Install(screens);
    Map& map = StartMap();
    auto tap = [&](const std::string& id) {
        Map::Events().HandleEvent(MapInputEvent(VineyardOf(map, id).ClickTarget()));
    };
    tap("Vineyard_4");
    EXPECT_EQ(screens->opened, std::vector<Screen_VineYardInfoTab>{Screen_VineYardInfoTab::NPC});

    auto& tutorial = TutorialManager::Instance();
    UserData::TutorialData.Value()->WaitingSteps = {TutorialStep::HireWorker1};
    // The first check only resumes a step a closed game left.
    tutorial.CheckStartWaitingTutorial();
    tutorial.CheckStartWaitingTutorial();
    ASSERT_EQ(tutorial.CurrentStep(), TutorialStep::HireWorker1);
    ASSERT_TRUE(tutorial.IsBlockInteract());
    tap("Vineyard_2");
    EXPECT_EQ(screens->opened.size(), 1u);
    EXPECT_EQ(tutorial.CurrentStep(), TutorialStep::HireWorker1);
    tap("Vineyard_1");
    EXPECT_EQ(screens->opened.size(), 2u);
    EXPECT_NE(tutorial.CurrentStep(), TutorialStep::HireWorker1);
}
