#pragma once
// The world's answers to the economy: making and tearing down the map, and what only the world objects know.
#include "game/services/WorldPort.h"
#include "game/world/products/IProduct.h"

class MapWorldPort : public WorldPort {
public:
    // Puts the world's port in place of the do-nothing one; the app calls it once at start-up.
    static void Install();

    // Makes the map from its template at the row's Path, at the root of the current scene, and lets the template go.
    void CreateMap(const Quillon::ConfigMapData& row) override;
    // Destroys the current map at once, with every object on it.
    void DestroyMap() override;

    void BackCameraToInitPoint() override;
    // The pooled coin shower at the place of an earning.
    void PlayCoinEffect(const glm::vec3& position) override;
    // The first vehicle of the id jumps two frames on, with its trails off for two more; onPlaced runs as they come
    // back on.
    bool PresentVehicle(const std::string& vehicleId, float pathFraction, std::function<void()> onPlaced) override;

    // Counted on the current map's vineyard of that id; nothing without one.
    std::pair<int, int> MatureTreeInfo(const std::string& vineyardId) override;
    int SaplingTreeInfo(const std::string& vineyardId) override;

    std::vector<StoredProduct> JuiceWarehouseProducts() override;
    // What the owned machines of the current map cannot supply; every juice stage without a map.
    std::vector<ProductType> GetProductsTypeCantProduce() override;
    bool IsRawWarehouseFull() override;
    float JuiceWarehouseCapacityPercent() override;

    // The camera, through the navigation manager.
    void ForceResetCamera() override;
    void Focus(const std::string& id, bool hasZoom, bool saveSizeBeforeFocus) override;
    void ZoomCameraFocus() override;

    // Products as the orders value them, in the list's order; dead handles are skipped.
    static std::vector<StoredProduct> Describe(const ProductList& products);
};
