#pragma once
// Reward values arrive as doubles and are granted as whole numbers: cut toward zero, held within the integer's range,
// and 0 for NaN, so that a huge late-game value never wraps round; and added to what is held the same way.
#include <cmath>
#include <concepts>
#include <limits>

template <std::integral I>
I SaturatingCast(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<I>::lowest());
    // The largest I as a double may round up past the range, so compare against it and clamp before converting.
    constexpr double highest = static_cast<double>(std::numeric_limits<I>::max());
    if (value <= lowest) return std::numeric_limits<I>::lowest();
    if (value >= highest) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

// A count plus a grant, held within the count's range.
template <std::integral I>
I SaturatingAdd(I count, I grant) {
    I sum{};
    if (__builtin_add_overflow(count, grant, &sum))
        return grant > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::lowest();
    return sum;
}
