#pragma once
// One vineyard worker id, harvester or planter: its hiring prices, training cost, income per worker and the time one
// working cycle takes.
#include "game/data/ConfigHarvester.h"

#include <boost/describe.hpp>

#include <string>
#include <utility>
#include <vector>

enum class VinyardNpc { Harvester = 0, Planter = 1 };
BOOST_DESCRIBE_ENUM(VinyardNpc, Harvester, Planter)

namespace Quillon {

class UserNPCOfVineYard {
public:
    // A harvester when the harvester table has the id, else a planter; parses the hiring lists.
    UserNPCOfVineYard(std::string id, int level);

    const std::string& Id() const { return _id; }
    VinyardNpc NpcType() const { return _type; }
    // The planter row is all zero for a harvester, and the other way round.
    const ConfigHarvesterData& HarvesterData() const { return _harvester; }
    const ConfigPlanterData& PlanterData() const { return _planter; }
    int Level() const { return _level; }
    void Upgrade(int level) { _level = level; }
    void Hire(int) {}

    // Hiring. Below the first head count a worker is free; only the listed head counts can be hired.
    std::pair<bool, double> CanHire(int quantity);
    int MaxQuantity() const;
    const std::vector<int>& HireQuantities() const { return _quantities; }
    const std::vector<double>& HireCosts() const { return _costs; }
    double CostHireAtLevel() const { return _costHireAtLevel; }

    // Training: TrainCostBase x TrainCostRate^level.
    double CostUpgrade();
    double CostAtLevel() const { return _costAtLevel; }
    bool CanUpgrade();
    int MaxLevel() const;
    bool AtMaxLevel() const { return _level == MaxLevel(); }

    // Coins one worker earns per cycle before the buffs, and the cycle in seconds.
    double IncomePerPerson() const;
    // What one cycle pays: IncomePerPerson with the same buffs as Income, so that a busy worker earns what it shows.
    double IncomePerCycle() const;
    float CalcProcessingTime() const;
    float ProcessTime();
    float Atk() const;
    float AtkSpeed() const;
    // Coins per minute of one worker, with and without the buffs; 0 over a cycle of 0.
    double Income();
    double CalcTotalIncome() const;

private:
    double IncomeRate() const;
    double TrainCostBase() const;
    double TrainCostRate() const;
    int HiredOfThisId() const;

    std::string _id;
    VinyardNpc _type = VinyardNpc::Harvester;
    ConfigHarvesterData _harvester;
    ConfigPlanterData _planter;
    int _level = 1;
    std::vector<int> _quantities;
    std::vector<double> _costs;
    double _income = 0;
    float _processTime = 0;
    double _costAtLevel = 0;
    double _costHireAtLevel = 0;
};

} // namespace Quillon
