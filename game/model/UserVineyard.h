#pragma once
// One owned vineyard plot: its kind, the tree it grows at the tree's level, and the buffs that tree gives.
#include "engine/base/OrderedMap.h"
#include "game/data/ConfigVineyard.h"

#include <string>
#include <vector>

namespace Quillon {

class UserVineyard {
public:
    // Looks the rows up; the buffs are filled but not handed to BuffManager.
    UserVineyard(std::string id, std::string kind, int treeLevel);
    // A new kind: the old tree's buffs leave every former target and the new tree's are registered.
    void UpdateKind(std::string kind, int treeLevel);

    const std::string& Id() const { return _id; }
    const std::string& Kind() const { return _kind; }
    int TreeLevel() const { return _treeLevel; }

    const ConfigKindOfVineyardData& KindDat() const { return _kindDat; }
    const ConfigTreeData& TreeDat() const { return _treeDat; }
    // All-zero rows when the tables have none for this tree and level.
    const ConfigTreeUpgradeData& TreeUpgradeDat() const { return _treeUpgradeDat; }
    const ConfigTreeUpgradeStatData& TreeUpgradeStatDat() const { return _treeUpgradeStatDat; }
    const std::vector<std::string>& BuffTargets() const { return _buffTargets; }
    // Target id -> {attribute: value}, one entry per target.
    const OrderedMap<std::string, OrderedMap<AttributeType, float>>& CurrentBuff() const { return _currentBuff; }

private:
    void LookUpRows();
    void FillBuffs();

    std::string _id;
    std::string _kind;
    int _treeLevel = 1;
    ConfigKindOfVineyardData _kindDat;
    ConfigTreeData _treeDat;
    ConfigTreeUpgradeData _treeUpgradeDat;
    ConfigTreeUpgradeStatData _treeUpgradeStatDat;
    std::vector<std::string> _buffTargets;
    OrderedMap<std::string, OrderedMap<AttributeType, float>> _currentBuff;
};

} // namespace Quillon
