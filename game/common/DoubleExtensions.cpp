/*
 * Turns amounts into short label texts and reads suffixed ones back. ConvertToString tests the
 * thresholds from the largest down and hands the amount to the helper of its band. The helpers
 * reduce it to whole tenths or hundredths first, so that cutting and rounding are settled in
 * integers before any text is built.
 */
#include "game/common/DoubleExtensions.h"

#include "framework/core/TextFormat.h"

#include <cstdint>

namespace {
// "#,##0.#" of a count of tenths: group separators, and the decimal only when it is not 0.
std::string OptionalTenth(int64_t tenths, const char* unit) {
    std::string out = TextFormat::Grouped(static_cast<uint64_t>(tenths / 10));
    if (tenths % 10 != 0) {
        out += '.';
        out += static_cast<char>('0' + tenths % 10);
    }
    return out + unit;
}

// M, B and T cut the amount down to tenths.
std::string CutToTenths(double amount, const char* unit) {
    // For 3,456,000 the amount is 3.456, and the floor of 34.56 leaves 34 tenths: 3.4M.
    return OptionalTenth(static_cast<int64_t>(std::floor(amount * 10)), unit);
}

// K cuts the amount down to hundredths, then rounds those to tenths: 1,299 gives 1.3K and 999,999 gives 1,000K.
std::string Thousands(double val) {
    auto hundredths = static_cast<int64_t>(std::floor(val / DoubleExtensions::K_DEFINE * 100));
    // Adding 5 before the division rounds halves up: 1,250 gives 125 hundredths, then 130 / 10 =
    // 13 tenths.
    return OptionalTenth((hundredths + 5) / 10, "K");
}

// The two-letter units, written in the player's display culture.
std::string Units(double val) {
    double x = val / DoubleExtensions::DETECT_DEFINE;
    int index = 0;
    // The test is strict, so an x of exactly 1000 stays in its unit and shows four digits.
    while (x > 1000) {
        x = x / 1000;
        ++index;
    }
    auto hundredths = static_cast<int64_t>(std::floor(x * 100));
    const NumberCulture& culture = NumberCulture::Display();
    std::string out;
    // Wholeness is judged on the hundredths, before rounding: an x of 2 shows no decimal, while
    // 1.996 gives 199 hundredths, then 20 tenths, and shows a decimal of 0.
    if (hundredths % 100 == 0) {
        out = TextFormat::Grouped(static_cast<uint64_t>(hundredths / 100), culture);
    } else {
        int64_t tenths = (hundredths + 5) / 10;
        out = TextFormat::Grouped(static_cast<uint64_t>(tenths / 10), culture) + culture.DecimalSeparator;
        out += static_cast<char>('0' + tenths % 10);
    }
    return out + DoubleExtensions::GetUnit(index);
}
} // namespace

std::string DoubleExtensions::ConvertToString(double val) {
    // Must come before the thresholds: the loop in Units could never divide infinity down to 1000.
    if (std::isinf(val)) return "Infinity";
    if (val >= DETECT_DEFINE) return Units(val);
    if (val >= T_DEFINE) return CutToTenths(val / T_DEFINE, "T");
    if (val >= B_DEFINE) return CutToTenths(val / B_DEFINE, "B");
    if (val >= M_DEFINE) return CutToTenths(val / M_DEFINE, "M");
    if (val >= K_DEFINE) return Thousands(val);
    // Small, negative and NaN amounts all end here.
    return ToGameDisplayValue1Digit(ToFloat(val));
}

std::string DoubleExtensions::ToGameDisplayValue1Digit(float srcValue) {
    return TextFormat::Number(srcValue, std::fmod(srcValue, 1.0f) == 0 ? "N0" : "N1");
}

std::string DoubleExtensions::GetUnit(int index) {
    std::string unit;
    // Two letters cover indexes 0 to 675. The largest double, about 1.8 x 10^308, reaches index
    // 97: 97 / 26 = 3 and 97 % 26 = 19, so DT.
    unit += static_cast<char>('A' + index / 26);
    unit += static_cast<char>('A' + index % 26);
    return unit;
}

std::string DoubleExtensions::ConvertNumeric(double val) {
    return TextFormat::Number(val, "N0", NumberCulture::Display());
}

std::optional<double> DoubleExtensions::RevertConvertNumericInBattle(std::string_view str) {
    if (str.empty()) return std::nullopt;
    double multiplier = 0;
    switch (str.back()) {
    case 'K':
        multiplier = 1e3;
        break;
    case 'M':
        multiplier = 1e6;
        break;
    case 'B':
        multiplier = 1e9;
        break;
    case 'T':
        multiplier = 1e12;
        break;
    case 'P':
        multiplier = 1e15;
        break;
    default:
        return TextFormat::ParseDouble(str);
    }
    auto number = TextFormat::ParseDouble(str.substr(0, str.size() - 1));
    if (!number) return std::nullopt;
    return *number * multiplier;
}

std::optional<float> DoubleExtensions::ToFloat(std::string_view srcValue) { return TextFormat::ParseFloat(srcValue); }
