/*
 * Collects the table types into a single compile-time list, so code can visit them by type without
 * naming each one. Nothing is loaded or constructed by the list itself; a table's data is touched
 * only when a visitor calls Instance(). The usage above turns the types into pointers first, so
 * mp_for_each hands the lambda null pointers that serve only to carry the type and must not be
 * dereferenced. A new table needs its header included here, an entry in the list and a higher
 * count in the assertion below.
 */
#pragma once
// Every table of the game in one list, for the code that walks them all: the content check and the tests.
//
//     boost::mp11::mp_for_each<boost::mp11::mp_transform<std::add_pointer_t, GameTables>>(
//         [](auto* table) { using Table = std::remove_pointer_t<decltype(table)>; Table::Instance(); });
#include "game/data/ConfigBattlePassReward.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigHarvester.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigOrder.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigRewardedAds.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/data/ConfigSpecialDelivery.h"
#include "game/data/ConfigTimeTravelToken.h"
#include "game/data/ConfigTutorial.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/data/CurrencyUnit.h"

#include <boost/mp11/list.hpp>

using GameTables = boost::mp11::mp_list<
    Quillon::ConfigMap, Quillon::ConfigMapEvolve, Quillon::ConfigOriginalPossession, Quillon::ConfigRewardedAds,
    Quillon::CurrencyUnit, Quillon::ConfigMachine, Quillon::ConfigUpgradeMachines, Quillon::ConfigEvolveMachines,
    Quillon::ConfigMachineAnim, Quillon::ConfigProductionChain, Quillon::ConfigProductionChainDependency,
    Quillon::ConfigMachineRouting, Quillon::ConfigStorage, Quillon::ConfigPath, Quillon::ConfigVehicle,
    Quillon::ConfigVehicleUpgrade, Quillon::ConfigVehiclePath, Quillon::ConfigDecorVehicle, Quillon::ConfigChest,
    Quillon::ConfigGemPack, Quillon::ConfigAvatar, Quillon::ConfigHarvester, Quillon::ConfigPlanter,
    Quillon::ConfigVineyard, Quillon::ConfigKindOfVineyard, Quillon::ConfigTree, Quillon::ConfigTreeUpgrade,
    Quillon::ConfigTreeUpgradeStat, Quillon::ConfigNPC, Quillon::ConfigNPCUpgradeStat, Quillon::ConfigTutorial,
    Quillon::ConfigMission, Quillon::ConfigNPCManager, Quillon::ConfigNPCManagerUpgradeRequire,
    Quillon::ConfigNPCStorageManager, Quillon::ConfigNPCManagerUpgradeBoostIncome,
    Quillon::ConfigNPCStorageManagerUpgradeStat, Quillon::ConfigNPCDriverManager, Quillon::ConfigBattlePassReward,
    Quillon::ConfigBattlePassMission, Quillon::ConfigBattlePassMissionType, Quillon::ConfigOrder,
    Quillon::ConfigSeaportUnlock, Quillon::ConfigSeaportPortStorage, Quillon::ConfigSeaportFlash,
    Quillon::ConfigPortOrder, Quillon::ConfigPortOrderStage, Quillon::ConfigPortOrderUpgrade,
    Quillon::ConfigSpecialDelivery, Quillon::ConfigSpecialDeliveryReward, Quillon::ConfigTimeTravelToken>;

// Stops the build when an entry is added or dropped without changing this number too. It counts
// entries and does not compare them, so swapping one table for another still gives 51.
static_assert(boost::mp11::mp_size<GameTables>::value == 51);
