/*
 * Registers the raw warehouse types; their behaviour comes from the base classes.
 */
#include "game/world/stores/RawWarehouse.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(RawWarehouseSub)
REGISTER_COMPONENT(RawWarehouse)
