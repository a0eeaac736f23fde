/*
 * Sets up a plot's vine cells, turns cut vines into grapes for the harvester, and saves and
 * restores what grows. The plot hands its kind down to its cells, where it decides the next vine;
 * a vine already growing carries its own kind through harvest and save. A cell holds a vine, a
 * root or bare soil, and the root decides which model is planted next. Init has to run before
 * CheckLoadSaveData, because it fills the cell list and the ID and index by which a cell finds its
 * record.
 */
#include "game/world/vineyard/Vineyard.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/model/TutorialData.h"
#include "game/model/UserData.h"
#include "game/services/ScreenPort.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationObject.h"
#include "game/world/stores/IProductionChain.h"

#include <fmt/format.h>

REGISTER_COMPONENT(VineyardSub)
REGISTER_COMPONENT(Vineyard)

using namespace Quillon;

namespace {
// The cell whose cut closes the tutorial's hiring window.
constexpr int kHireWindowCell = 2;

// Also false when there is no snapshot at all, so the cells of a new game start ripe.
bool HasSavedVineyard(const std::string& id) {
    const auto snapshot = UserData::InGameData.Value();
    return snapshot && snapshot->Vineyards.contains(id);
}
} // namespace

// A vine cell

void VineyardSub::Init(const InitData& data) {
    if (auto* map = Arg<Map*>(data, 0); map && *map) _map = Ref<Map>(**map);
    if (auto* vineyard = Arg<ConfigVineyardData>(data, 1)) _vineyardData = *vineyard;
    if (auto* kind = Arg<ConfigKindOfVineyardData>(data, 2)) _kindOfVineyardData = *kind;
    if (auto* index = Arg<int>(data, 3)) _index = *index;
    _parentID = _vineyardData.ID;
    _maxAmount = 1;
    ReadTree();
    // A plot never saved starts ripe, so that a first harvest needs no planter.
    if (HasSavedVineyard(_vineyardData.ID)) return;
    if (Ref<ProductInProcess> vine = SpawnProductInput(true)) _currentProducts.emplace_back(vine.Get());
}

// _treeData is a cached copy, so this has to run after each change of kind. A TreeId missing from
// the table gives default tree data instead of the previous kind's.
void VineyardSub::ReadTree() {
    const auto& trees = ConfigTree::Instance().Index();
    auto tree = trees.find(_kindOfVineyardData.TreeId);
    _treeData = tree == trees.end() ? ConfigTreeData{} : tree->second;
}

void VineyardSub::ChangeKindOfVineyardData(const ConfigKindOfVineyardData& kind) {
    _kindOfVineyardData = kind;
    ReadTree();
}

void VineyardSub::RegrowRipeVine() {
    ProductInProcess* vine = Vine();
    // An unripe vine is left to grow, and a ripe one whose output is reserved stays for the worker
    // who is coming for it.
    if (!vine || !vine->IsFinished() || GetOutputIsUsing()) return;
    if (vine->GetKindOfVineyardData().ID == _kindOfVineyardData.ID) return;
    vine->GetNode().SetActive(false);
    // The cell has a capacity of 1, so the old vine has to leave the stack before the new one is
    // added.
    ForceClearProducts();
    if (Ref<ProductInProcess> ripe = SpawnProductInput(true)) _currentProducts.emplace_back(ripe.Get());
}

ProductInProcess* VineyardSub::Vine() const {
    for (const Ref<IProduct>& product : _currentProducts)
        if (auto* vine = dynamic_cast<ProductInProcess*>(product.Get())) return vine;
    return nullptr;
}

Waypoints VineyardSub::RouteTo(const Ref<Node>& stand, const VineyardSub* from) const {
    constexpr int kCellsPerRow = 6;
    Waypoints route;
    const bool samePlot = from && from->_parentID == _parentID;
    // Integer division gives the row: cells 0 to 5 are row 0, cells 6 to 11 row 1. From cell 2 to
    // cell 4 the route is the stand alone.
    if (samePlot && from->_index / kCellsPerRow == _index / kCellsPerRow) {
        route.push_back(stand);
        return route;
    }
    if (samePlot) {
        // Between rows of one plot, say from cell 2 to cell 8, only the innermost point of each
        // approach is used, so the worker changes aisles without leaving the plot.
        if (!from->Approach.empty()) route.push_back(from->Approach.back());
        if (!Approach.empty()) route.push_back(Approach.back());
    } else {
        // From another plot the whole approach is walked backwards to get out, then this cell's
        // forwards to get in. A worker that comes from no cell walks just the second part.
        if (from) route.insert(route.end(), from->Approach.rbegin(), from->Approach.rend());
        route.insert(route.end(), Approach.begin(), Approach.end());
    }
    // Unset template points are dropped here. The stand is added afterwards, so a route has at
    // least one entry and ends at the stand.
    std::erase_if(route, [](const Ref<Node>& point) { return !point; });
    route.push_back(stand);
    return route;
}

