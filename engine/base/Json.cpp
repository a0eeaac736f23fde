#include "engine/base/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {
// Counts brackets outside strings. A malformed text is left for the parser to describe.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > JsonMaxDepth) return true;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}
} // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (NestsTooDeep(text)) {
        if (error) *error = fmt::format("JSON nests deeper than {} levels", JsonMaxDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

double FloatToJsonNumber(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}
