#pragma once
// One machine as the world and the screens see it: its rows, its two levels, and what they cost and bring.
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"

#include <string>
#include <utility>
#include <vector>

namespace Quillon {

class UserMachineData {
public:
    // Copies the machine's rows (the map row of the current map) and parses its milestone lists. The follow-machine
    // buffs are published by PublishFollowBuffs, once the wrapper is in the cache.
    UserMachineData(std::string id, std::pair<int, int> level);
    void PublishFollowBuffs() const;

    const std::string& Id() const { return _id; }
    std::pair<int, int> Level() const { return {_upgradeLevel, _evolveLevel}; }
    std::pair<int, int> NextLevel() const { return {_upgradeLevel + 1, _evolveLevel + 1}; }
    void SetLevel(std::pair<int, int> level);
    ::MachineType MachineType() const { return _upgrade.MachineType; }
    bool IsOwned() const;

    const ConfigMachineData& MachineRow() const { return _machine; }
    const ConfigUpgradeMachinesData& UpgradeRow() const { return _upgrade; }
    const ConfigEvolveMachinesData& EvolveRow() const { return _evolve; }
    // An all-zero row when the current map has none for this machine.
    const ConfigMapEvolveData& MapEvolveRow() const { return _mapEvolve; }

    // Costs: CostBase x CostRate^(level + 1), kept as the last computed.
    double CostUpgrade();
    double CostEvolve();
    double CostAtLevel() const { return _costAtLevel; }
    double CostEvolveAtLevel() const { return _costEvolveAtLevel; }

    // Checks against the current balance.
    bool CanUpgrade();
    bool CanUpgradeEvolve();
    bool CanEvolve();
    bool MaxUpgrade() const { return _upgradeLevel >= _machine.MaxLevelUpgrade; }
    bool MaxEvolve() const { return _evolveLevel >= _machine.MaxLevelEvolve; }
    // The next evolve level is a milestone.
    bool AtEvolveMilestone() const;
    // The machine's manager card is owned at the level the next milestone needs.
    bool FitNpcLevel() const;
    // (manager id, level needed) for the next evolve level; ("", -1) when it is not a milestone.
    std::pair<std::string, int> EvolveNPCInfo() const;

    // Milestones. The visuals pick the model by EvolveLevelIndex and the animation by CurrentEvolveMilestone.
    int EvolveLevelIndex() const;
    int CurrentEvolveMilestone() const;
    int MaxEvolveMilestoneLevel() const;
    // The level shown as "Evolve: Lv.{0}": the milestone's level minus one, for milestones 0 to 2.
    int GetLevelRequireToEvolve(int milestone) const;
    int UpgradeMultiplierIndex() const;
    // The entry at the index, or the last one past the end.
    int UpgradeMultiplierLevelMilestone(int index) const;
    float UpgradeIncomeMultiplierValue(int index) const;
    bool HasMilestones() const { return _hasLists; }
    const std::vector<int>& UpgradeMilestones() const { return _upgradeMilestones; }
    const std::vector<float>& IncomeMultipliers() const { return _incomeMultipliers; }
    const std::vector<int>& EvolveMilestones() const { return _evolveMilestones; }
    const std::vector<int>& ManagerLevelsNeeded() const { return _managerLevels; }

    // Income and time. Income is coins per minute with every buff; the others are its steps.
    double GetUpgradeIncome() const;
    float CalcProcessingTime() const;
    float ProcessTime();
    double EvolveIncome() const;
    double CalcTotalIncome() const;
    double Income();

private:
    void ParseLists();

    std::string _id;
    int _upgradeLevel = 1;
    int _evolveLevel = 1;
    ConfigMachineData _machine;
    ConfigUpgradeMachinesData _upgrade;
    ConfigEvolveMachinesData _evolve;
    ConfigMapEvolveData _mapEvolve;

    bool _hasLists = false;
    std::vector<int> _upgradeMilestones;
    std::vector<float> _incomeMultipliers;
    std::vector<int> _evolveMilestones;
    std::vector<int> _managerLevels;

    double _costAtLevel = 0;
    double _costEvolveAtLevel = 0;
    double _income = 0;
    float _processTime = 0;
};

} // namespace Quillon