Ref<Node> VineyardSub::Point(size_t index) const {
    return index < TargetPoints.size() ? TargetPoints[index] : Ref<Node>();
}

Ref<ProductInProcess> VineyardSub::MakeVine(const std::string& path, const InitData& data,
                                            const std::string& nameSuffix) {
    Ref<Node> node = Instantiate(path, &GetNode());
    if (!node) return {};
    auto* vine = node->GetComponent<ProductInProcess>();
    if (!vine) {
        Log::Warn("The template {} carries no growing vine", path);
        // Without this the useless node would stay behind as a child of the cell.
        Destroy(node);
        return {};
    }
    node->SetName(node->Name() + nameSuffix);
    // Clears any offset the template was saved with, so the vine sits at the cell's origin. The
    // quaternion takes w first, which makes (1, 0, 0, 0) no rotation.
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    vine->Init(data);
    return Ref<ProductInProcess>(vine);
}

Ref<ProductInProcess> VineyardSub::SpawnProductInput(bool forceFinished) {
    std::string path = Product::GetPrefabPath(_kindOfVineyardData, _originalProductType);
    // The regrowth model has the same path with "1" at the end. The root has to be still there at
    // this point; ReceiveProducts removes it once the vine is in the stack.
    if (HasRoot()) path += "1";
    // The empty third argument holds the place where CheckLoadSaveData passes a saved record.
    Ref<ProductInProcess> vine = MakeVine(path, {_kindOfVineyardData, _originalProductType, std::any(), forceFinished},
                                          fmt::format("_index:{} ", _index));
    if (!vine) return {};
    vine->SetCoinValue(0);
    vine->SetLogValue(_treeData.LogValue);
    if (_map) _map->AddMainObject(vine.Get());
    return vine;
}

void VineyardSub::SpawnRoot() {
    if (_collectedGO) Destroy(_collectedGO);
    Ref<Node> root =
        Instantiate(Product::GetPrefabPath(_kindOfVineyardData, _originalProductType) + "_Root", &GetNode());
    if (!root) return;
    root->SetLocalPosition(glm::vec3(0));
    root->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // This reference is also the root flag: HasRoot reads it, and through it the choice of model
    // and the saved record.
    _collectedGO = root;
}

// The grapes belong to the vine they were cut from, as the vine belonged to its own kind.
Ref<Product> VineyardSub::SpawnProductOutput(const IProduct& currentProduct) {
    const ConfigKindOfVineyardData& kind = currentProduct.GetKindOfVineyardData();
    const ProductType type = currentProduct.GetOutProductType();
    Ref<Node> node = Instantiate(Product::GetPrefabPath(kind, type), &GetNode());
    auto* product = node ? node->GetComponent<Product>() : nullptr;
    if (!product) {
        if (node) Destroy(node);
        return {};
    }
    // Without a third target point the grapes appear at the cell itself.
    Ref<Node> spot = Point(2);
    node->SetPosition(spot ? spot->Position() : GetNode().Position());
    product->Init({kind, type});
    // The grapes inherit both values from the vine, including the log value that SpawnProductInput
    // took from the tree table.
    product->SetCoinValue(currentProduct.CoinValue());
    product->SetLogValue(currentProduct.LogValue());
    if (_map) _map->AddMainObject(product);
    return Ref<Product>(product);
}

