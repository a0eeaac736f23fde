/*
 * Registers the map cover as a component; it adds no behaviour.
 */
#include "game/ui/main/Screen_LoadMapView.h"

REGISTER_COMPONENT(Screen_LoadMapView)
