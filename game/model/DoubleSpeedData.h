#pragma once
// The double-speed offer's times, so that its appear, boost and cooldown cycle carries on across restarts.
#include <boost/describe.hpp>

#include <cstdint>

namespace Quillon {

struct DoubleSpeedData {
    // Ticks when the last accepted boost began; 0: never boosted.
    int64_t StartTimeSpeedup = 0;
    // Ticks when the current cooldown began; 0: none.
    int64_t DisappearTime = 0;
    // Kept for the shape of the save; nothing reads it.
    int AppearTimeRemain = 0;
    // Ticks when the last full appearance of the icon began.
    int64_t AppearTime = 0;
    // Length of the current cooldown, in ticks.
    int64_t CooldownDuration = 0;
};
BOOST_DESCRIBE_STRUCT(DoubleSpeedData, (),
                      (StartTimeSpeedup, DisappearTime, AppearTimeRemain, AppearTime, CooldownDuration))

} // namespace Quillon
