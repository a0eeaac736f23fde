#include "game/world/stores/GrapeCollectArea.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/progression/TutorialManager.h"

REGISTER_COMPONENT(GrapeCollectAreaSub)
REGISTER_COMPONENT(GrapeCollectArea)

namespace {
// Baskets in one stack that make it worth buying the first wagon.
constexpr int kBasketsForWagonStep = 3;
} // namespace

void GrapeCollectAreaSub::ReceiveProductsDone(IProductionChain*) {
    auto& tutorial = TutorialManager::Instance();
    if (tutorial.IsTriggeredTutorial(TutorialStep::PurchaseVehicle1)) return;
    if (TotalProducts() != kBasketsForWagonStep) return;
    tutorial.AddTutorial(TutorialStep::PurchaseVehicle1);
}
