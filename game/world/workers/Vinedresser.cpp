/*
 * Runs the planter as a cycle of Idle, Move and Glow. In Idle, UpdateLogic has CanGetProduct
 * reserve a cell and sends the planter walking; OnArrived starts Glow, in which the visual
 * controller counts three phases and reports them to OnGrowProgress, which equips the tool and, at
 * Nail, plants the new tree. When the phases are over and the animator is idle again, OnFinishGrow
 * plants a regrowth, releases the cell, pays and forgets the reservation. That reservation is one
 * cell held as both begin and destination sub-store, and the steps up to Complete rely on it.
 */
#include "game/world/workers/Vinedresser.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/TrackingManager.h"
#include "game/world/AnimParam.h"
#include "game/world/components/ChildAnimEventListener.h"
#include "game/world/products/ProductInProcess.h"
#include "game/world/vineyard/Vineyard.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <typeinfo>

REGISTER_COMPONENT(Vinedresser)

using namespace Quillon;

namespace {
constexpr int kCellsPerRow = 6;
constexpr int kGroups = 4;
constexpr float kWalkSpeed = 6;

// Trigger and state names of the model.
const std::string& NameOf(Vinedresser::NPCVinedresserState state) {
    static const std::string glow = "Glow";
    switch (state) {
    case Vinedresser::NPCVinedresserState::Idle:
        return AnimParam::Idle;
    case Vinedresser::NPCVinedresserState::Move:
        return AnimParam::Move;
    default:
        return glow;
    }
}

const std::string& NameOf(Vinedresser::GrowProgress progress) {
    static const std::string names[] = {"Dig", "Nail", "Grow", "Prune", "Fertilize", "Watering", "Max"};
    return names[std::clamp(static_cast<int>(progress), 0, 6)];
}

struct GroupExtent {
    int firstRow, lastRow, firstColumn, lastColumn;
};

// Groups 0 and 1 take rows 0 to 2, groups 2 and 3 rows 3 to 6; even groups the left three columns.
GroupExtent ExtentOf(int group) {
    // half is 0 for the upper groups and 1 for the lower. For group 3 the rows run from 1 * 3 = 3
    // to 1 * 4 + 2 = 6, and the columns from 3 to 5.
    const int half = group / 2;
    const int firstColumn = (group % 2) * 3;
    return {half * 3, half * (half + 3) + 2, firstColumn, firstColumn + 2};
}

// The cells of a plot are all of one type, and a cast across the stores' interfaces, with their shared virtual base,
// walks the class tree by name: the planter asks it of many cells each frame, so where the cell lies inside an
// object of that type is kept.
VineyardSub* AsCell(ISubStorage* store) {
    static const std::type_info* known = nullptr;
    static std::ptrdiff_t offset = 0;
    if (!store) return nullptr;
    // Within one most-derived type the distance between the two bases is constant, so the offset
    // measured by one cast holds for further objects of that type. A different type takes the cast
    // below and, if it is a cell, becomes the remembered one.
    if (&typeid(*store) == known) return reinterpret_cast<VineyardSub*>(reinterpret_cast<char*>(store) + offset);
    auto* cell = dynamic_cast<VineyardSub*>(store);
    if (!cell) return nullptr;
    known = &typeid(*store);
    offset = reinterpret_cast<char*>(cell) - reinterpret_cast<char*>(store);
    return cell;
}

VineyardSub* CellAt(const std::vector<Ref<ISubStorage>>& cells, int row, int column) {
    // Row 3, column 4 is index 22. An index past the end of a smaller plot gives null.
    const int index = row * kCellsPerRow + column;
    if (index >= static_cast<int>(cells.size())) return nullptr;
    return AsCell(cells[static_cast<size_t>(index)].Get());
}

// A cell reserved through SetInputIsUsing is not free, even while it is still empty.
bool IsFree(const VineyardSub& cell) { return !cell.GetInputIsUsing() && !cell.IsFull(); }
} // namespace

// The phase timer

