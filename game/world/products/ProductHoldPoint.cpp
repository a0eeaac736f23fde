/*
 * Registers the hold point component, whose behaviour sits entirely in its header.
 */
#include "game/world/products/ProductHoldPoint.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ProductHoldPoint)
