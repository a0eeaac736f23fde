/*
 * Runs the harvester as a cycle of four states. UpdateLogic advances Idle, Take and Wait, while
 * Move ends through the walk's callback. CanGetProduct fills the begin and destination fields, and
 * the later steps read them to know where to cut and drop. SetState changes the worker's state,
 * the animator and the visible tool together, so state changes go through it. Income follows its
 * own path: Init and OnNpcUpdate refresh it whenever the worker's data or a buff changes.
 */
#include "game/world/workers/Vintager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/AnimParam.h"
#include "game/world/products/Product.h"
#include "game/world/vineyard/Vineyard.h"

#include <cmath>

REGISTER_COMPONENT(Vintager)

using namespace Quillon;

namespace {
constexpr float kWalkSpeed = 6;
// The cell whose first cut brings the planter's hiring step.
constexpr int kPlanterStepCell = 18;
// Seconds the grapes take to hop from the vine to the heap.
constexpr float kGrapesFlight = 0.9f;

// States without a case of their own, Wait among them, get the Idle name.
const std::string& NameOf(Vintager::NPCVintagerState state) {
    switch (state) {
    case Vintager::NPCVintagerState::Move:
        return AnimParam::Move;
    case Vintager::NPCVintagerState::Take:
        return AnimParam::Take;
    default:
        return AnimParam::Idle;
    }
}
} // namespace

// The animator driver

Vintager::HarvesterVisualController::HarvesterVisualController(VineyardModel* model, Animator* anim)
    : _model(model), _anim(anim) {
    // Looked up once, here. Without a model, shears or an animator under them, _toolAnim stays
    // null and Update leaves the tool alone.
    if (Node* shears = model ? model->GetTool(VineyardModel::Tool::Shears) : nullptr)
        _toolAnim = Ref<Animator>(shears->GetComponentInChildren<Animator>(true));
}

void Vintager::HarvesterVisualController::SetState(NPCVintagerState state) {
    // Folded before the comparison, so passing between Wait and Idle fires no trigger.
    if (state == NPCVintagerState::Wait) state = NPCVintagerState::Idle;
    if (state == _state) return;
    if (_anim) {
        // A trigger the animator has not consumed yet would otherwise stay set and could pull it
        // back to the state being left.
        _anim->ResetTrigger(NameOf(_state));
        _anim->SetTrigger(NameOf(state));
    }
    _state = state;
}

void Vintager::HarvesterVisualController::Update() {
    if (_state != NPCVintagerState::Take || !_anim || !_toolAnim) return;
    // The tool follows the body's clock instead of running its own: a normalized time of 2.25 puts
    // the shears at 0.25 of their clip. Nothing is copied while the body is still blending.
    if (_anim->IsInState(AnimParam::Take) && !_anim->IsInTransition())
        _toolAnim->Play(AnimParam::Take, std::fmod(_anim->NormalizedTime(), 1.0f));
}

// The harvester

void Vintager::Init(const InitData& data) {
    NPCInProductionChain::Init(data);
    if (_modelHolder) {
        // The model must be found before the controller is built, because the controller's
        // constructor asks it for the shears.
        _model = Ref<VineyardModel>(_modelHolder->GetComponentInChildren<VineyardModel>(true));
        _controller = std::make_unique<HarvesterVisualController>(_model.Get(),
                                                                  _modelHolder->GetComponentInChildren<Animator>(true));
    }
    UserNPCOfVineYear = NPCOfVineyardService::Instance().GetOwnedInfo(_id);
    if (UserNPCOfVineYear) {
        _durationToDo = UserNPCOfVineYear->ProcessTime();
        // Only _income is refreshed later; OnNpcUpdate leaves _baseIncome as it was set here.
        _baseIncome = _income = UserNPCOfVineYear->Income();
    }
    _speed = kWalkSpeed;
    ContributeCoin();
    if (_model) _model->EquipTool(VineyardModel::Tool::None);

    UserData::NPCOfVineyardData.Subscribe(*this, [this](const auto&) { OnNpcUpdate(); });
    // The tutorial's first cuts are timed apart from the trees; its end brings the real times back.
    if (TutorialManager::Instance().IsActiveHavesterTutorialAttribute())
        UserData::TutorialData.Subscribe(*this, [this](const auto&) { OnNpcUpdate(); });
    BuffManager::Instance().UpdateBuffOnTarget.Subscribe(*this, [this](const std::string& target) {
        if (target == _id) OnNpcUpdate();
    });
}

