#pragma once
// One manager card as the screens and the world see it: its row, level and parts, its attributes now and at the next
// level, the buffs it gives, and whether it can be upgraded, unlocked or automated.
#include "engine/base/OrderedMap.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/TableEnums.h"

#include <string>
#include <utility>
#include <vector>

namespace Quillon {

class UserNPCManager {
public:
    static constexpr int NumPartNeedForUnlock = 1;

    // What a level costs to leave and what it gives.
    struct LevelValue {
        int StarCost = 0;
        float Value = 0;
        int CardCost = 0;
    };

    UserNPCManager(const ConfigNPCManagerData& row, int level, int numPart);
    void UpdateUserNPCManager(int level, int numPart);

    const std::string& ConfigNPCManagerID() const { return _row.ID; }
    ::MachineType MachineType() const { return _row.MachineType; }
    int Level() const { return _level; }
    int PartNum() const { return _partNum; }
    const ConfigNPCManagerData& Config() const { return _row; }
    const std::string& Name() const { return _row.Name; }
    ::Rarity Rarity() const { return _row.Rarity; }
    // The row's machine type by its name.
    std::string Machine() const;
    // Rows of a storage manager; an all-zero row for the others.
    const ConfigNPCStorageManagerData& StorageRow() const { return _storage; }

    // Levels and costs. A level outside the lists gives (0, 0, 1); the top level costs nothing more.
    LevelValue GetValueAtLevel(int level) const;
    LevelValue ValueAtLevel() const { return GetValueAtLevel(_level); }
    bool IsMax() const;
    bool CanUpgrade() const;
    bool CanUnlock() const { return _level == 0; }
    bool Owned() const { return _level > 0; }
    bool IncludeData() const { return !_row.UpgradeValue.empty(); }

    // Automation, for wagons, storage and barrows: (on at this level, level it needs), or (false, -1).
    bool Automable() const;
    std::pair<bool, int> AutomationInfo() const;

    // Attributes now and at the next level, and the buff effects given; recomputed by PrepairData.
    const OrderedMap<AttributeType, float>& GetCurrentAttributes() const { return _current; }
    const OrderedMap<AttributeType, float>& GetNextAttributes() const { return _next; }
    const OrderedMap<BuffEffect, float>& BuffEffects() const { return _buffEffects; }
    void PrepairData();

    // Whether the card's unlock condition is met, with the hint to show when it is not.
    std::pair<bool, std::string> FitUnlock() const;

private:
    void SetAttribute(AttributeType type, float current, float next);
    void PrepareVehicleManager();
    void PrepareStorageManager();
    void PrepareMachineManager();
    void PrepareSalesManager();
    std::pair<bool, std::string> FitMachineUnlock() const;
    std::pair<bool, std::string> FitMapUnlock() const;

    ConfigNPCManagerData _row;
    ConfigNPCStorageManagerData _storage;
    std::vector<ConfigNPCManagerUpgradeRequireData> _upgradeRequire;
    int _level = 0;
    int _partNum = 0;
    OrderedMap<AttributeType, float> _current;
    OrderedMap<AttributeType, float> _next;
    OrderedMap<BuffEffect, float> _buffEffects;
};

} // namespace Quillon
