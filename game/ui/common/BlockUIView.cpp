/*
 * Registers the touch-catching screen, whose behaviour comes entirely from its base.
 */
#include "game/ui/common/BlockUIView.h"

REGISTER_COMPONENT(BlockUIView)
