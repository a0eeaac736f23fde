/*
 * Works out the hiring prices, training cost, pace and earnings of one vineyard worker id. The
 * constructor copies the id's row from one of two tables and parses its lists; later calls compute
 * from that row, the level, the buffs and the tutorial state. CalcProcessingTime feeds
 * CalcTotalIncome, which feeds Income, where the buffs are multiplied in. CanHire, CostUpgrade,
 * ProcessTime and Income also store their result, so the stored values are only as fresh as the
 * last such call.
 */
#include "game/model/UserNPCOfVineYard.h"

#include "framework/core/DataUtil.h"
#include "game/data/ConfigNPC.h"
#include "game/model/UserData.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/TutorialManager.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

namespace {
double Balance() { return CoinManager::Instance().TotalCoin(); }

// The harvester tutorial's fixed pace, by the number of workers of the id.
constexpr double TutorialIncomeFew = 5.4;
constexpr double TutorialIncomeMany = 5.472;
constexpr float TutorialCycleFew = 45;
constexpr float TutorialCycleMany = 11.4f;
// Up to two workers earn 5.4 in 45 s, which is 7.2 a minute each before buffs; from three on it is
// 5.472 in 11.4 s, or 28.8 a minute.
constexpr int TutorialFew = 2;
constexpr float PlanterCycle = 20;
} // namespace

UserNPCOfVineYard::UserNPCOfVineYard(std::string id, int level) : _id(std::move(id)), _level(level) {
    const auto& harvesters = ConfigHarvester::Instance().Index();
    if (auto row = harvesters.find(_id); row != harvesters.end()) {
        _type = VinyardNpc::Harvester;
        _harvester = row->second;
        _quantities = DataUtil::ArrayGet<int>(_harvester.Quantity);
        _costs = DataUtil::ArrayGet<double>(_harvester.Cost);
        return;
    }
    _type = VinyardNpc::Planter;
    // There is no fallback here: an id that the harvester table lacks must be in the planter
    // table.
    _planter = ConfigPlanter::Instance().Index().at(_id);
    _quantities = DataUtil::ArrayGet<int>(_planter.Quantity);
    _costs = DataUtil::ArrayGet<double>(_planter.Cost);
}

// With quantities 5, 10 and costs 100, 300: asking for 3 gives (true, 0), 5 gives price 100, and 7
// gives (false, -1) because it lies between two listed counts. A refusal with -1 leaves the stored
// hire cost as it was.
std::pair<bool, double> UserNPCOfVineYard::CanHire(int quantity) {
    if (_quantities.empty()) return {false, -1};
    if (quantity < *std::min_element(_quantities.begin(), _quantities.end())) {
        _costHireAtLevel = 0;
        return {true, 0};
    }
    auto milestone = std::find(_quantities.begin(), _quantities.end(), quantity);
    size_t at = static_cast<size_t>(milestone - _quantities.begin());
    // A cost list shorter than the quantities makes the last counts impossible to hire instead of
    // reading past its end.
    if (milestone == _quantities.end() || at >= _costs.size()) return {false, -1};
    _costHireAtLevel = _costs[at];
    return {_costHireAtLevel <= Balance(), _costHireAtLevel};
}

int UserNPCOfVineYard::MaxQuantity() const {
    return _quantities.empty() ? 0 : *std::max_element(_quantities.begin(), _quantities.end());
}

double UserNPCOfVineYard::CostUpgrade() {
    _costAtLevel = TrainCostBase() * std::pow(TrainCostRate(), _level);
    return _costAtLevel;
}

// The level is tested first, so at the top level the training cost is neither computed nor stored
// again.
bool UserNPCOfVineYard::CanUpgrade() { return _level < MaxLevel() && CostUpgrade() <= Balance(); }

// An id without a row gets 0, which makes CanUpgrade refuse from level 0 upwards.
int UserNPCOfVineYard::MaxLevel() const {
    const auto& npcs = ConfigNPC::Instance().Index();
    auto row = npcs.find(_id);
    return row == npcs.end() ? 0 : row->second.MaxLevel;
}

