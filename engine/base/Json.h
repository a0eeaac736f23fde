#pragma once
// JSON for saves, tables and the server: nlohmann's ordered_json (keys keep their order), read without exceptions and
// written without surprises. Integers stay exact to 64 bits; floats print in their shortest form.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

// Nesting deeper than this is refused, so a hostile file cannot exhaust the stack.
inline constexpr int JsonMaxDepth = 128;

// Never throws. On failure, error (when given) says where and why.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact unless indent >= 0. Bad UTF-8 inside strings becomes U+FFFD; infinities and NaN are written as null.
std::string DumpJson(const Json& value, int indent = -1);

// The double whose shortest text is the float's shortest text: 0.1f is written 0.1, not 0.10000000149011612, and
// reads back as the same float.
double FloatToJsonNumber(float value);
