#pragma once
// Makes the manager characters that stand beside machines and stores, one per card id the object's row names. A
// character exists whether or not the card is owned; it shows itself once it is (see NPCManager).
//
//     _npcManager = NPCManagerController::Instance().InitNpcManager(*_map, _managerPoints, row.NPCManagerId);
#include "engine/scene/Node.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigMachine.h"
#include "game/world/MainObject.h"

#include <memory>
#include <string>
#include <vector>

class Map;
class NPCManager;
class INPCManager;

class NPCManagerController : public Quillon::Single<NPCManagerController> {
public:
    static inline const std::string PrefabPath = "Prefabs/MainGame/NPCs/NPC_Manager";

    // The character for the card, made at the first stand point and handed to the map. Null, with nothing made, when
    // there is no stand point, the id is empty or no manager row has it.
    NPCManager* InitNpcManager(Map& map, const std::vector<Ref<Node>>& standPoints, const std::string& id);
    NPCManager* InitNpcManager(Map& map, Node* standPoint, const std::string& id);

    // Every character registers itself here when initialised.
    void InitDriverManager(INPCManager* manager);
    size_t ManagerCount() const { return _listManager.size(); }

    // Forgets every registered character; the data is not read.
    void Init(const InitData&) { _listManager.clear(); }
    // The debarker keeps no manager of its own.
    void InitDebarker() {}
    // No character answers for a whole kind of machine: always null.
    INPCManager* GetManagerByType(MachineType) const { return nullptr; }

private:
    friend class Quillon::Single<NPCManagerController>;
    NPCManagerController() = default;

    std::vector<Ref<Object>> _listManager;
};
