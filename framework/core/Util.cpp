/*
 * Today's date is the local clock rounded down to a whole day.
 */
#include "framework/core/Util.h"

#include "engine/base/Time.h"

namespace Quillon {

int64_t Util::GetCurrentDate() {
    const int64_t now = Time::NowLocalTicks();
    return now - now % ticks::PerDay;
}

} // namespace Quillon
