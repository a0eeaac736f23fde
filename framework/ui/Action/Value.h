#pragma once
// What a script line produces and a variable holds: a 32-bit integer, a boolean or a text. The castType argument of
// the commands names one of the three kinds.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quillon::UI::Action {

using Value = std::variant<int32_t, bool, std::string>;

enum class ConstValueType { String = 0, Number = 1, Boolean = 2 };

// "Number" and "Boolean" name their kinds; any other text means String.
ConstValueType ParseValueType(std::string_view castType);
// Booleans read "True" and "False".
std::string ToText(const Value& value);
// The text as a 32-bit integer; none when it is not one.
std::optional<int32_t> ParseInt(std::string_view text);
// "true" or "false" in any case; none otherwise.
std::optional<bool> ParseBool(std::string_view text);
// The text read as the kind: 0 when it is not a number, false when it is not a boolean.
Value CastText(const std::string& text, ConstValueType type);
// A session or binding value's text; none for a kind the scripts do not know.
std::optional<std::string> AnyToText(const std::any& value);
std::any ToAny(const Value& value);

} // namespace Quillon::UI::Action