void Vintager::OnNpcUpdate() {
    if (!UserNPCOfVineYear) return;
    _income = UserNPCOfVineYear->Income();
    // Applies to a cut already under way: with 3 seconds counted, a drop from 5 to 2 ends the cut
    // at the next update.
    _durationToDo = UserNPCOfVineYear->ProcessTime();
    ContributeCoin();
}

void Vintager::ContributeCoin() {
    // The figure covers the whole kind, not this worker's share: an income of 40 with three hired
    // reports 120.
    CoinManager::Instance().ContributeCoin(_id, _income * NPCOfVineyardService::Instance().Number(_id));
}

void Vintager::TriggerCollect() {
    if (UserNPCOfVineYear) CoinManager::Instance().AddIncome(GetPosition(), UserNPCOfVineYear->IncomePerCycle());
}

void Vintager::AddBeginStore(const Ref<IStorage>& storage) {
    if (ContainsBeginStorage(storage)) return;
    _beginStores.push_back(storage);
    // Checked separately from _beginStores, because this list is the base order that CanGetProduct
    // hands to ReorderBeginStores.
    if (PositionOf(beginStoresDefault, storage) < 0) beginStoresDefault.push_back(storage);
}

// Choosing the cell

bool Vintager::CanGetProduct() {
    // A cell still held means the last round is not over, so no second one is reserved.
    if (_beginSubStore) return false;
    // A copy: the list is reordered once a cell is chosen.
    const std::vector<Ref<IStorage>> vineyards = _beginStores;
    for (const Ref<IStorage>& vineyard : vineyards) {
        if (!vineyard) continue;
        for (const Ref<IStorage>& destination : GetDestinationStores(vineyard)) {
            if (!destination) continue;
            for (const Ref<ISubStorage>& area : destination->GetSubStores()) {
                // Room is checked before any cell is looked at, so no vine is reserved for an area
                // that is already full.
                if (!area || area->IsFull()) continue;
                for (const Ref<ISubStorage>& cell : vineyard->GetSubStores()) {
                    if (!cell || cell->GetOutputIsUsing() || cell->GetBlockOutput() || cell->IsEmpty()) continue;
                    const ProductList vine = cell->GetProducts(1);
                    // A cell that is not empty may still hold a vine that is growing, so the
                    // product itself is asked.
                    if (vine.empty() || !vine.front() || !vine.front()->IsFinished()) continue;
                    _beginStore = vineyard;
                    _destinationStore = destination;
                    _beginSubStore = cell;
                    _destinationSubStore = area;
                    // Flagged before the walk begins, so another harvester searching in the
                    // meantime passes this cell over.
                    cell->SetOutputIsUsing(true);
                    ReorderBeginStores(beginStoresDefault, PositionOf(beginStoresDefault, vineyard));
                    return true;
                }
            }
        }
    }
    return false;
}

// Null when nothing is reserved, and also when the reserved sub-store is of another class.
VineyardSub* Vintager::ReservedCell() const { return dynamic_cast<VineyardSub*>(_beginSubStore.Get()); }

// Working

void Vintager::SetState(NPCVintagerState state) {
    _state = state;
    if (_controller) _controller->SetState(state);
    if (_model)
        _model->EquipTool(state == NPCVintagerState::Take ? VineyardModel::Tool::Shears : VineyardModel::Tool::None);
}

void Vintager::UpdateLogic(float deltaTime) {
    NPCInProductionChain::UpdateLogic(deltaTime);
    switch (_state) {
    case NPCVintagerState::Idle:
        if (CanGetProduct()) {
            // Set before WalkTo, so that Move cannot overwrite the Take set by OnArrived, even if
            // the callback runs at once.
            SetState(NPCVintagerState::Move);
            Ref<Vintager> self(this);
            WalkTo(*ReservedCell(), 0, [self] {
                if (self) self->OnArrived();
            });
        }
        break;
    case NPCVintagerState::Take:
        Cut(deltaTime);
        break;
    case NPCVintagerState::Wait:
        // Tried again at each update. A drop that places only part of the load leaves the worker
        // in Wait for another try.
        if (CanDropProduct()) DropCarried();
        break;
    default:
        break;
    }
    // Runs after the switch, so the shears follow the state this update ended in.
    if (_controller) _controller->Update();
}

