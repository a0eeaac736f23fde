/*
 * Turns a card id and a stand point into a character on the map. InitNpcManager finds the row and
 * has the map spawn the prefab; the character's own Init then calls back into InitDriverManager,
 * which lists it.
 */
#include "game/world/characters/NPCManagerController.h"

#include "game/data/ConfigNPCManager.h"
#include "game/world/characters/NPCManager.h"
#include "game/world/map/Map.h"

NPCManager* NPCManagerController::InitNpcManager(Map& map, const std::vector<Ref<Node>>& standPoints,
                                                 const std::string& id) {
    if (standPoints.empty()) return nullptr;
    return InitNpcManager(map, standPoints.front().Get(), id);
}

NPCManager* NPCManagerController::InitNpcManager(Map& map, Node* standPoint, const std::string& id) {
    if (!standPoint || id.empty()) return nullptr;
    const auto& rows = Quillon::ConfigNPCManager::Instance().Index();
    auto row = rows.find(id);
    if (row == rows.end()) return nullptr;
    // The braces hold the Init data in the order NPCManager::Init reads it: row first, then stand
    // point.
    MainObject* object = map.Spawn(PrefabPath, standPoint, {row->second, standPoint});
    auto* manager = dynamic_cast<NPCManager*>(object);
    if (!manager) return nullptr;
    manager->GetNode().SetName(id);
    return manager;
}

void NPCManagerController::InitDriverManager(INPCManager* manager) {
    // INPCManager is not taken as an Object, so the handle needs this cast; a manager that is no
    // Object is left out of the list.
    if (auto* object = dynamic_cast<Object*>(manager)) _listManager.emplace_back(*object);
}
