/*
 * Registers the data-only component for one construction phase with the scene.
 */
#include "game/world/seaport/SeaportBuildingState.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(SeaportBuildingState)