Vinedresser::PlanterVisualController::PlanterVisualController(float growTime, Animator* anim, VineyardModel* model,
                                                              std::function<void()> finishGrow,
                                                              std::function<void(GrowProgress)> growProgressHandler)
    : _anim(anim), _model(model), _finishGrow(std::move(finishGrow)),
      _growProgressHandler(std::move(growProgressHandler)), _growTime(growTime) {
    if (Node* shears = model ? model->GetTool(VineyardModel::Tool::Shears) : nullptr)
        _toolAnim = Ref<Animator>(shears->GetComponentInChildren<Animator>(true));
    ComputeProgressTimes();
}

// Scales the weights of the current layer so that the three times add up to _growTime. With a grow
// time of 10, a new tree's weights 9.5, 9.5 and 1 sum to 20 and give 4.75, 4.75 and 0.5; a
// regrowth gets a third each. It has to run again whenever the layer or the grow time changes.
void Vinedresser::PlanterVisualController::ComputeProgressTimes() {
    const auto& weights = _layer == Layer::ReGrow ? _reGrowingProgressTime : _newGrowingProgressTime;
    float sum = 0;
    for (float weight : weights)
        sum += weight;
    for (size_t i = 0; i < weights.size(); ++i)
        progressTimes[i] = sum > 0 ? _growTime * weights[i] / sum : 0;
}

void Vinedresser::PlanterVisualController::SetGrowTime(float growTime) {
    _growTime = growTime;
    ComputeProgressTimes();
}

void Vinedresser::PlanterVisualController::SetState(NPCVinedresserState state, Layer layer) {
    _layer = layer;
    ComputeProgressTimes();
    if (state == _state) return;
    const NPCVinedresserState old = _state;
    _state = state;
    if (_anim) _anim->ResetTrigger(NameOf(old));
    if (state != NPCVinedresserState::Glow) {
        if (_anim) _anim->SetTrigger(NameOf(state));
        return;
    }
    _finish = false;
    // A new tree starts at 0 and a regrowth at 3; Update relies on these starts for its modulo and
    // for its end values 3 and 6.
    const GrowProgress first = layer == Layer::ReGrow ? GrowProgress::Prune : GrowProgress::Dig;
    if (_anim) {
        _anim->ResetTrigger(NameOf(first));
        _anim->SetTrigger(NameOf(first));
    }
    _growingCounter = 0;
    _growingProgress = static_cast<int>(first);
    if (auto handler = _growProgressHandler) handler(first);
}

bool Vinedresser::PlanterVisualController::AnimIdle() const {
    return !_anim || (!_anim->IsInTransition() && _anim->IsInState(AnimParam::Idle));
}

void Vinedresser::PlanterVisualController::Update(float deltaTime) {
    if (_state == NPCVinedresserState::Glow) {
        _growingCounter += deltaTime;
        // Regrowth phases 3, 4 and 5 map to times 0, 1 and 2. At most one phase ends per call, and
        // time beyond its limit is dropped, not carried into the next phase.
        const int phase = _layer == Layer::GrowNew ? _growingProgress : _growingProgress % 3;
        if (phase >= 0 && phase < 3 && _growingCounter > progressTimes[static_cast<size_t>(phase)]) {
            _growingCounter = 0;
            ++_growingProgress;
            const bool over = _growingProgress >= (_layer == Layer::GrowNew ? 3 : 6);
            if (over) {
                // The controller goes idle by itself, while the planter's own state stays Glow
                // until OnFinishGrow, so no new cell is sought in between.
                if (_anim) _anim->SetTrigger(AnimParam::Idle);
                _state = NPCVinedresserState::Idle;
                _finish = true;
            } else {
                const auto progress = static_cast<GrowProgress>(_growingProgress);
                if (auto handler = _growProgressHandler) handler(progress);
                if (_anim) _anim->SetTrigger(NameOf(progress));
            }
        }
    }
    // The shears cut in step with the hand.
    if (Progress() == GrowProgress::Prune && _anim && _toolAnim && _anim->IsInState(NameOf(GrowProgress::Prune)) &&
        !_anim->IsInTransition())
        _toolAnim->Play(AnimParam::Take, std::fmod(_anim->NormalizedTime(), 1.0f));

    // The phases may be over some updates before the animator settles in Idle, and _finish
    // remembers this meanwhile. It is cleared before the callbacks, so one planting finishes once;
    // Max comes last and puts the tool away.
    if (!_finish || !AnimIdle()) return;
    _finish = false;
    if (auto finish = _finishGrow) finish();
    if (auto handler = _growProgressHandler) handler(GrowProgress::Max);
}

