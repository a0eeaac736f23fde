#pragma once
// What the economy asks of the production world: build or tear down the map, play an effect at a world position,
// read what only the world objects know. The world installs its implementation; until then every request is ignored
// and every question gets an empty answer, so that the economy runs, and is tested, without a world.
#include "game/data/ConfigMap.h"
#include "game/data/TableEnums.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class EventManager;

// A product in one of the world's stores, as the orders value it.
struct StoredProduct {
    ProductType Type = ProductType::Product_0;
    double CoinValue = 0;
    float LogValue = 0;
    // A package: how many products it holds.
    int QuantityProductContain = 0;
};

class WorldPort {
public:
    virtual ~WorldPort() = default;

    // The installed port, or one that does nothing.
    static WorldPort& Get();
    // Null puts the do-nothing port back. An installed port is dropped when the run is torn down.
    static void Install(std::shared_ptr<WorldPort> port);

    // The game's event bus, which the map hands out as Map::Events(). Made on first use, for the whole run.
    static EventManager& Events();

    // The map
    // Makes the map from its template at the row's Path; the new map builds its world on its first frame.
    virtual void CreateMap(const Quillon::ConfigMapData& /*row*/) {}
    // Destroys the current map at once, with every object on it.
    virtual void DestroyMap() {}
    virtual void BackCameraToInitPoint() {}

    // Effects
    // The pooled coin burst over an object that has just earned.
    virtual void PlayCoinEffect(const glm::vec3& /*position*/) {}

    // Vineyards on the map
    // (full sub-stores, all sub-stores) of the vineyard object.
    virtual std::pair<int, int> MatureTreeInfo(const std::string& /*vineyardId*/) { return {0, 0}; }
    // Products on the vineyard that have started growing.
    virtual int SaplingTreeInfo(const std::string& /*vineyardId*/) { return 0; }

    // Orders
    // The goods in the juice warehouse, which customers order from, in the store's order.
    virtual std::vector<StoredProduct> JuiceWarehouseProducts() { return {}; }
    // The juice stages that the owned machines cannot supply: Product_3, 4 and 5 in that order, as each applies.
    virtual std::vector<ProductType> GetProductsTypeCantProduce() { return {}; }

    // Stores, as the timed offers look at them
    // The raw-grape warehouse can take nothing more; false without one.
    virtual bool IsRawWarehouseFull() { return false; }
    // How full the juice warehouse is, 0 to 1; 0 without one.
    virtual float JuiceWarehouseCapacityPercent() { return 0; }

    // The camera
    // Zoomed fully out.
    virtual void ForceResetCamera() {}
    // Onto the world object of the id (a machine, a vineyard, a vehicle row, "Seaport").
    virtual void Focus(const std::string& /*id*/, bool /*hasZoom*/, bool /*saveSizeBeforeFocus*/) {}
    // Onto a sleeping vehicle.
    virtual void ZoomCameraFocus() {}

    // Vehicles
    // Shows off a vehicle just bought: the first one of the id jumps to that fraction of its path a few frames on,
    // and onPlaced runs then; both die with the vehicle. False, with nothing done, when the map has none.
    // Taken by value for the map, which keeps it.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual bool PresentVehicle(const std::string& /*vehicleId*/, float /*pathFraction*/,
                                std::function<void()> /*onPlaced*/) {
        return false;
    }
    // NOLINTEND(performance-unnecessary-value-param)
};
