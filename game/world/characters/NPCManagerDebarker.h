#pragma once
// The manager of a sorting line. It behaves as any manager; the kind only names the line.
#include "game/world/characters/NPCManager.h"

enum class ManagerCantingType { Canting1 = 0, Canting2 = 1, Canting3 = 2 };
BOOST_DESCRIBE_ENUM(ManagerCantingType, Canting1, Canting2, Canting3)

class NPCManagerDebarker : public NPCManager {
public:
    ManagerCantingType SubType = ManagerCantingType::Canting1;

    BOOST_DESCRIBE_CLASS(NPCManagerDebarker, (NPCManager), (SubType), (), ())
};
