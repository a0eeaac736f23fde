#pragma once
// The manager of a chain vehicle. It behaves as any manager; the kind only says which vehicles it drives.
#include "game/world/characters/NPCManager.h"

enum class ManagerDriverType { LogTruck = 0, ForkLift = 1 };
BOOST_DESCRIBE_ENUM(ManagerDriverType, LogTruck, ForkLift)

class NPCManagerDriver : public NPCManager {
public:
    ManagerDriverType SubType = ManagerDriverType::LogTruck;

    BOOST_DESCRIBE_CLASS(NPCManagerDriver, (NPCManager), (SubType), (), ())
};
