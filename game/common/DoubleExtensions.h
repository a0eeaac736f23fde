#pragma once
// The short amount texts shown on every money, income, cost and reward label: 999, 1.2K, 3.4M, 5B, 6.7T, then the
// two-letter units 1AA, 2.5AB and so on up to the largest double.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

class DoubleExtensions {
public:
    // The T and AA thresholds are 10^12 and 10^15 as floats hold them, so 999,999,995,904 already reads 1T.
    static constexpr double DETECT_DEFINE = 999999986991104.0;
    static constexpr double T_DEFINE = 999999995904.0;
    static constexpr double B_DEFINE = 1e9;
    static constexpr double M_DEFINE = 1e6;
    static constexpr double K_DEFINE = 1000;

    // Amounts
    // K is rounded to one decimal, M, B and T are cut down to it: 1,250 gives 1.3K, 1,999,999 gives 1.9M. Below 1,000
    // (and for negative amounts) the value is shown as a float with at most one decimal.
    static std::string ConvertToString(double val);
    template <std::integral I>
    static std::string ConvertToString(I valLong) {
        return ConvertToString(static_cast<double>(valLong));
    }
    // A whole value without decimals, anything else with one: 12 and 12.5; group separators from 1,000 on.
    static std::string ToGameDisplayValue1Digit(float srcValue);
    // "AA" for 0, "AB" for 1, "BA" for 26.
    static std::string GetUnit(int index);
    // Rounded to a whole number with the group separators of the display culture.
    static std::string ConvertNumeric(double val);

    // Reading back
    // "2.5K" gives 2,500 and "3P" 3 x 10^15; the suffix must be a capital K, M, B, T or P. Empty when the rest is not a
    // number. The two-letter units are not understood.
    static std::optional<double> RevertConvertNumericInBattle(std::string_view str);
    // Finite doubles beyond the float range saturate; NaN and infinities stay what they are.
    template <class T>
    requires std::is_arithmetic_v<T>
    static float ToFloat(T srcValue) {
        if constexpr (std::is_same_v<T, double>) {
            constexpr double largest = std::numeric_limits<float>::max();
            if (std::isfinite(srcValue) && srcValue > largest) return std::numeric_limits<float>::max();
            if (std::isfinite(srcValue) && srcValue < -largest) return -std::numeric_limits<float>::max();
        }
        return static_cast<float>(srcValue);
    }
    // A number's text; empty when it does not read.
    static std::optional<float> ToFloat(std::string_view srcValue);
};
