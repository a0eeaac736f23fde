/*
 * Turns numbers into text and back, and fills placeholders in patterns. On the way out, a float or
 * double becomes a Decimal, a string of digits with a point position, which is rounded and laid
 * out as text; an integer takes that route only for F and N. On the way in, the text is first
 * reduced to what from_chars accepts, then converted. Format walks its pattern once and hands each
 * placeholder to FormatArg::Write, which shares its writers with the Number overloads. The display
 * culture is the one piece of state that changes.
 */
#include "framework/core/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
// A number as decimal digits: 0.digits x 10^point. No leading or trailing zeros are kept; zero has no digits.
struct Decimal {
    bool negative = false;
    bool nan = false;
    bool infinite = false;
    std::string digits;
    // 1234.5 is "12345" with point 4, and 0.05 is "5" with point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
    // Positions on either side of the stored digits read as '0', so callers can pad without
    // checking bounds.
    char DigitAt(int i) const { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; }
};

// Trailing zeros go without touching the point, while each leading zero removed lowers it by one:
// "0012" with point 3 becomes "12" with point 1, still 1.2.
void Trim(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        return;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
}

// The digits of the shortest text that reads back as the same value.
template <class F>
Decimal FromFloating(F value) {
    Decimal d;
    if (std::isnan(value)) {
        d.nan = true;
        return d;
    }
    d.negative = std::signbit(value);
    if (std::isinf(value)) {
        d.infinite = true;
        return d;
    }
    // Zero keeps its sign flag but has no digits; the writers test IsZero before they print a
    // minus.
    if (value == 0) return d;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string_view text(buffer, result.ptr - buffer);
    size_t e = text.find('e');
    // Scientific text has one digit before its point, so dropping the point and adding one to the
    // exponent gives the 0.digits form: 12.5 is written "1.25e+01" and becomes "125" with point 2.
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    std::string_view exponent = text.substr(e + 1);
    // from_chars does not accept a leading '+'.
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    d.point = power + 1;
    Trim(d);
    return d;
}

Decimal FromInteger(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Half away from zero, on the digits.
void RoundTo(Decimal& d, int decimals) {
    if (d.nan || d.infinite) return;
    // The number of digits that survive. It may be 0, and then the first digit alone decides: 0.05
    // to one decimal keeps none, sees '5' and becomes 0.1.
    int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least one place beyond the rounding digit, so the value rounds to
    // zero, as 0.005 does to one decimal.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // The carry ran through every kept digit, or none was kept. 9.96 to one decimal keeps
            // "99", which turns to "00" and then "100" with the point moved from 1 to 2, so it
            // prints as 10.0.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    Trim(d);
}

// A separator goes in wherever the digits still to come are a multiple of three: "1234567" gets
// one before the 2 and one before the 5. The input must be bare digits, since a sign would be
// counted as one.
std::string GroupDigits(std::string_view digits, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string Special(const Decimal& d) {
    if (d.nan) return "NaN";
    return d.negative ? "-Infinity" : "Infinity";
}

// Takes its own copy of the number, because rounding changes it.
std::string Fixed(Decimal d, int decimals, bool group, const NumberCulture& culture) {
    if (d.nan || d.infinite) return Special(d);
    RoundTo(d, decimals);
    // At least one '0' stands before the separator, so 0.5 does not print as ".5".
    std::string whole(static_cast<size_t>(std::max(d.point, 1)), '0');
    for (int i = 0; i < d.point; ++i)
        whole[i] = d.DigitAt(i);
    std::string out;
    // Tested after rounding, so that -0.04 to one decimal prints "0.0" without a minus.
    if (d.negative && !d.IsZero()) out += '-';
    out += group ? GroupDigits(whole, culture.GroupSeparator) : whole;
    if (decimals <= 0) return out;
    out += culture.DecimalSeparator;
    // With a negative point the first positions fall before the digits and read as '0': 0.05 has
    // point -1 and gives '0', then '5'.
    for (int k = 0; k < decimals; ++k)
        out += d.DigitAt(d.point + k);
    return out;
}

// Fixed notation for everyday sizes, "1.5E+20" for the very large and the very small.
std::string Shortest(const Decimal& d, const NumberCulture& culture) {
    if (d.nan || d.infinite) return Special(d);
    if (d.IsZero()) return "0";
    // The power of ten of the first digit. 0.0001 has -4 and stays fixed, while 0.00001 has -5 and
    // prints "1E-05".
    int exponent = d.point - 1;
    if (exponent >= 15 || exponent < -4) {
        std::string out;
        if (d.negative) out += '-';
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += culture.DecimalSeparator;
            out.append(d.digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10) out += '0';
        out += std::to_string(std::abs(exponent));
        return out;
    }
    // Just enough decimals for every digit, so the rounding inside Fixed changes nothing.
    int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    return Fixed(d, decimals, false, culture);
}

struct NumberFormat {
    char kind = 0; // 'F', 'N', 'D', or 0 for the plain form
    // -1 means that no count was given.
    int digits = -1;
};

// Letters count in either case. An unknown letter, a count above 99 or anything after the count
// gives the plain form, so "F2x" acts like no format at all.
NumberFormat ParseNumberFormat(std::string_view text) {
    if (text.empty()) return {};
    char kind = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    if (kind != 'F' && kind != 'N' && kind != 'D') return {};
    std::string_view count = text.substr(1);
    int digits = -1;
    if (!count.empty()) {
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), digits);
        if (ec != std::errc() || end != count.data() + count.size() || digits < 0 || digits > 99) return {};
    }
    return {kind, digits};
}

