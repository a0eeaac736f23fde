#pragma once
// The phases of a machine's production cycle. The names double as the animator's state and trigger names.
#include <boost/describe.hpp>

enum class MachineState { Idle = 0, Take = 1, Make = 2, WaitToFinish = 3, Finish = 4 };
BOOST_DESCRIBE_ENUM(MachineState, Idle, Take, Make, WaitToFinish, Finish)
