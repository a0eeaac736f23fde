/*
 * Drives the bench from its state changes: Init subscribes OnStateChanged, which sets the
 * packagers to work or idle and finishes the batch on WaitToFinish. Received products are parented
 * to the bench and then laid out together. ForceCancelOrder unwinds all of this, from the batch in
 * hand to the stores on either side.
 */
#include "game/world/machines/PackingMachine.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/products/Package.h"
#include "game/world/stores/IStorage.h"
#include "game/world/stores/SubStore.h"

REGISTER_COMPONENT(PackingMachine)

namespace {
// Per batch, two crates of four.
constexpr int kBatchSize = 8;

// Only a SubStore has its products cleared; any other kind of sub-storage just has its four flags
// lowered.
void Clear(const Ref<ISubStorage>& sub) {
    if (!sub) return;
    if (auto* plain = dynamic_cast<SubStore*>(sub.Get())) plain->ForceClearProducts();
    sub->SetInputIsUsing(false);
    sub->SetOutputIsUsing(false);
    sub->SetBlockInput(false);
    sub->SetBlockOutput(false);
}
} // namespace

void PackingMachine::Init(const InitData& data) {
    MachineInProductionChain::Init(data);
    _maxProductCanGet = kBatchSize;
    UpdateDuration();
    StateUpdateCommand.Subscribe(*this, [this](const MachineState& state) { OnStateChanged(state); });
}

// One cycle adds up to 0.4 + 0.85 + 0.85 + 0 = 2.1 seconds.
void PackingMachine::UpdateDuration() {
    _durationTake = 0.4f;
    _durationToDo = 0.85f;
    _durationWaitToFinish = 0.85f;
    _durationFinish = 0;
}

void PackingMachine::UpdatePositionAfterReceive(const ProductList& products) {
    for (const Ref<IProduct>& product : products)
        product->GetNode().SetParent(&GetNode(), true);
    // Sorting comes after the parenting because a lone crate is placed in the bench's local space.
    SortProducts();
}

void PackingMachine::SortProducts() {
    ProductList batch;
    // Dead handles are left out, so they take no cell in the grid.
    for (const Ref<IProduct>& product : _currentProducts)
        if (product) batch.push_back(product);
    // A lone crate goes to the bench's origin instead of through the grid; an empty batch moves
    // nothing.
    if (batch.size() == 1)
        batch.front()->GetNode().SetLocalPosition(glm::vec3(0));
    else if (batch.size() > 1)
        GameUtilities::SortProducts(batch, I, J, CellSize, SortType);
}

void PackingMachine::AddPackager(NPCPackager* packager) {
    if (packager) packagers.emplace_back(packager);
}

// The packagers work while the crates come in; the lids go on as the bench waits to hand them on.
void PackingMachine::OnStateChanged(MachineState state) {
    auto all = [this](void (NPCPackager::*action)()) {
        // The loop walks a copy, so an action that changes the packager list cannot invalidate it.
        for (const Ref<NPCPackager>& packager : std::vector(packagers))
            if (packager) (packager.Get()->*action)();
    };
    switch (state) {
    case MachineState::Idle:
        all(&NPCPackager::Idle);
        return;
    case MachineState::Take:
        all(&NPCPackager::Work);
        return;
    case MachineState::WaitToFinish:
        for (const Ref<IProduct>& product : _currentProducts) {
            if (!product) continue;
            product->FinalStep();
            if (auto* crate = dynamic_cast<Package*>(product.Get())) crate->ClearProducts();
        }
        all(&NPCPackager::Idle);
        return;
    default:
        return;
    }
}

void PackingMachine::ForceCancelOrder() {
    SetState(MachineState::Idle);
    // The batch is moved out before anything is removed, so code that Remove sets off finds the
    // bench already empty and cannot alter the list being walked.
    auto batch = std::move(_currentProducts);
    _currentProducts.clear();
    for (const Ref<IProduct>& product : batch)
        if (product) product->Remove();
    _machineController.DropProduct();
    ResetCycle();
    for (const Ref<IStorage>& begin : _beginStores) {
        if (!begin) continue;
        for (const Ref<ISubStorage>& sub : begin->GetSubStores()) {
            Clear(sub);
            // A destination shared by several begin stores is cleared once for each of them, which
            // only repeats the same resets.
            for (const Ref<IStorage>& destination : GetDestinationStores(begin))
                if (destination)
                    for (const Ref<ISubStorage>& output : destination->GetSubStores())
                        Clear(output);
        }
    }
}
