/*
 * Converts script values to and from text and std::any. The parsers give none for text they cannot
 * read, and CastText turns that into 0 or false, so a cast always yields a value of the requested
 * kind. Integers and booleans written by ToText are read back by ParseInt and ParseBool.
 */
#include "framework/ui/Action/Value.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Quillon::UI::Action {

namespace {
std::string_view Trim(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char can hold for bytes above
    // 127, hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

ConstValueType ParseValueType(std::string_view castType) {
    if (castType == "Number") return ConstValueType::Number;
    if (castType == "Boolean") return ConstValueType::Boolean;
    return ConstValueType::String;
}

std::string ToText(const Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return std::get<std::string>(value);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but no plus, so "+5" is cut to "5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t result = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, result);
    // The whole text must be consumed: "12a" stops before the end, and "2147483648" fails as out
    // of range.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return result;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

Value CastText(const std::string& text, ConstValueType type) {
    switch (type) {
    case ConstValueType::Number:
        return ParseInt(text).value_or(0);
    case ConstValueType::Boolean:
        return ParseBool(text).value_or(false);
    case ConstValueType::String:
        break;
    }
    return text;
}

std::optional<std::string> AnyToText(const std::any& value) {
    // any_cast matches the exact stored type, so a float or an unsigned integer passes every test
    // and ends as none.
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return std::string(*c ? *c : "");
    if (const auto* b = std::any_cast<bool>(&value)) return std::string(*b ? "True" : "False");
    if (const auto* i = std::any_cast<int32_t>(&value)) return std::to_string(*i);
    if (const auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
    return std::nullopt;
}

std::any ToAny(const Value& value) {
    // The any receives the held int32_t, bool or string itself rather than the variant, which is
    // the form AnyToText looks for.
    return std::visit([](const auto& v) { return std::any(v); }, value);
}

} // namespace Quillon::UI::Action
