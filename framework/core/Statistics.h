#pragma once
// Grouping numbers for statistics: into the bands of a list, or down to a multiple of a step.
#include <cmath>
#include <type_traits>
#include <vector>

namespace Quillon {

class Statistics {
public:
    // The last level, scanning from the end, that is not above the value; 0 when there is none. With ascending
    // levels, the greatest level not above the value.
    template <class T>
    static T GroupingValue(T value, const std::vector<T>& levels) {
        for (auto it = levels.rbegin(); it != levels.rend(); ++it)
            if (!(*it > value)) return *it;
        return T{};
    }
    // The value rounded toward zero to a multiple of the step; a step of 0 gives 0.
    template <class T>
    static T GroupWithStep(T value, T step) {
        if (step == T{}) return T{};
        if constexpr (std::is_integral_v<T>)
            return value / step * step;
        else
            return std::trunc(value / step) * step;
    }
};

} // namespace Quillon