// The planter

void Vinedresser::Init(const InitData& data) {
    NPCInProductionChain::Init(data);
    UserNPCOfVineYear = NPCOfVineyardService::Instance().GetOwnedInfo(_id);
    // Without an owned record the defaults remain, 2 seconds per planting and no income, and
    // TriggerCollect pays nothing.
    if (UserNPCOfVineYear) {
        _durationToDo = UserNPCOfVineYear->ProcessTime();
        _baseIncome = _income = UserNPCOfVineYear->Income();
    }
    _speed = kWalkSpeed;

    if (_modelHolder) {
        _model = Ref<VineyardModel>(_modelHolder->GetComponentInChildren<VineyardModel>(true));
        _anim = Ref<Animator>(_modelHolder->GetComponentInChildren<Animator>(true));
        _animListener = Ref<ChildAnimEventListener>(_modelHolder->GetComponentInChildren<ChildAnimEventListener>(true));
        // The character models are shared with the screens' pictures, so the relay of their clip events joins them
        // here, beside their animator.
        if (!_animListener && _anim)
            _animListener = Ref<ChildAnimEventListener>(_anim->GetNode().AddComponent<ChildAnimEventListener>());
    }
    if (_animListener) {
        Ref<Vinedresser> self(this);
        _animListener->AnimTrigger = [](const std::string&) {};
        _animListener->AnimTriggerChangeModel = [](int) {};
        _animListener->AnimTriggerAttachToPoint = [self](int index) {
            if (self) self->OnAnimEventAttachToPointHandler(index);
        };
    }
    // Built after the model and animator are looked up, since it takes their pointers once. The
    // callbacks hold a plain this, which relies on the planter owning the controller.
    _controller = std::make_unique<PlanterVisualController>(
        _durationToDo, _anim.Get(), _model.Get(), [this] { OnFinishGrow(); },
        [this](GrowProgress progress) { OnGrowProgress(progress); });
    if (_model) _model->EquipTool(VineyardModel::Tool::None);

    UserData::NPCOfVineyardData.Subscribe(*this, [this](const auto&) { OnNpcUpdate(); });
    BuffManager::Instance().UpdateBuffOnTarget.Subscribe(*this, [this](const std::string& target) {
        if (target == _id) OnNpcUpdate();
    });
}

void Vinedresser::OnNpcUpdate() {
    if (!UserNPCOfVineYear) return;
    _durationToDo = UserNPCOfVineYear->ProcessTime();
    _baseIncome = _income = UserNPCOfVineYear->Income();
    if (_controller) _controller->SetGrowTime(_durationToDo);
}

// beginStoresDefault is only appended to, and a vineyard linked again finds its old place. Its
// index is the key of the grow-group flags, so inserting, sorting or erasing there would pair the
// flags with other vineyards.
void Vinedresser::AddBeginStore(const Ref<IStorage>& storage) {
    if (ContainsBeginStorage(storage)) return;
    _beginStores.push_back(storage);
    if (PositionOf(beginStoresDefault, storage) < 0) beginStoresDefault.push_back(storage);
}

// Choosing the cell

bool Vinedresser::IsGroupStarted(int vineyardPosition, int group) {
    // No data, an unknown vineyard or too short a flag list count as not begun, and OfferedCell
    // then demands a wholly free group.
    const auto& vineyards = UserData::VineyardData.Value();
    if (!vineyards) return false;
    auto flags = vineyards->StartedGrowGroup.find(vineyardPosition);
    if (flags == vineyards->StartedGrowGroup.end() || group >= static_cast<int>(flags->second.size())) return false;
    return flags->second[static_cast<size_t>(group)];
}

