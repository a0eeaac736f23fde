/*
 * Turns reported behaviours into calls on the story missions, the battle pass and the tutorial.
 * Track picks a handler by behaviour and unpacks the loose values into the types that handler
 * takes, and a handler called directly does the same work. Progress travels in two ways: Increase
 * adds an amount for things that are counted, while Replace hands over a state as it stands now.
 * The last argument of those calls is the object the progress belongs to, sent as text whether it
 * began as an id, an enum value or a number.
 */
#include "game/services/progression/TrackingManager.h"

#include "engine/base/Reflect.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMission.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/TutorialManager.h"

#include <string>

using namespace Quillon;

namespace {

// The value at that place when it is of that kind; else the kind's zero, as an empty report.
template <class T>
T ValueAt(std::initializer_list<TrackingValue> data, size_t at) {
    // Tested first because begin() + at would otherwise run past the list; a call without values
    // ends here with T{}.
    if (at >= data.size()) return T{};
    // get_if wants the exact alternative and converts nothing: an amount written as 5 is held as
    // int, so SpendResource asking for a double gets null and reports 0. Such callers must pass
    // 5.0.
    const T* value = std::get_if<T>(data.begin() + at);
    return value ? *value : T{};
}

// The temporary string lives until the handler called in Track returns, so the handlers can take
// it by const reference.
std::string IdAt(std::initializer_list<TrackingValue> data) { return std::string(ValueAt<std::string_view>(data, 0)); }

MissionManager& Missions() { return MissionManager::Instance(); }
BattlePassManager& Pass() { return BattlePassManager::Instance(); }

} // namespace

void TrackingManager::Track(TrackingPlacement placement, TrackingBehavior behavior,
                            std::initializer_list<TrackingValue> data) {
    switch (behavior) {
    case TrackingBehavior::UnlockMachine:
        return Track_UnlockMachine(placement, IdAt(data));
    case TrackingBehavior::UpgradeMachine:
        return Track_UpgradeMachine(placement, IdAt(data));
    case TrackingBehavior::UnlockManager:
        return Track_UnlockManager(placement, IdAt(data));
    case TrackingBehavior::UpgradeManager:
        return Track_UpgradeManager(placement, IdAt(data));
    case TrackingBehavior::HireWorker:
        return Track_HireWorker(placement);
    case TrackingBehavior::ChopTree:
        return Track_ChopTree(placement);
    case TrackingBehavior::PlantTree:
        return Track_PlantTree(placement);
    case TrackingBehavior::ProduceProduct:
        return Track_ProduceProduct(placement, ValueAt<int>(data, 0), ValueAt<ProductType>(data, 1));
    case TrackingBehavior::CompleteOrder:
        return Track_CompleteOrder(placement);
    case TrackingBehavior::CompleteWorkshopOrder:
        return Track_CompleteWorkshopOrder(placement);
    case TrackingBehavior::PurchaseForest:
        return Track_PurchaseForest(placement, IdAt(data));
    case TrackingBehavior::WorldPrestige:
        return Track_WorldPrestige(placement, ValueAt<int>(data, 0));
    case TrackingBehavior::BuildSeaportComplete:
        return Track_BuildSeaportComplete(placement);
    case TrackingBehavior::OpenSpecialDeliveryBox:
        return Track_OpenSpecialDeliveryBox(placement);
    case TrackingBehavior::SpendResource:
        return Track_SpendResource(placement, ValueAt<double>(data, 0), ValueAt<RewardType>(data, 1));
    case TrackingBehavior::EarnResource:
        return Track_EarnResource(placement, ValueAt<double>(data, 0), ValueAt<RewardType>(data, 1));
    case TrackingBehavior::OpenChest:
        return Track_OpenChest(placement, ValueAt<ChestType>(data, 0));
    case TrackingBehavior::UnlockEvolvePortOrder:
        return Track_UnlockEvolvePortOrder(placement);
    // OpenEventLeaderBoard and Count end here, and so does a number the enum does not list, such
    // as 14.
    default:
        return;
    }
}

