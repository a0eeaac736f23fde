#pragma once
// A screen that only catches touches: the tutorial pushes it on the BlockEvent layer while a step waits to start.
#include "game/ui/common/BaseView.h"

class BlockUIController : public Quillon::UI::Controller {};

class BlockUIView : public GameScreen<BlockUIView, BlockUIController> {};
BOOST_DESCRIBE_STRUCT(BlockUIView, (BaseView), ())