VineyardSub* Vinedresser::OfferedCell(const IStorage& vineyard, int group, bool started) {
    const auto& cells = vineyard.GetSubStores();
    const GroupExtent extent = ExtentOf(group);
    // One scan serves both cases: in a begun group the first free cell ends it, in one not begun
    // the first missing or taken cell does. With cells 3 and 4 of group 1 full, the begun group
    // offers 5 and, once that is taken, 9; were it not begun, it would offer nothing.
    for (int row = extent.firstRow; row <= extent.lastRow; ++row) {
        for (int column = extent.firstColumn; column <= extent.lastColumn; ++column) {
            VineyardSub* cell = CellAt(cells, row, column);
            if (started && cell && IsFree(*cell)) return cell;
            if (!started && (!cell || !IsFree(*cell))) return nullptr;
        }
    }
    return started ? nullptr : CellAt(cells, extent.firstRow, extent.firstColumn);
}

bool Vinedresser::CanGetProduct() {
    // One reservation is held at a time; Complete has to clear it before the next search.
    if (_beginSubStore) return false;
    // The search reads the list in place; the chosen vineyard is copied out, as the list is reordered once a cell is
    // chosen.
    for (const Ref<IStorage>& listed : _beginStores) {
        const int position = PositionOf(beginStoresDefault, listed);
        if (!listed || position < 0) continue;
        VineyardSub* cell = nullptr;
        int group = 0;
        // The loop steps group once more after finding a cell, hence the decrement below: a cell
        // from group 2 leaves group at 3.
        for (; group < kGroups && !cell; ++group)
            cell = OfferedCell(*listed, group, IsGroupStarted(position, group));
        if (!cell || !IsFree(*cell)) continue;
        --group;
        const Ref<IStorage> vineyard = listed;

        // The group is marked as begun with its first cell, so that later searches can go on in it
        // though it is no longer wholly free.
        VineyardService::Instance().MarkStartedVineyard(position, group, true);
        _cacheVinyardGroupId = position;
        _cacheGroupStartedGrow = group;
        _beginStore = _destinationStore = vineyard;
        _beginSubStore = _destinationSubStore = Ref<ISubStorage>(cell);
        // DropProductsDone undoes both flags. The input flag makes IsFree refuse the cell to
        // further searches.
        cell->SetBlockOutput(true);
        cell->SetInputIsUsing(true);
        ReorderBeginStores(beginStoresDefault, position);
        return true;
    }
    return false;
}

// A group is left for good once all of it is planted, so that the planter comes back only after the harvester has
// cleared the whole group.
void Vinedresser::CloseFullGroups(int vineyardPosition) {
    if (vineyardPosition < 0 || vineyardPosition >= static_cast<int>(beginStoresDefault.size())) return;
    const Ref<IStorage>& vineyard = beginStoresDefault[static_cast<size_t>(vineyardPosition)];
    if (!vineyard) return;
    const auto& cells = vineyard->GetSubStores();
    for (int group = 0; group < kGroups; ++group) {
        if (!IsGroupStarted(vineyardPosition, group)) continue;
        const GroupExtent extent = ExtentOf(group);
        bool full = true;
        for (int row = extent.firstRow; row <= extent.lastRow && full; ++row)
            for (int column = extent.firstColumn; column <= extent.lastColumn && full; ++column) {
                VineyardSub* cell = CellAt(cells, row, column);
                // A missing cell counts as not full, so its group is not closed.
                full = cell && cell->IsFull();
            }
        if (full) VineyardService::Instance().MarkStartedVineyard(vineyardPosition, group, false);
    }
}

VineyardSub* Vinedresser::ReservedCell() const { return AsCell(_destinationSubStore.Get()); }

// Working

void Vinedresser::SetState(NPCVinedresserState state) {
    _state = state;
    VineyardSub* cell = ReservedCell();
    // The layer is read from the cell at each change of state, so the root found on arrival
    // decides which three phases run.
    if (_controller) _controller->SetState(state, cell && cell->HasRoot() ? Layer::ReGrow : Layer::GrowNew);
}

void Vinedresser::UpdateLogic(float deltaTime) {
    NPCInProductionChain::UpdateLogic(deltaTime);
    if (_state == NPCVinedresserState::Idle) {
        const bool idle = !_anim || _anim->IsInState(AnimParam::Idle);
        if (idle && CanGetProduct()) {
            // Set before WalkTo, so that an arrival reported at once would not have its Glow
            // overwritten by Move. ReservedCell is not null here, since CanGetProduct has just
            // stored the cell.
            SetState(NPCVinedresserState::Move);
            Ref<Vinedresser> self(this);
            WalkTo(*ReservedCell(), 1, [self] {
                if (self) self->OnArrived();
            });
        }
    }
    if (_controller) _controller->Update(deltaTime);
}

