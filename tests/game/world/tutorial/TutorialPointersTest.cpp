// The guide's arrows in the valley, on the game's own templates: over the first rinse belt and the first plot during
// the steps that ask for a tap on them, and over no other belt or plot made from the same template.
#include "game/world/machines/MachineTestSupport.h"
#include "game/world/vineyard/VineyardTestSupport.h"

#include "game/model/TutorialData.h"

using Quillon::UserData;
using Step = TutorialStep;

namespace {

// A tutorial under way at the step, with nothing done yet.
void StartTutorialAt(Step step) {
    auto data = UserData::TutorialData.Value();
    data->Completed.clear();
    data->CurrentStep = step;
    UserData::TutorialData.Raise();
}

void SetStep(Step step) {
    UserData::TutorialData.Value()->CurrentStep = step;
    UserData::TutorialData.Raise();
}

bool PointerShown(const Node& object) {
    const Node* pointer = object.Find("TutorialPointer");
    EXPECT_NE(pointer, nullptr) << object.Name();
    return pointer && pointer->ActiveSelf();
}

class BeltPointerTest : public MachineTest {};
class PlotPointerTest : public RealVineyardTest {};

} // namespace

TEST_F(BeltPointerTest, PointsAtTheFirstBeltOnlyWhileTheStepAsksForATapOnIt) {
    Own("SortAndCleanMachine_1");
    Own("SortAndCleanMachine_2");
    StartTutorialAt(Step::UpgradeMachine2);
    StartMap();
    Frames(2, Frame);
    MachineInProductionChain* first = Machine("SortAndCleanMachine_1");
    MachineInProductionChain* second = Machine("SortAndCleanMachine_2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(PointerShown(first->GetNode()));
    EXPECT_FALSE(PointerShown(second->GetNode()));

    SetStep(Step::UpgradeMachine3);
    EXPECT_FALSE(PointerShown(first->GetNode()));
    SetStep(Step::UpgradeMachine2);
    EXPECT_TRUE(PointerShown(first->GetNode()));
}

TEST_F(BeltPointerTest, IsGoneForGoodOnceTheTutorialIsOver) {
    Own("SortAndCleanMachine_1");
    StartMap();
    Frames(2, Frame);
    MachineInProductionChain* first = Machine("SortAndCleanMachine_1");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(PointerShown(first->GetNode()));
    // It stopped listening when it was made: a tutorial started again later does not bring it back.
    StartTutorialAt(Step::UpgradeMachine2);
    Frames(1, Frame);
    EXPECT_FALSE(PointerShown(first->GetNode()));
}

TEST_F(PlotPointerTest, PointsAtTheFirstPlotWhenTheStepsAskForATapOnIt) {
    Economy();
    StartTutorialAt(Step::HireWorker1);
    Map& map = StartMap();
    Frames(2, 1.0f / 60);
    const auto& plots = map.Vineyards();
    ASSERT_GE(plots.size(), 2u);
    Vineyard& first = VineyardOf(map, "Vineyard_1");
    EXPECT_TRUE(PointerShown(first.GetNode()));
    for (const auto& plot : plots)
        if (plot && plot->ID() != "Vineyard_1") {
            EXPECT_FALSE(PointerShown(plot->GetNode())) << plot->ID();
        }

    for (Step step : {Step::HireWorker2, Step::HirePlanter2, Step::None}) {
        SetStep(step);
        EXPECT_FALSE(PointerShown(first.GetNode())) << static_cast<int>(step);
    }
    SetStep(Step::HirePlanter1);
    EXPECT_TRUE(PointerShown(first.GetNode()));
}
