/*
 * Registers the sorting-line manager as a component; NPCManager supplies its behaviour.
 */
#include "game/world/characters/NPCManagerDebarker.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(NPCManagerDebarker)
