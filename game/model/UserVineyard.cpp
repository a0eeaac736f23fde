/*
 * Keeps a plot's table rows and buff map in step with its kind and tree level. The kind names the
 * tree, and the tree with its level selects the upgrade and stat rows from which the buffs are
 * built, so LookUpRows must run before FillBuffs. Only UpdateKind passes buffs to BuffManager.
 */
#include "game/model/UserVineyard.h"

#include "game/services/production/BuffManager.h"

#include <utility>

namespace Quillon {

UserVineyard::UserVineyard(std::string id, std::string kind, int treeLevel)
    : _id(std::move(id)), _kind(std::move(kind)), _treeLevel(treeLevel) {
    LookUpRows();
    FillBuffs();
}

void UserVineyard::UpdateKind(std::string kind, int treeLevel) {
    _kind = std::move(kind);
    _treeLevel = treeLevel;
    LookUpRows();
    // Taken out first: the buff service tells its listeners at every change.
    const std::vector<std::string> former = std::exchange(_buffTargets, {});
    _currentBuff.clear();
    for (const std::string& target : former)
        BuffManager::Instance().RemoveTargetBuff(target, BuffManager::TREE_BUFF, true);
    FillBuffs();
    // Loops over a copy, so the iteration stays valid if a listener changes this plot's buffs
    // during the calls.
    const auto buffs = _currentBuff;
    for (const auto& [target, buff] : buffs)
        BuffManager::Instance().AddTargetBuff(target, BuffManager::TREE_BUFF, buff, true);
}

void UserVineyard::LookUpRows() {
    _kindDat = ConfigKindOfVineyard::Instance().Index().at(_kind);
    _treeDat = ConfigTree::Instance().Index().at(_kindDat.TreeId);
    // Reset first, or a level without a row would keep the values of the former tree. The first
    // matching row wins.
    _treeUpgradeDat = {};
    for (const ConfigTreeUpgradeData& row : ConfigTreeUpgrade::Instance().dataArray()) {
        if (row.Rarity != _treeDat.Rarity || row.Level != _treeLevel) continue;
        _treeUpgradeDat = row;
        break;
    }
    _treeUpgradeStatDat = {};
    for (const ConfigTreeUpgradeStatData& row : ConfigTreeUpgradeStat::Instance().dataArray()) {
        if (row.TreeId != _treeDat.ID_TREE || row.Level != _treeLevel) continue;
        _treeUpgradeStatDat = row;
        break;
    }
}

void UserVineyard::FillBuffs() {
    // Every target gets the same single attribute, and a target listed twice ends up with one
    // entry.
    _buffTargets = _treeDat.BuffTarget;
    OrderedMap<AttributeType, float> buff;
    buff.insert_or_assign(_treeUpgradeStatDat.Buff, _treeUpgradeStatDat.BuffValue);
    for (const std::string& target : _buffTargets)
        _currentBuff.insert_or_assign(target, buff);
}

} // namespace Quillon
