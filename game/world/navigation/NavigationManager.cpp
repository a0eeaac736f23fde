/*
 * Resolves ids to scene nodes and sends the main camera to them. Registered objects are tried
 * first, then the current map, and a focus happens only when both a node and a camera are found.
 * Both the registry and the camera are kept as checked handles, so destroyed objects read as null
 * without being unregistered.
 */
#include "game/world/navigation/NavigationManager.h"

#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationObject.h"

#include <algorithm>
#include <array>

namespace {
// Whom the camera wakes first: the vehicles that keep the orders and the quay going, then the grape wagon.
const std::array<std::string, 3> SleeperPriority{"WheelBarrow_5", "WheelBarrow_Seaport", "RawGrapeWapon"};
} // namespace

void NavigationManager::Register(const std::string& id, NavigationObject& navigationObject) {
    _navigationObjects[id] = Ref<NavigationObject>(&navigationObject);
}

Node* NavigationManager::GetNavigationGameObject(const std::string& id) const {
    // An entry whose object has died does not end the search; the id falls through to the map
    // below.
    if (auto entry = _navigationObjects.find(id); entry != _navigationObjects.end() && entry->second)
        return &entry->second->GetNode();
    Map* map = Map::Instance();
    MainObject* object = map ? map->FindById(id) : nullptr;
    return object ? &object->GetNode() : nullptr;
}

MainCamera* NavigationManager::Camera() {
    // If the scene has no camera yet the handle stays null, and the next call tries again.
    if (!_mainCamera) _mainCamera = Ref<MainCamera>(MainCamera::Current());
    return _mainCamera.Get();
}

void NavigationManager::Focus(const std::string& id, bool hasZoom, bool saveSizeBeforeFocus) {
    Node* target = GetNavigationGameObject(id);
    MainCamera* camera = Camera();
    if (target && camera) camera->Focus(*target, hasZoom, saveSizeBeforeFocus);
}

void NavigationManager::ForceFocus(const std::string& id) {
    Node* target = GetNavigationGameObject(id);
    MainCamera* camera = Camera();
    if (target && camera) camera->ForceFocus(*target);
}

void NavigationManager::UnFocus() {
    if (MainCamera* camera = Camera()) camera->UnFocus();
}

void NavigationManager::ForceResetCamera() {
    if (MainCamera* camera = Camera()) camera->ForceResetCamera();
}

void NavigationManager::FocusSleepingVehicle(const std::vector<std::pair<std::string, Node*>>& sleeping) {
    MainCamera* camera = Camera();
    if (sleeping.empty() || !camera) return;
    // Priority beats sleeping time: with "RawGrapeWapon" first in the list and
    // "WheelBarrow_Seaport" second, the camera goes to the second. Entries with a null node are
    // passed over.
    for (const std::string& id : SleeperPriority) {
        auto first = std::find_if(sleeping.begin(), sleeping.end(),
                                  [&id](const auto& vehicle) { return vehicle.first == id && vehicle.second; });
        if (first == sleeping.end()) continue;
        camera->Focus(*first->second, false, true);
        return;
    }
    // Only the front entry is tried here; if its node is null the camera stays put.
    if (Node* longest = sleeping.front().second) camera->Focus(*longest, false, true);
}
