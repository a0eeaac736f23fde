#pragma once
// The steps of the guided tutorial: how each is queued and shown, what ends it, what follows it, where a restarted
// game picks up again, and what the guide says.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>

// The numbers are saved and fixed; the misspellings are part of the names.
enum class TutorialStep {
    None = 0,
    Introduce = 1,
    Reason = 2,
    Inheriting = 3,
    PlayerRole = 4,
    HireWorker1 = 5,
    HireWorker2 = 6,
    HireWorker3 = 7,
    PurchaseVehicle1 = 8,
    PurchaseVehicle2 = 9,
    UgpradeMachine1 = 10,
    UpgradeMachine2 = 11,
    UpgradeMachine3 = 12,
    BuildMachine1 = 13,
    BuildMachine2 = 14,
    HirePlanter1 = 15,
    HirePlanter2 = 16,
    HirePlanter3 = 17,
    ClaimMissionRewards = 18,
    GetOrder = 19,
    Manager1 = 20,
    Manager2 = 21,
    Manager3 = 22,
    WakeDriverFirst1 = 23,
    WakeDriverFirst2 = 24,
    WakeDriverSecond1 = 25,
    SeaportIntroduce1 = 26,
    SeaportIntroduce2 = 27,
    SeaportIntroduce3 = 28,
    SeaportIntroduce4 = 29,
    SeaportIntroduce5 = 30,
    SeaportIntroduce6 = 31,
    SeaportAcceptFirstOrder1 = 32,
    SeaportAcceptFirstOrder2 = 33,
    SeaportCompleteFirstOrder1 = 34,
    SeaportCompleteFirstOrder2 = 35,
    SeaportCompleteFirstBuild1 = 36,
    SeaportCompleteFirstBuild2 = 37,
    SeaportAcceptSecondOrder1 = 38,
    SeaportAcceptSecondOrder2 = 39,
    SeaportCompleteSecondOrder1 = 40,
    SeaportCompleteSecondOrder2 = 41,
    SeaportCompleteSecondBuild1 = 42,
    SeaportCompleteSecondBuild2 = 43,
    SeaportPortOrder = 44,
    UpgradeFactoryIntroduce = 45,
    UpgradeFactoryClickIcon = 46,
    UpgradeFactoryConvervation1 = 47,
    UpgradeFactoryConvervation2 = 48,
    UpgradeFactoryConvervation3 = 49,
    UpgradeFactoryConvervation4 = 50,
    UpgradeFactoryFinal = 51,
    Total = 52, // a count, no step; left out of the names below, which hold at most 52
};
BOOST_DESCRIBE_ENUM(TutorialStep, None, Introduce, Reason, Inheriting, PlayerRole, HireWorker1, HireWorker2,
                    HireWorker3, PurchaseVehicle1, PurchaseVehicle2, UgpradeMachine1, UpgradeMachine2, UpgradeMachine3,
                    BuildMachine1, BuildMachine2, HirePlanter1, HirePlanter2, HirePlanter3, ClaimMissionRewards,
                    GetOrder, Manager1, Manager2, Manager3, WakeDriverFirst1, WakeDriverFirst2, WakeDriverSecond1,
                    SeaportIntroduce1, SeaportIntroduce2, SeaportIntroduce3, SeaportIntroduce4, SeaportIntroduce5,
                    SeaportIntroduce6, SeaportAcceptFirstOrder1, SeaportAcceptFirstOrder2, SeaportCompleteFirstOrder1,
                    SeaportCompleteFirstOrder2, SeaportCompleteFirstBuild1, SeaportCompleteFirstBuild2,
                    SeaportAcceptSecondOrder1, SeaportAcceptSecondOrder2, SeaportCompleteSecondOrder1,
                    SeaportCompleteSecondOrder2, SeaportCompleteSecondBuild1, SeaportCompleteSecondBuild2,
                    SeaportPortOrder, UpgradeFactoryIntroduce, UpgradeFactoryClickIcon, UpgradeFactoryConvervation1,
                    UpgradeFactoryConvervation2, UpgradeFactoryConvervation3, UpgradeFactoryConvervation4,
                    UpgradeFactoryFinal)

namespace Quillon {

struct ConfigTutorialData {
    TutorialStep ID{};
    // Waiting steps start lowest first.
    int Priority = 0;
    // Seconds of blocked input before the guide speaks.
    float DelayTimeToStar = 0;
    bool IsNonBlockingTutorial = false;
    TutorialStep NextStep{};
    // True: a game action ends the step and the speech has no next button.
    bool NeedAction = false;
    bool BlockInteract = false;
    bool BlockMoving = false;
    // Where a game closed during this step starts again.
    TutorialStep StartStep{};
    // "\n" written as a backslash and an n breaks the line.
    std::string Message;
    bool UseRightNPC = false;
};
BOOST_DESCRIBE_STRUCT(ConfigTutorialData, (),
                      (ID, Priority, DelayTimeToStar, IsNonBlockingTutorial, NextStep, NeedAction, BlockInteract,
                       BlockMoving, StartStep, Message, UseRightNPC))
QUILLON_TABLE(ConfigTutorial, ConfigTutorialData, Keys<&ConfigTutorialData::ID>);

} // namespace Quillon
