#pragma once
// World objects by id, and the camera driven onto them. Screens, the tutorial and the map ask for a machine, a
// vineyard, a vehicle row or "Seaport" by id. The registry outlives maps: the objects of a new map register again
// under their ids and replace the old entries, and an entry whose object is gone reads as missing. An id that no
// object has registered is looked up among the current map's machines, vineyards and vehicles.
#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "framework/core/Lifetime.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class MainCamera;
class NavigationObject;

class NavigationManager : public Quillon::Single<NavigationManager> {
public:
    // Registry
    void Register(const std::string& id, NavigationObject& navigationObject);
    // The object's node; null when the id names nothing on the map.
    Node* GetNavigationGameObject(const std::string& id) const;

    // Camera. Each does nothing without a map camera; the focus operations also nothing for an unknown id.
    // Tweens onto the object (see MainCamera::Focus).
    void Focus(const std::string& id, bool hasZoom, bool saveSizeBeforeFocus);
    // Jumps onto the object.
    void ForceFocus(const std::string& id);
    // Back to the zoom in force before the focus.
    void UnFocus();
    // Fully zoomed out.
    void ForceResetCamera();

    // Sleeping vehicles as (vehicle row id, node), the one asleep longest first. The camera goes, keeping its size,
    // to the first of "WheelBarrow_5", "WheelBarrow_Seaport" and "RawGrapeWapon" that sleeps, tried in that order,
    // else to the first of the list. Nothing when none sleeps.
    void FocusSleepingVehicle(const std::vector<std::pair<std::string, Node*>>& sleeping);

private:
    friend class Quillon::Single<NavigationManager>;
    NavigationManager() = default;

    // The map camera of the scene; taken again when the one held is gone (a new scene).
    MainCamera* Camera();

    std::unordered_map<std::string, Ref<NavigationObject>> _navigationObjects;
    Ref<MainCamera> _mainCamera;
};
