/*
 * Registers the vehicle manager as a component; NPCManager supplies its behaviour.
 */
#include "game/world/characters/NPCManagerDriver.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(NPCManagerDriver)