void Vintager::OnArrived() {
    VineyardSub* cell = ReservedCell();
    TutorialManager& tutorial = TutorialManager::Instance();
    // The worker may come back to this cell many times; the check keeps the step from being added
    // again.
    if (cell && cell->GetIndex() == kPlanterStepCell && !tutorial.IsTriggeredTutorial(TutorialStep::HirePlanter1))
        tutorial.AddTutorial(TutorialStep::HirePlanter1);
    SetState(NPCVintagerState::Take);
    _currentTimeToDo = 0;
}

void Vintager::Cut(float deltaTime) {
    _currentTimeToDo += deltaTime;
    // Time beyond the duration is not carried over: with updates of 0.4 seconds, a 1-second cut
    // ends at 1.2 and the next starts from 0.
    if (_currentTimeToDo < _durationToDo) return;
    // Taking and paying come before the drop is tried, so a full area delays the drop but not the
    // pay.
    TakeProducts(GetProducts());
    if (Cutting_SFX) Cutting_SFX->Play();
    TakeProductsDone();
    _currentTimeToDo = 0;
    if (_currentProducts.empty()) {
        // The vine was gone: nothing to carry, and nothing to hold the cell for.
        if (_beginSubStore) _beginSubStore->SetBlockOutput(false);
        SetState(NPCVintagerState::Idle);
        Complete();
    } else if (CanDropProduct()) {
        DropCarried();
    } else {
        // CanGetProduct skips a blocked cell, so nobody else is sent here until DropProductsDone
        // lifts the block.
        if (_beginSubStore) _beginSubStore->SetBlockOutput(true);
        SetState(NPCVintagerState::Wait);
    }
}

void Vintager::DropCarried() {
    // Has to happen while the grapes are still carried, before the drop and the hop that
    // GiveProducts starts.
    for (const Ref<IProduct>& product : _currentProducts)
        if (auto* grapes = dynamic_cast<Product*>(product.Get())) grapes->SavePointBeforeSwap();
    // The list is passed by reference, and DropProductsDone judges by what is left in it: three
    // carried with room for two leaves one, and the worker waits.
    DropProducts(_currentProducts, static_cast<int>(_currentProducts.size()));
    DropProductsDone();
}

void Vintager::TakeProducts(const ProductList& products) {
    NPCInProductionChain::TakeProducts(products);
    TriggerCollect();
}

// Runs once per cut, ahead of the drop, so waiting for room neither delays nor repeats the
// tracking.
void Vintager::TakeProductsDone() {
    TrackingManager& tracking = TrackingManager::Instance();
    tracking.Track(TrackingPlacement::Main, TrackingBehavior::ChopTree);
    tracking.Track(TrackingPlacement::Main, TrackingBehavior::ProduceProduct, {1, ProductType::Product_1});
    NPCInProductionChain::TakeProductsDone();
}

void Vintager::DropProducts(ProductList& products, int amount) {
    // Without a destination the list stays as it is, and DropProductsDone then puts the worker in
    // Wait.
    if (!_destinationSubStore) return;
    _destinationSubStore->ReceiveProducts(products, this, amount);
}

void Vintager::GiveProducts(const ProductList& accepted) {
    for (const Ref<IProduct>& product : accepted)
        if (auto* grapes = dynamic_cast<Product*>(product.Get())) grapes->AnimationTween(kGrapesFlight);
}

void Vintager::DropProductsDone() {
    // Reached after the first drop and after each retry from Wait; the round ends only once the
    // list is empty.
    if (!_currentProducts.empty()) {
        if (_beginSubStore) _beginSubStore->SetBlockOutput(true);
        SetState(NPCVintagerState::Wait);
        return;
    }
    if (_beginSubStore) _beginSubStore->SetBlockOutput(false);
    SetState(NPCVintagerState::Idle);
    // The local Ref keeps the call independent of the field, should the field change while the
    // area handles it. Complete comes last, after the reservation's fields have been used.
    if (Ref<ISubStorage> area = _destinationSubStore) area->ReceiveProductsDone(this);
    Complete();
}