std::string WriteDecimal(const Decimal& d, std::string_view formatText, const NumberCulture& culture) {
    NumberFormat format = ParseNumberFormat(formatText);
    if (format.kind == 'F' || format.kind == 'N')
        return Fixed(d, format.digits < 0 ? 2 : format.digits, format.kind == 'N', culture);
    // D lands here too, since it pads integers only.
    return Shortest(d, culture);
}

std::string WriteInteger(uint64_t magnitude, bool negative, std::string_view formatText, const NumberCulture& culture) {
    NumberFormat format = ParseNumberFormat(formatText);
    if (format.kind == 'F' || format.kind == 'N')
        return WriteDecimal(FromInteger(magnitude, negative), formatText, culture);
    std::string digits = std::to_string(magnitude);
    // Without a count the width is -1 and nothing is padded. The minus goes in afterwards and is
    // not counted, so -42 under D5 is "-00042".
    if (static_cast<int>(digits.size()) < format.digits) digits.insert(0, format.digits - digits.size(), '0');
    if (negative && magnitude != 0) digits.insert(digits.begin(), '-');
    return digits;
}

uint64_t Magnitude(int64_t value) {
    // Negated as unsigned, because the smallest int64_t has no positive counterpart and negating
    // it would overflow.
    return value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number's text without blanks, '+' or group separators, ready for from_chars; empty when it is not a number.
// `magnitude` is roughly the decimal exponent, to tell an overflow from an underflow.
std::string CleanNumber(std::string_view text, int& magnitude) {
    text = TrimBlanks(text);
    std::string out;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out += '-';
        ++i;
    }
    int whole = 0, fraction = 0;
    bool leading = true;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            // Leading zeros do not count towards the size: "0012" adds 2.
            if (!(leading && text[i] == '0')) leading = false, ++magnitude;
            out += text[i];
            ++whole;
        } else if (text[i] == ',' && whole > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        out += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++fraction)
            out += text[i];
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass but "." does not.
    if (whole == 0 && fraction == 0) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        std::string exponent;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent += text[i];
        if (i == start) return {};
        out += exponent;
        int power = 0;
        auto parsed =
            std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0), exponent.data() + exponent.size(), power);
        // from_chars leaves power unchanged when the exponent does not fit an int, so a huge one
        // of the right sign is used instead.
        if (parsed.ec == std::errc::result_out_of_range) power = exponent[0] == '-' ? -100000 : 100000;
        magnitude += power;
    }
    // A leftover character refuses the whole text.
    return i == text.size() ? out : std::string();
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    int magnitude = 0;
    std::string clean = CleanNumber(text, magnitude);
    if (clean.empty()) return std::nullopt;
    F value{};
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars reports too large and too small alike, so the magnitude decides: "1e400" counts
    // 401 and gives infinity, "1e-400" counts -399 and gives zero.
    if (ec == std::errc::result_out_of_range) {
        bool negative = clean[0] == '-';
        F far = magnitude > 0 ? std::numeric_limits<F>::infinity() : F(0);
        return negative ? -far : far;
    }
    if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
    return value;
}

