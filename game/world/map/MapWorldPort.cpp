/*
 * Answers the economy's questions about the world and carries out its orders on the current map.
 * Methods that need the map ask Map::Instance() afresh on each call instead of keeping a pointer,
 * so a replaced map is picked up by itself, and a missing one leads to no action or a fixed
 * fallback answer. Camera requests go on to the navigation manager, the map or the main camera.
 * Products leave as plain StoredProduct values made by Describe, so callers hold no handles to
 * world objects.
 */
#include "game/world/map/MapWorldPort.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/common/ObjectPoolManager.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationManager.h"
#include "game/world/products/Package.h"
#include "game/world/stores/JuiceWarehouse.h"
#include "game/world/stores/RawWarehouse.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"
#include "game/world/vehicles/VehicleInProductionChain.h"
#include "game/world/vineyard/Vineyard.h"

#include <memory>

namespace {
constexpr const char* CoinEffect = "Prefabs/VFX/Eff_Coin";

// Shared by both tree counts. The search ends at the first store with the id; if that store is not
// a Vineyard the cast gives null, which callers treat like an unknown id or a missing map.
const Vineyard* FindVineyard(const std::string& id) {
    const Map* map = Map::Instance();
    if (!map) return nullptr;
    for (const Ref<StoreBase>& store : map->Vineyards())
        if (store && store->ID() == id) return dynamic_cast<const Vineyard*>(store.Get());
    return nullptr;
}
} // namespace

void MapWorldPort::Install() { WorldPort::Install(std::make_shared<MapWorldPort>()); }

void MapWorldPort::CreateMap(const Quillon::ConfigMapData& row) {
    if (!Scene::HasCurrent()) {
        Log::Error("There is no scene to make the map {} in", row.ID);
        return;
    }
    // The handle is tested only after the template is forgotten, so Forget also runs for a path
    // that gave no node.
    Ref<Node> root = Instantiate(row.Path);
    // A map is made once per visit, so its template (and the parts in its own folder) would only take room.
    AssetCache::Forget<Template>(row.Path);
    if (!root) return;
    if (!root->GetComponent<Map>()) Log::Error("The map template {} carries no Map", row.Path);
}

void MapWorldPort::DestroyMap() {
    Map* map = Map::Instance();
    if (!map) return;
    // The instance is cleared before the node goes, so whatever runs during the destruction and
    // asks for the current map finds none rather than one half torn down.
    Map::SetInstance(nullptr);
    map->GetScene().DestroyImmediate(&map->GetNode());
}

void MapWorldPort::BackCameraToInitPoint() {
    if (MainCamera* camera = MainCamera::Current()) camera->BackCameraToInitPoint();
}

// Gives (full cells, all cells): a vineyard of 6 cells with 4 full answers {4, 6}. A null cell
// still counts in the second number. An unknown vineyard answers {0, 0}, so check the second
// number before dividing by it.
std::pair<int, int> MapWorldPort::MatureTreeInfo(const std::string& vineyardId) {
    const Vineyard* vineyard = FindVineyard(vineyardId);
    if (!vineyard) return {0, 0};
    int full = 0;
    for (int i = 0; i < vineyard->CellCount(); ++i)
        if (const VineyardSub* cell = vineyard->Cell(i); cell && cell->IsFull()) ++full;
    return {full, vineyard->CellCount()};
}

// Counts products, not cells: one cell with three started products adds three, so the result can
// exceed the number of cells. Only HasStart is asked, not IsFinished.
int MapWorldPort::SaplingTreeInfo(const std::string& vineyardId) {
    const Vineyard* vineyard = FindVineyard(vineyardId);
    if (!vineyard) return 0;
    int growing = 0;
    for (int i = 0; i < vineyard->CellCount(); ++i)
        if (const VineyardSub* cell = vineyard->Cell(i))
            for (const Ref<IProduct>& product : cell->CurrentProducts())
                if (product && product->HasStart()) ++growing;
    return growing;
}

