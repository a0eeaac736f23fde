// The map's side of navigation: finding its world objects by row id, and the sleeping vehicle to look at.
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationManager.h"
#include "game/world/stores/StoreBase.h"

#include <algorithm>

MainObject* Map::FindById(const std::string& id) const {
    if (id == "Seaport") return _seaport.Get();
    for (const Entry& machine : _machines)
        if (machine.id == id && machine.object) return machine.object.Get();
    if (StoreBase* vineyard = GetVineyar(id)) return vineyard;
    // Copies of a vehicle share the id; the one spawned last stands for them.
    auto vehicle = std::find_if(_vehicles.rbegin(), _vehicles.rend(),
                                [&id](const Entry& entry) { return entry.id == id && entry.object; });
    return vehicle == _vehicles.rend() ? nullptr : vehicle->object.Get();
}

std::string Map::VehicleId(const MainObject* vehicle) const {
    for (const Entry& entry : _vehicles)
        if (entry.object.Raw() == vehicle) return entry.id;
    return {};
}

void Map::LookAtShownCopies(std::vector<std::pair<std::string, Node*>>& sleeping) const {
    for (auto& [id, node] : sleeping) {
        for (const Entry& entry : _vehicles) {
            if (entry.id != id || !entry.object) continue;
            Node* copy = &entry.object->GetNode();
            auto asleep = std::find_if(sleeping.begin(), sleeping.end(),
                                       [copy](const auto& other) { return other.second == copy; });
            if (asleep == sleeping.end()) continue;
            node = copy;
            break;
        }
    }
}

void Map::FocusSleepingVehicle(const std::vector<std::pair<std::string, Node*>>& sleeping) {
    NavigationManager::Instance().FocusSleepingVehicle(sleeping);
}