void TrackingManager::Track_UnlockMachine(TrackingPlacement, const std::string& machineId) {
    auto missions = UserData::MissionData.Value();
    // Testing the flag as well keeps later reports of the same machine from raising MissionData
    // again.
    if (machineId == "CrusherMachine_2" && !missions->IsUnlockMissionListButton) {
        missions->IsUnlockMissionListButton = true;
        UserData::MissionData.Raise();
    }
    // CompleteCurrentTutorial ends whatever step is current, so the step has to be checked before
    // the call.
    if (machineId == "CrusherMachine_1" && UserData::TutorialData.Value()->CurrentStep == TutorialStep::BuildMachine2)
        TutorialManager::Instance().CompleteCurrentTutorial();
    Missions().ReplaceMissionProgress(MissionType::UnlockMachine, 1, machineId);
    // An unlock also counts as level 1 for this machine's upgrade missions, which therefore move
    // before the first upgrade is reported.
    Missions().ReplaceMissionProgress(MissionType::UpgradeMachine, 1, machineId);
}

void TrackingManager::Track_UpgradeMachine(TrackingPlacement, const std::string& machineId) {
    const int level = UserData::MachineData.Value()->SavedLevel(machineId).first;
    const TutorialStep step = UserData::TutorialData.Value()->CurrentStep;
    auto& tutorial = TutorialManager::Instance();
    const auto& machines = ConfigMachine::Instance().dataArray();
    // The running lesson goes first, and one report does only one of the two. If the first machine
    // is at 25 while UpgradeMachine3 is current, this report completes the lesson and
    // BuildMachine1 can be queued by a later one. Using >= also accepts a report that arrives past
    // the mark.
    if (level >= 10 && step == TutorialStep::UpgradeMachine3) {
        tutorial.CompleteCurrentTutorial();
    } else if (!tutorial.IsTriggeredTutorial(TutorialStep::BuildMachine1) && !machines.empty() &&
               machines.front().ID == machineId && level >= 25) {
        tutorial.AddTutorial(TutorialStep::BuildMachine1);
    }
    // The level itself is sent, not the gain, so reporting the same level twice changes nothing.
    Missions().ReplaceMissionProgress(MissionType::UpgradeMachine, level, machineId);
}

void TrackingManager::Track_UnlockManager(TrackingPlacement, const std::string& managerId) {
    TrackOwnManager(managerId);
}

void TrackingManager::Track_UpgradeManager(TrackingPlacement, const std::string& managerId) {
    TrackOwnManager(managerId);
    // The battle pass counts upgrades only; unlocking a manager reaches just the story missions.
    Pass().IncreaseMissionProgress(BattlePassMissionType::UpgradeManager, 1, "");
}

void TrackingManager::TrackOwnManager(const std::string& managerId) {
    auto& managers = NPCManagerService::Instance();
    auto manager = managers.GetInfo(managerId);
    // An unknown manager moves no story mission, though Track_UpgradeManager still counts the
    // upgrade for the battle pass.
    if (!manager) return;
    const int level = manager->Level();
    // The count is taken afresh from the managers instead of adding 1. For a manager now at level
    // 3, the number comes from GetNumberNPCGreaterThanLevel(3) and the object is "3".
    Missions().ReplaceMissionProgress(MissionType::OwnManager, managers.GetNumberNPCGreaterThanLevel(level),
                                      std::to_string(level));
}

void TrackingManager::Track_HireWorker(TrackingPlacement) {
    Missions().IncreaseMissionProgress(MissionType::HireWorker, 1, "");
}

void TrackingManager::Track_ChopTree(TrackingPlacement) {
    Missions().IncreaseMissionProgress(MissionType::ChopTree, 1, "");
    Pass().IncreaseMissionProgress(BattlePassMissionType::ChopTree, 1, "");
}

void TrackingManager::Track_PlantTree(TrackingPlacement) {
    Missions().IncreaseMissionProgress(MissionType::PlantTree, 1, "");
    Pass().IncreaseMissionProgress(BattlePassMissionType::PlantTree, 1, "");
}

void TrackingManager::Track_ProduceProduct(TrackingPlacement, int amount, ProductType type) {
    // The object is the text EnumName gives for the product, so the missions are matched by name
    // and not by number.
    Missions().IncreaseMissionProgress(MissionType::ProduceProduct, amount, EnumName(type));
}