NumberCulture& DisplayCulture() {
    static NumberCulture culture;
    return culture;
}
} // namespace

const NumberCulture& NumberCulture::UsEnglish() {
    static const NumberCulture culture;
    return culture;
}

const NumberCulture& NumberCulture::Display() { return DisplayCulture(); }

// Assigned in place, so references already taken from Display see the new culture.
void NumberCulture::SetDisplay(NumberCulture culture) { DisplayCulture() = std::move(culture); }

std::string FormatArg::Write(std::string_view format, const NumberCulture& culture) const {
    struct Visitor {
        std::string_view format;
        const NumberCulture& culture;
        std::string operator()(int64_t v) const { return WriteInteger(Magnitude(v), v < 0, format, culture); }
        std::string operator()(uint64_t v) const { return WriteInteger(v, false, format, culture); }
        std::string operator()(double v) const { return WriteDecimal(FromFloating(v), format, culture); }
        // Kept apart from double, because the shortest digits depend on the type: 0.1f prints
        // "0.1", but widened to double it would print "0.10000000149011612".
        std::string operator()(float v) const { return WriteDecimal(FromFloating(v), format, culture); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
    };
    return std::visit(Visitor{format, culture}, _value);
}

std::string TextFormat::Format(std::string_view pattern, std::span<const FormatArg> args,
                               const NumberCulture& culture) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces come before placeholders, so "{{0}" writes "{0}" and no argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        if (size_t colon = inside.find(':'); colon != std::string_view::npos) {
            format = inside.substr(colon + 1);
            inside = inside.substr(0, colon);
        }
        size_t index = 0;
        auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The index must fill the whole name: "{0x}" and "{}" are copied as they stand.
        bool named = ec == std::errc() && end == inside.data() + inside.size() && !inside.empty();
        if (named && index < args.size())
            out += args[index].Write(format, culture);
        else
            out += pattern.substr(i, close - i + 1);
        i = close + 1;
    }
    return out;
}

std::string TextFormat::Number(double value, std::string_view format, const NumberCulture& culture) {
    return WriteDecimal(FromFloating(value), format, culture);
}

std::string TextFormat::Number(float value, std::string_view format, const NumberCulture& culture) {
    return WriteDecimal(FromFloating(value), format, culture);
}

std::string TextFormat::Number(int64_t value, std::string_view format, const NumberCulture& culture) {
    return WriteInteger(Magnitude(value), value < 0, format, culture);
}

std::string TextFormat::Number(uint64_t value, std::string_view format, const NumberCulture& culture) {
    return WriteInteger(value, false, format, culture);
}

std::string TextFormat::Grouped(uint64_t value, const NumberCulture& culture) {
    return GroupDigits(std::to_string(value), culture.GroupSeparator);
}

std::optional<double> TextFormat::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<float> TextFormat::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<int64_t> TextFormat::ParseInt64(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr uint64_t largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // The negative side reaches one further: -9223372036854775808 is accepted, the same digits
    // without the sign are not.
    if (magnitude > largest + (negative ? 1 : 0)) return std::nullopt;
    if (negative) return static_cast<int64_t>(uint64_t(0) - magnitude);
    return static_cast<int64_t>(magnitude);
}
