/*
 * Registers SimpleStore as a component; it has no other code here.
 */
#include "game/world/stores/SimpleStore.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(SimpleStore)
