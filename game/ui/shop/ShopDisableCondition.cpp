/*
 * Registers ShopAlwaysDisable as a component the asset can place.
 */
#include "game/ui/shop/ShopDisableCondition.h"

REGISTER_COMPONENT(ShopAlwaysDisable)
