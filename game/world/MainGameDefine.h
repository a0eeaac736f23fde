#pragma once
// The world's constants: template paths, ids of the vehicles and characters the code singles out, the manager-unlock
// counts and the marker offsets.
#include "game/data/TableEnums.h"

#include <glm/vec3.hpp>

#include <string>

class MainGameDefine {
public:
    static inline const std::string DEFAULT_NAME = "Player";

    // Templates
    static inline const std::string LOG_TRUCK_MANAGER = "Prefabs/MainGame/NPCs/NPC_LogTruckManager";
    static inline const std::string PACKAGER = "Prefabs/MainGame/NPCs/Packager";
    static inline const std::string GRAPE_CRATE = "Prefabs/MainGame/Products/GrapeCrate";
    static inline const std::string GRAPE_CRATE2 = "Prefabs/MainGame/Products/GrapeCrate2";
    static inline const std::string SIMPLE_STORE = "Prefabs/MainGame/SimpleStore";
    static inline const std::string BUILD_UI_FOLLOW_TARGET = "Prefabs/UI/BuildUIFollowTarget";
    static inline const std::string SLEEP_UI_FOLLOW_TARGET = "Prefabs/UI/SleepUIFollowTarget";
    static inline const std::string BUILD_SEAPORT_UI_FOLLOW_TARGET = "Prefabs/UI/BuildSeaportUIFollowTarget";
    static inline const std::string BUILDING_SEAPORT_UI_FOLLOW_TARGET = "Prefabs/UI/BuildingSeaportUIFollowTarget";
    static inline const std::string BUILDING_PORT_ORDER_UI_FOLLOW_TARGET = "Prefabs/UI/BuildingPortOrderUIFollowTarget";

    // Vehicle ids
    static inline const std::string EXTRA_RAW_GRAPE_WAPON = "ExtraRawGrapeWapon";
    static inline const std::string DELIVERY_TRUCK_ID = "DeliveryTruck";
    static inline const std::string RAW_GRAPE_WAPON = "RawGrapeWapon";
    static inline const std::string VEHICLE_TRANSPORT_PRODUCT_TO_STORAGE = "WheelBarrow_4";
    // Carries the lines of the customer order that the delivery store is gathering.
    static inline const std::string VEHICLE_RECEIVE_ORDER = "WheelBarrow_5";
    static inline const std::string VEHICLE_RECEIVE_ORDER_FOR_SEAPORT = "WheelBarrow_Seaport";
    // Its crates count toward manager unlocks, as the packages of the second do.
    static inline const std::string VEHICLE_TRANSPORT_CRATE_ID = "RawGrapeWapon";
    static inline const std::string VEHICLE_TRANSPORT_PACKAGE_ID = "WheelBarrow_5";

    // What unlocks a manager card of each kind
    static constexpr int MANAGER_NUM_CRATE_TRANSPORT_UNLOCK = 50;
    static constexpr int MANAGER_NUM_PRODUCT_PACKAGE = 30;
    static constexpr int MANAGER_NUM_ORDER_PROCESSED = 5;

    // The sleep marker above a vehicle
    static inline const glm::vec3 SLEEP_UI_OFFSET_DEFAULT{0, 5.73f, -6.25f};
    static inline const glm::vec3 SLEEP_UI_OFFSET_RAW_GRAPE_WAPON{0, 7.95f, -4};

    // Other ids
    static inline const std::string SEAPORT_NPC = "SeaportWorker";
    static inline const std::string SEAPORT_WAGON_LOADGOOD_ID = "WagonLoadGoodSeaport";
    static inline const std::string SEAPORT_SAILBOAT_ID = "Sailboat";
    static inline const std::string VIP_FEATURE_NPC = "VipInvestor";
    static inline const std::string VIP_FEATURE_WAGON = "VipWagon";
    static inline const std::string CRUSHER_MACHINE_1 = "CrusherMachine_1";

    // The display name of each product stage.
    static const std::string& ProductName(ProductType type);
};