// A cut vine of the cell's kind leaves its root, so that the next planting is a regrowth; one of a kind since
// replaced leaves bare soil for a new tree.
void VineyardSub::GiveProducts(const ProductList& products, IProductionChain* receiver) {
    ProductList outputs;
    for (const Ref<IProduct>& product : products) {
        // A product that the stack does not give up is skipped, so it yields neither grapes nor a
        // root.
        if (!product || !Unstack(product)) continue;
        product->GetNode().SetActive(false);
        product->Remove();
        // If the plot went from kind A to kind B while an A vine grew, the cut gives A grapes and
        // no root, and the next planting is a full B tree.
        if (product->GetKindOfVineyardData().ID == _kindOfVineyardData.ID) SpawnRoot();
        if (Ref<Product> grapes = SpawnProductOutput(*product)) outputs.emplace_back(grapes.Get());
    }
    SortCurrentProducts();
    if (receiver) receiver->ReceiveProducts(outputs);

    // These checks come last because they return early; by then the harvest has already been
    // handed over.
    if (_index != kHireWindowCell || !TutorialManager::Instance().IsActiveHavesterTutorialAttribute()) return;
    if (auto tutorial = UserData::TutorialData.Value()) {
        tutorial->HireWorkerAttributeRemainingTime = 0;
        UserData::TutorialData.Raise();
    }
}

void VineyardSub::ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) {
    SubStore::ReceiveProducts(products, sender, amount);
    // The stack is checked after the base call, so a delivery that left the cell empty keeps its
    // root. Without the Reset, HasRoot could still report the destroyed one.
    if (_collectedGO && !IsEmpty()) {
        Destroy(_collectedGO);
        _collectedGO.Reset();
    }
}

// A record of a kind the tables no longer have restores nothing; the cell waits for the planter.
void VineyardSub::CheckLoadSaveData() {
    const auto snapshot = UserData::InGameData.Value();
    if (!snapshot) return;
    auto entry = snapshot->Vineyards.find(_vineyardData.ID);
    if (entry == snapshot->Vineyards.end()) return;
    const auto& cells = entry->second;
    // A cell beyond the end of the saved list restores nothing.
    if (_index < 0 || _index >= static_cast<int>(cells.size())) return;
    const SaveOriginalProductData record = cells[static_cast<size_t>(_index)];

    if (record.IsEmpty) {
        if (record.HasRoot) SpawnRoot();
        return;
    }
    const auto& kinds = ConfigKindOfVineyard::Instance().Index();
    auto kind = kinds.find(record.KindOfVineyardID);
    if (kind == kinds.end()) {
        Log::Warn("Vineyard {} cell {}: no kind {}, the vine is dropped", _vineyardData.ID, _index,
                  record.KindOfVineyardID);
        return;
    }
    // The vine is built from the record's kind, not the cell's, so one planted before a change of
    // kind comes back as it was.
    Ref<ProductInProcess> vine =
        MakeVine(Product::GetPrefabPath(kind->second, _originalProductType),
                 {kind->second, _originalProductType, record}, fmt::format("___index:{}", _index));
    if (!vine) return;
    // A seedling saved before it was set in the soil would wait for a planter that never comes back to it.
    if (auto* seedling = dynamic_cast<OriginProductInProcess*>(vine.Get()); seedling && !seedling->BeginProgress()) {
        seedling->AttachTo(GetNode());
        seedling->BackToParent();
    }
    if (_map) _map->AddMainObject(vine.Get());
    _currentProducts.emplace_back(vine.Get());
    SortCurrentProducts();
}

// The vineyard

void Vineyard::Init(const InitData& data) {
    if (auto* map = Arg<Map*>(data, 0); map && *map) _map = Ref<Map>(**map);
    if (auto* vineyard = Arg<ConfigVineyardData>(data, 1)) _vineyardData = *vineyard;
    if (auto* kind = Arg<ConfigKindOfVineyardData>(data, 2)) _kindOfVineyardData = *kind;
    if (auto* owned = Arg<bool>(data, 3)) _isOwned = *owned;
    _id = _vineyardData.ID;
    GetNode().GetOrAddComponent<NavigationObject>().Init(_id);
    // Runs before _subStores is filled, which is why ShowOwned walks the template's SubStores list
    // instead.
    ShowOwned(_isOwned);

    // Emptied first, so that a second Init does not list the cells twice.
    _subStores.clear();
    for (int i = 0; i < static_cast<int>(SubStores.size()); ++i) {
        auto* cell = dynamic_cast<VineyardSub*>(SubStores[static_cast<size_t>(i)].Get());
        if (!cell) continue;
        // The index is the cell's place in the save as well as in its row. Reordering SubStores in
        // the template would give saved vines to other cells.
        cell->Init({_map.Get(), _vineyardData, _kindOfVineyardData, i});
        if (_map) _map->AddMainObject(cell);
        _subStores.emplace_back(cell);
    }
}

