#include "game/world/map/MapWorldPort.h"

#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationManager.h"
#include "game/world/products/Package.h"
#include "game/world/stores/JuiceWarehouse.h"
#include "game/world/stores/RawWarehouse.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include <memory>

void MapWorldPort::Install() { WorldPort::Install(std::make_shared<MapWorldPort>()); }

void MapWorldPort::CreateMap(const Quillon::ConfigMapData& row) {
    if (!Scene::HasCurrent()) {
        Log::Error("There is no scene to make the map {} in", row.ID);
        return;
    }
    Ref<Node> root = Instantiate(row.Path);
    if (!root) return;
    if (!root->GetComponent<Map>()) Log::Error("The map template {} carries no Map", row.Path);
}

void MapWorldPort::DestroyMap() {
    Map* map = Map::Instance();
    if (!map) return;
    Map::SetInstance(nullptr);
    map->GetScene().DestroyImmediate(&map->GetNode());
}

void MapWorldPort::BackCameraToInitPoint() {
    if (MainCamera* camera = MainCamera::Current()) camera->BackCameraToInitPoint();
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

std::vector<StoredProduct> MapWorldPort::Describe(const ProductList& products) {
    std::vector<StoredProduct> stored;
    for (const Ref<IProduct>& product : products) {
        if (!product) continue;
        StoredProduct item{product->GetProductType(), product->CoinValue(), product->LogValue(), 0};
        if (auto* package = dynamic_cast<const Package*>(product.Get()))
            item.QuantityProductContain = package->QuantityProductContain();
        stored.push_back(item);
    }
    return stored;
}