// Planters are handled before the tutorial test, so the tutorial pace never touches them. At rate
// 1.5 and level 2 a planter earns 2 x 2.25 + 1 = 5.5, and a harvester with an average tree income
// of 10 earns 10 x 3.25 = 32.5.
double UserNPCOfVineYard::IncomePerPerson() const {
    if (_type == VinyardNpc::Planter) return 2 * std::pow(IncomeRate(), _level) + 1;
    if (TutorialManager::Instance().IsActiveHavesterTutorialAttribute()) {
        int hired = HiredOfThisId();
        if (hired <= 0) return 0;
        return hired <= TutorialFew ? TutorialIncomeFew : TutorialIncomeMany;
    }
    return VineyardService::Instance().AvgIncomeOfTree() * (std::pow(IncomeRate(), _level) + 1);
}

float UserNPCOfVineYard::CalcProcessingTime() const {
    const BuffManager& buffs = BuffManager::Instance();
    // The buff factor multiplies the time, not the pace: 0.5 would turn the 20 s into 10 s. The
    // tutorial cycle below takes no buff.
    if (_type == VinyardNpc::Planter) return PlanterCycle * buffs.GetBuffTarget(_id, AttributeType::Speed);
    if (TutorialManager::Instance().IsActiveHavesterTutorialAttribute())
        return HiredOfThisId() <= TutorialFew ? TutorialCycleFew : TutorialCycleMany;
    float strokes = Atk() * AtkSpeed();
    // Written as a negated test so that NaN is caught along with 0. The 0 returned means no
    // working cycle, and CalcTotalIncome turns it into no income.
    if (!(strokes > 0)) return 0;
    return VineyardService::Instance().AvgTreeHp() / strokes * buffs.GetBuffTarget(_id, AttributeType::Speed);
}

float UserNPCOfVineYard::ProcessTime() {
    _processTime = CalcProcessingTime();
    return _processTime;
}

// Grows linearly with the level up to the cap: base 2, rate 0.5 and level 4 give 4, or AtkMax if
// that is lower.
float UserNPCOfVineYard::Atk() const {
    return std::min(_harvester.AtkBase + _harvester.AtkRate * static_cast<float>(_level), _harvester.AtkMax);
}

float UserNPCOfVineYard::AtkSpeed() const {
    return std::min(_harvester.AspdBase + _harvester.AspdRate * static_cast<float>(_level), _harvester.AspdMax);
}

double UserNPCOfVineYard::IncomePerCycle() const {
    const BuffManager& buffs = BuffManager::Instance();
    return IncomePerPerson() * buffs.GetAllBuffIncome() * buffs.GetBuffTarget(_id, AttributeType::InCome);
}

double UserNPCOfVineYard::Income() {
    const BuffManager& buffs = BuffManager::Instance();
    _income = CalcTotalIncome() * buffs.GetAllBuffIncome() * buffs.GetBuffTarget(_id, AttributeType::InCome);
    return _income;
}

double UserNPCOfVineYard::CalcTotalIncome() const {
    float cycle = CalcProcessingTime();
    if (!(cycle > 0)) return 0;
    // Scales one cycle to a minute: 5.4 over 45 s gives 7.2.
    return IncomePerPerson() / cycle * 60;
}

double UserNPCOfVineYard::IncomeRate() const {
    return _type == VinyardNpc::Harvester ? _harvester.IncomeRate : _planter.IncomeRate;
}

double UserNPCOfVineYard::TrainCostBase() const {
    return _type == VinyardNpc::Harvester ? _harvester.TrainCostBase : _planter.TrainCostBase;
}

double UserNPCOfVineYard::TrainCostRate() const {
    return _type == VinyardNpc::Harvester ? _harvester.TrainCostRate : _planter.TrainCostRate;
}

int UserNPCOfVineYard::HiredOfThisId() const {
    auto record = UserData::NPCOfVineyardData.Value();
    // No saved record counts as nobody hired; in the tutorial that means an income of 0 but still
    // the 45 s cycle.
    return record ? record->Hired(_id) : 0;
}

} // namespace Quillon