void MapWorldPort::PlayCoinEffect(const glm::vec3& position) {
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool) return;
    Ref<Node> effect = pool->Get(CoinEffect);
    if (!effect) return;
    // A pooled node may still stand where it was last used, so it is moved before its particles
    // play.
    effect->SetPosition(position);
    if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play(true);
}

// True means that a vehicle was found and the jump is scheduled, not that it has happened. On
// false onPlaced is dropped without being called, and it is also never called if the vehicle dies
// during the wait.
bool MapWorldPort::PresentVehicle(const std::string& vehicleId, float pathFraction, std::function<void()> onPlaced) {
    Map* map = Map::Instance();
    if (!map) return false;
    for (const Ref<VehicleInProductionChain>& vehicle : map->Vehicles()) {
        if (!vehicle || vehicle->ID() != vehicleId) continue;
        // The callbacks run frames later, when the vehicle may be gone. They capture this checked
        // handle, test it again at each stage, and their timers are tied to the vehicle as well.
        Ref<VehicleInProductionChain> held = vehicle;
        // Called in frame 10, the vehicle jumps in frame 12, and its trail and onPlaced follow in
        // frame 14.
        vehicle->GetScene()
            .Timers()
            .AfterFrames(2,
                         [held, pathFraction, onPlaced = std::move(onPlaced)]() mutable {
                             if (!held) return;
                             // The trail must be off before the jump, or it would draw a streak
                             // from the old place to the new one.
                             held->OnTrail(false);
                             held->JumpTo(pathFraction);
                             held->GetScene()
                                 .Timers()
                                 .AfterFrames(2,
                                              [held, onPlaced = std::move(onPlaced)] {
                                                  if (!held) return;
                                                  held->OnTrail(true);
                                                  if (onPlaced) onPlaced();
                                              })
                                 .AddTo(*held);
                         })
            .AddTo(*vehicle);
        return true;
    }
    return false;
}

void MapWorldPort::ForceResetCamera() { NavigationManager::Instance().ForceResetCamera(); }

void MapWorldPort::Focus(const std::string& id, bool hasZoom, bool saveSizeBeforeFocus) {
    NavigationManager::Instance().Focus(id, hasZoom, saveSizeBeforeFocus);
}

void MapWorldPort::ZoomCameraFocus() {
    if (Map* map = Map::Instance()) map->ZoomCameraFocus();
}

std::vector<ProductType> MapWorldPort::GetProductsTypeCantProduce() {
    if (Map* map = Map::Instance()) return map->GetProductsTypeCantProduce();
    return {ProductType::Product_3, ProductType::Product_4, ProductType::Product_5};
}

bool MapWorldPort::IsRawWarehouseFull() {
    Map* map = Map::Instance();
    auto* warehouse = map ? map->RawWarehouse() : nullptr;
    // False also stands for no map or no warehouse, so it does not prove that there is room to
    // store anything.
    return warehouse && warehouse->IsFull();
}

float MapWorldPort::JuiceWarehouseCapacityPercent() {
    Map* map = Map::Instance();
    auto* warehouse = map ? map->JuiceWarehouse() : nullptr;
    return warehouse ? warehouse->CapacityPercent() : 0;
}

std::vector<StoredProduct> MapWorldPort::JuiceWarehouseProducts() {
    Map* map = Map::Instance();
    auto* warehouse = map ? map->JuiceWarehouse() : nullptr;
    return warehouse ? Describe(warehouse->GetProducts()) : std::vector<StoredProduct>{};
}

// Dead handles leave no gap: five handles with one dead give four items, so an index in the result
// need not match the same index in the list.
std::vector<StoredProduct> MapWorldPort::Describe(const ProductList& products) {
    std::vector<StoredProduct> stored;
    for (const Ref<IProduct>& product : products) {
        if (!product) continue;
        StoredProduct item{product->GetProductType(), product->CoinValue(), product->LogValue(), 0};
        // IProduct has no quantity, hence the cast. A crate of 8 reports 8, while a loose product
        // keeps the 0 set above.
        if (auto* package = dynamic_cast<const Package*>(product.Get()))
            item.QuantityProductContain = package->QuantityProductContain();
        stored.push_back(item);
    }
    return stored;
}