void Vineyard::ShowOwned(bool owned) {
    if (Model) Model->SetActive(owned);
    for (const Ref<Node>& lock : Locks)
        if (lock) lock->SetActive(false);
    // A negative LockIndex turns into a huge number here, so the condition below tests the sign on
    // the original value. With LockIndex 1 and three locks, just the second is shown; an index
    // outside the list shows none.
    const auto lockIndex = static_cast<size_t>(_vineyardData.LockIndex);
    if (!owned && _vineyardData.LockIndex >= 0 && lockIndex < Locks.size() && Locks[lockIndex])
        Locks[lockIndex]->SetActive(true);
    for (const Ref<SubStore>& cell : SubStores)
        if (cell) cell->GetNode().SetActive(owned);
}

void Vineyard::SetOwned() {
    // Read before the base call, so that a purchase can be told from a repeated call on a plot
    // already owned.
    const bool wasOwned = _isOwned;
    StoreBase::SetOwned();
    ShowOwned(true);

    const auto vineyards = UserData::VineyardData.Value();
    // Without a saved kind for this plot, the one given to Init stays.
    if (!vineyards || !vineyards->KindOfVineyards.contains(_id)) return;
    const auto& kinds = ConfigKindOfVineyard::Instance().Index();
    auto kind = kinds.find(vineyards->KindOfVineyards.at(_id));
    if (kind == kinds.end() || kind->second.ID == _kindOfVineyardData.ID) return;
    ChangeKindOfVineyardData(kind->second);
    // On a plot owned before, ripe vines stay as they are and the new kind applies from the next
    // planting.
    if (wasOwned) return;
    // Nobody has worked a plot before it is bought: its ripe vines are the ones it was shown with.
    for (int i = 0; i < CellCount(); ++i)
        if (VineyardSub* cell = Cell(i)) cell->RegrowRipeVine();
}

void Vineyard::ChangeKindOfVineyardData(const ConfigKindOfVineyardData& kind) {
    _kindOfVineyardData = kind;
    for (int i = 0; i < CellCount(); ++i)
        if (VineyardSub* cell = Cell(i)) cell->ChangeKindOfVineyardData(kind);
}

// Null for an index out of range as well as for a store that is not a vine cell, so callers test
// the result.
VineyardSub* Vineyard::Cell(int index) const {
    if (index < 0 || index >= CellCount()) return nullptr;
    return dynamic_cast<VineyardSub*>(_subStores[static_cast<size_t>(index)].Get());
}

std::vector<SaveOriginalProductData> Vineyard::GetOriginalDataToSave() const {
    std::vector<SaveOriginalProductData> cells;
    for (int i = 0; i < CellCount(); ++i) {
        VineyardSub* cell = Cell(i);
        ProductInProcess* vine = cell ? cell->Vine() : nullptr;
        if (vine) {
            cells.push_back(vine->GetOrignalData());
            continue;
        }
        // A cell without a vine still gets a record. Leaving it out would shift the later ones,
        // and cells find theirs by position.
        SaveOriginalProductData empty;
        empty.IsEmpty = true;
        empty.HasRoot = cell && cell->HasRoot();
        cells.push_back(empty);
    }
    return cells;
}

void Vineyard::CheckLoadSaveData() {
    for (int i = 0; i < CellCount(); ++i)
        if (VineyardSub* cell = Cell(i)) cell->CheckLoadSaveData();
}

// Taps

bool Vineyard::IsFirstVineyard() const {
    // First means first in the config table's row order, whatever the plot's place on the map.
    const auto& rows = ConfigVineyard::Instance().dataArray();
    return !rows.empty() && rows.front().ID == _id;
}

bool Vineyard::CanClick() const {
    const TutorialManager& tutorial = TutorialManager::Instance();
    if (!tutorial.IsBlockInteract()) return true;
    const TutorialStep step = tutorial.CurrentStep();
    return (step == TutorialStep::HireWorker1 || step == TutorialStep::HirePlanter1) && IsFirstVineyard();
}

void Vineyard::OnClick(const MapInputEvent&) {
    ScreenPort::Get().ShowVineYardInfo(Screen_VineYardInfoTab::NPC);
    // The screen opens on a tap at other steps too; the tutorial moves on just at the two hiring
    // steps, where this tap is the awaited action.
    TutorialManager& tutorial = TutorialManager::Instance();
    const TutorialStep step = tutorial.CurrentStep();
    if (step == TutorialStep::HireWorker1 || step == TutorialStep::HirePlanter1) tutorial.CompleteCurrentTutorial();
}