void TrackingManager::Track_CompleteOrder(TrackingPlacement) {
    auto& tutorial = TutorialManager::Instance();
    // AddTutorial appends without looking for duplicates, so this test is what keeps the second
    // and later orders from queueing the step again.
    if (!tutorial.IsTriggeredTutorial(TutorialStep::Manager1)) tutorial.AddTutorial(TutorialStep::Manager1);
    Missions().IncreaseMissionProgress(MissionType::CompleteOrder, 1, "");
    Pass().IncreaseMissionProgress(BattlePassMissionType::CompleteOrder, 1, "");
    // Experience is paid for each order, apart from the mission progress above.
    Pass().AddExp(BattlePassManager::EXP_EACH_NORMAL_ORDER);
}

void TrackingManager::Track_CompleteWorkshopOrder(TrackingPlacement) {
    Missions().IncreaseMissionProgress(MissionType::CompleteWorkshopOrder, 1, "");
    // One workshop order feeds two story mission types but counts once for the battle pass.
    Missions().IncreaseMissionProgress(MissionType::CompleteWorkshopOrderSpecial, 1, "");
    Pass().IncreaseMissionProgress(BattlePassMissionType::CompleteWorkshopOrder, 1, "");
    Pass().AddExp(BattlePassManager::EXP_EACH_SEAPORT_ORDER);
}

void TrackingManager::Track_PurchaseForest(TrackingPlacement, const std::string& vineyardId) {
    Missions().IncreaseMissionProgress(MissionType::PurchaseForest, 1, vineyardId);
}

void TrackingManager::Track_WorldPrestige(TrackingPlacement, int mapIndex) {
    // The value 1 stands for reached and the map is named by the object: arriving at map 2 sends 1
    // for "2".
    Missions().ReplaceMissionProgress(MissionType::WorldPrestige, 1, std::to_string(mapIndex));
}

void TrackingManager::Track_BuildSeaportComplete(TrackingPlacement) {
    // The object is whatever phase the record holds at this moment, so calling before or after
    // that field moves on decides which mission is addressed.
    const int phase = UserData::SeaportData.Value()->CurrentPhaseToUnlock;
    Missions().ReplaceMissionProgress(MissionType::BuildSeaportComplete, 1, std::to_string(phase));
}

void TrackingManager::Track_OpenSpecialDeliveryBox(TrackingPlacement) {
    Pass().IncreaseMissionProgress(BattlePassMissionType::OpenSpecialDeliveryBox, 1, "");
}

void TrackingManager::Track_SpendResource(TrackingPlacement, double amount, RewardType type) {
    // Spending goes to the battle pass alone; no story mission hears of it.
    Pass().IncreaseMissionProgress(BattlePassMissionType::SpendResource, amount, EnumName(type));
}

void TrackingManager::Track_EarnResource(TrackingPlacement, double amount, RewardType type) {
    const std::string_view name = EnumName(type);
    // Coins have a story mission type of their own and need no object; other rewards share
    // EarnResource and are told apart by name. The battle pass makes no such split: 50 coins
    // become EarnCash 50 here and EarnResource 50 with the coin's name there.
    if (type == RewardType::Coin)
        Missions().IncreaseMissionProgress(MissionType::EarnCash, amount, "");
    else
        Missions().IncreaseMissionProgress(MissionType::EarnResource, amount, name);
    Pass().IncreaseMissionProgress(BattlePassMissionType::EarnResource, amount, name);
}

void TrackingManager::Track_OpenChest(TrackingPlacement, ChestType type) {
    // The story missions count chests of every kind alike, while the battle pass is told which
    // kind was opened.
    Missions().IncreaseMissionProgress(MissionType::OpenChest, 1, "");
    Pass().IncreaseMissionProgress(BattlePassMissionType::OpenChest, 1, EnumName(type));
}

void TrackingManager::Track_UnlockEvolvePortOrder(TrackingPlacement) {
    Pass().IncreaseMissionProgress(BattlePassMissionType::UnlockEvolvePortOrder, 1, "");
}
