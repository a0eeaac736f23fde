/*
 * Turns number text into a big integer without passing through floating point, so long values lose
 * no digits. Parse strips blanks and the sign, WholeDigits reduces the rest to plain digits, and
 * the sign is applied last. Text that WholeDigits refuses becomes the default value, 0.
 */
#include "framework/core/SerializableBigInteger.h"

#include <charconv>
#include <optional>

namespace Quillon {
namespace {
// Beyond this many digits a text is taken for garbage rather than spelt out.
constexpr long MaxDigits = 4096;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The digits of a whole number written in floating style, or none.
std::optional<std::string> WholeDigits(std::string_view text) {
    size_t i = 0;
    std::string digits;
    while (i < text.size() && IsDigit(text[i]))
        digits += text[i++];
    // The power of ten still owed to the digits: each decimal lowers it by one and the written
    // exponent is added. "12.50e1" collects "1250" with -2 + 1 = -1, so one trailing zero is
    // dropped and "125" remains.
    long exponent = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits += text[i++];
            --exponent;
        }
    }
    if (digits.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string_view rest = text.substr(i + 1);
        // from_chars accepts a minus but not a plus.
        if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
        long written = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), written);
        if (ec != std::errc() || end == rest.data() || written > MaxDigits || written < -MaxDigits) return std::nullopt;
        exponent += written;
        i = static_cast<size_t>(end - text.data());
    }
    if (i != text.size()) return std::nullopt;
    if (exponent >= 0) {
        // Checked before the zeros are appended, so a large exponent cannot build a huge string.
        if (static_cast<long>(digits.size()) + exponent > MaxDigits) return std::nullopt;
        return digits + std::string(static_cast<size_t>(exponent), '0');
    }
    size_t fraction = static_cast<size_t>(-exponent);
    // The shift may exceed the digits there are: "0e-5" is cut to one digit and gives "0", while
    // "5e-3" fails the zero test below.
    if (fraction > digits.size()) fraction = digits.size();
    if (digits.find_first_not_of('0', digits.size() - fraction) != std::string::npos) return std::nullopt;
    digits.resize(digits.size() - fraction);
    return digits.empty() ? "0" : digits;
}
} // namespace

SerializableBigInteger SerializableBigInteger::Parse(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    auto digits = WholeDigits(text);
    if (!digits) return {};
    Integer value(*digits);
    return negative ? Integer(-value) : value;
}

} // namespace Quillon