void Vinedresser::OnArrived() {
    SetState(NPCVinedresserState::Glow);
    _currentTimeToDo = 0;
}

void Vinedresser::OnGrowProgress(GrowProgress progress) {
    using Tool = VineyardModel::Tool;
    Tool tool = Tool::None;
    switch (progress) {
    case GrowProgress::Dig:
        tool = Tool::Spade;
        break;
    case GrowProgress::Nail:
        tool = Tool::Hammer;
        // Only a new tree passes through Nail; a regrowth is planted in OnFinishGrow.
        PlantInReservedCell();
        break;
    case GrowProgress::Prune:
        tool = Tool::Shears;
        break;
    case GrowProgress::Watering:
        tool = Tool::WateringCan;
        break;
    default:
        break;
    }
    if (_model) _model->EquipTool(tool);
}

// The new vine goes into the cell at once; its seedling rides in the hand until the clip sets it in the soil.
void Vinedresser::PlantInReservedCell() {
    VineyardSub* cell = ReservedCell();
    if (!cell) return;
    Ref<ProductInProcess> vine = cell->SpawnProductInput(false);
    if (!vine) return;
    // For a vine of another type the cast gives null, and the clip events then do nothing.
    _cacheProduct = Ref<OriginProductInProcess>(dynamic_cast<OriginProductInProcess*>(vine.Get()));
    _cacheInHand = false;
    ProductList planted{Ref<IProduct>(vine.Get())};
    DropProducts(planted, 1);
}

// Any index lifts a seedling that is not yet in the hand, so a lone 1 lifts it and sets it down in
// the same call. After that _cacheProduct is null and further events are ignored until the next
// vine.
void Vinedresser::OnAnimEventAttachToPointHandler(int index) {
    if (!_cacheProduct) return;
    if (!_cacheInHand) {
        Node* hand = _model ? _model->Hand() : nullptr;
        _cacheProduct->AttachTo(hand ? *hand : GetNode());
        _cacheInHand = true;
    }
    if (index != 1) return;
    _cacheProduct->BackToParent();
    _cacheProduct.Reset();
    _cacheInHand = false;
}

void Vinedresser::OnFinishGrow() {
    // A clip cut short leaves its events unsent; the seedling is set in the soil all the same.
    if (_cacheProduct) OnAnimEventAttachToPointHandler(1);
    VineyardSub* cell = ReservedCell();
    // A regrowth has no Nail phase, so its vine enters the cell here. If none is spawned, the cell
    // is still released below.
    if (cell && cell->HasRoot()) {
        if (Ref<ProductInProcess> vine = cell->SpawnProductInput(false)) {
            ProductList planted{Ref<IProduct>(vine.Get())};
            DropProducts(planted, 1);
        }
    }
    // The order matters: DropProductsDone and SetState both reach the cell through the
    // reservation, which Complete then drops.
    DropProductsDone();
    _currentTimeToDo = 0;
    SetState(NPCVinedresserState::Idle);
    Complete();
}

// Pays as well as releasing the cell, so it has to run once per planting.
void Vinedresser::DropProductsDone() {
    if (_destinationSubStore) {
        _destinationSubStore->SetInputIsUsing(false);
        _destinationSubStore->SetBlockOutput(false);
    }
    TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::PlantTree);
    TriggerCollect();
}

void Vinedresser::Complete() {
    // The groups are closed by the planted plot's saved place; the -1 set at the end makes a
    // repeated call close nothing.
    const int planted = _cacheVinyardGroupId;
    NPCInProductionChain::Complete();
    CloseFullGroups(planted);
    _cacheVinyardGroupId = -1;
}

// The amount is asked of the record at the moment of payment, not taken from the cached _income.
void Vinedresser::TriggerCollect() {
    if (UserNPCOfVineYear) CoinManager::Instance().AddIncome(GetPosition(), UserNPCOfVineYear->IncomePerCycle());
}
