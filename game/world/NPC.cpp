/*
 * Registers the base of the walking characters and two marker components.
 */
#include "game/world/NPC.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(NPC)
REGISTER_COMPONENT(IFactory1NPC)
REGISTER_COMPONENT(IProductionNPC)
