#pragma once
// How products move through a map: who takes from which stores and drops where, which stores come with a machine,
// the routing a machine's popup shows, the stores themselves and the roads vehicles drive to reach them.
#include "framework/core/ConfigTable.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

struct ConfigProductionChainData {
    int ID = 0;
    ::ObjectInProductionType ObjectInProductionType{};
    std::string ObjectID;
    // Vineyard: the begin ids name vineyards; anything else: stores.
    ::ObjectInProductionType ReferenceObjectInProductionType{};
    std::vector<std::string> ReferenceToObjectID;
    // Each entry is "begin:dest1.dest2": where products taken from that begin store are dropped.
    std::vector<std::string> DestinationReferenceToObjectID;
};
BOOST_DESCRIBE_STRUCT(ConfigProductionChainData, (),
                      (ID, ObjectInProductionType, ObjectID, ReferenceObjectInProductionType, ReferenceToObjectID,
                       DestinationReferenceToObjectID))
QUILLON_TABLE(ConfigProductionChain, ConfigProductionChainData, Keys<&ConfigProductionChainData::ID>);

struct ConfigProductionChainDependencyData {
    int ID = 0;
    ::ObjectInProductionType ObjectInProductionType{};
    std::string ObjectID;
    std::vector<std::string> ActiveStorageID;
};
BOOST_DESCRIBE_STRUCT(ConfigProductionChainDependencyData, (), (ID, ObjectInProductionType, ObjectID, ActiveStorageID))
QUILLON_TABLE(ConfigProductionChainDependency, ConfigProductionChainDependencyData,
              Keys<&ConfigProductionChainDependencyData::ID>);

struct ConfigMachineRoutingData {
    std::string ID;
    int Group = 0;
    // From 1 within the group.
    int OrderInGroup = 0;
    ::ProductType Input{};
    ::ProductType Output{};
    // The three switch buttons of the popup; fewer than three entries hide them.
    std::vector<std::string> MachinesInLine;
};
BOOST_DESCRIBE_STRUCT(ConfigMachineRoutingData, (), (ID, Group, OrderInGroup, Input, Output, MachinesInLine))
QUILLON_TABLE(ConfigMachineRouting, ConfigMachineRoutingData, Keys<&ConfigMachineRoutingData::ID>,
              Groups<&ConfigMachineRoutingData::Group>);

struct ConfigStorageData {
    std::string ID;
    int DefaultCapacity = 0;
    int PointIndex = 0;
    // Sub-store k of n gets the drop order InOrder x n + k, by which vehicles pick their roads.
    int InOrder = 0;
    std::string PrefabPath;
    bool DefaultActive = false;
    // Entry 0 is the store's storage manager; entry i stands at stand point i.
    std::vector<std::string> NpcManagerId;
};
BOOST_DESCRIBE_STRUCT(ConfigStorageData, (),
                      (ID, DefaultCapacity, PointIndex, InOrder, PrefabPath, DefaultActive, NpcManagerId))
QUILLON_TABLE(ConfigStorage, ConfigStorageData, Keys<&ConfigStorageData::ID>);

// Map roads, by number, of one sub-store: element 0 drives there, element 1 leaves.
struct ConfigPathData {
    int ID = 0;
    std::string Storage;
    int SubStorage = 0;
    // Driven by vehicles that unload here.
    std::vector<int> InputPathIndex;
    // Driven by vehicles that load here.
    std::vector<int> OutputPathIndex;
};
BOOST_DESCRIBE_STRUCT(ConfigPathData, (), (ID, Storage, SubStorage, InputPathIndex, OutputPathIndex))
QUILLON_TABLE(ConfigPath, ConfigPathData, Keys<&ConfigPathData::ID>);

} // namespace Quillon
