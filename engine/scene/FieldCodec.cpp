/*
 * Turns template text into field values, reporting text that does not convert by returning false.
 * The vector, quaternion and colour readers share ParseFloats, which demands an exact count of
 * numbers.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <cstdlib>

std::string_view TrimField(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitFieldList(std::string_view text) {
    std::vector<std::string_view> items;
    text = TrimField(text);
    if (text.empty()) return items;
    // One ';' anywhere makes commas part of the items, so "1,0,0; 0,1,0" is two vectors, while "a,
    // b" is two names.
    char separator = text.find(';') != std::string_view::npos ? ';' : ',';
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // At the last item end is npos, and substr cuts the count to what is left. Empty items are
        // kept: "a,,b" gives three.
        items.push_back(TrimField(text.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return items;
}

namespace {
// Whitespace- or comma-separated floats; exactly `count` of them.
bool ParseFloats(std::string_view text, float* out, int count) {
    text = TrimField(text);
    int n = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ','))
            ++i;
        if (i >= text.size()) break;
        // A number too many fails before it is written past the end of out. Values already read
        // stay in out, so a failure can leave it partly changed.
        if (n == count) return false;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) && text[j] != ',')
            ++j;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + j, out[n]);
        // The whole word must be a number: "1.5x" stops at the x and fails.
        if (ec != std::errc() || end != text.data() + j) return false;
        ++n;
        i = j;
    }
    return n == count;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool ParseColor(std::string_view text, glm::vec4& out) {
    text = TrimField(text);
    if (!text.empty() && text[0] == '#') {
        if (text.size() != 7 && text.size() != 9) return false;
        float channels[4] = {0, 0, 0, 1};
        // Two digits per channel: "#FF8000" gives 255, 128 and 0, or 1, 0.502 and 0, and leaves
        // alpha at 1.
        for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
            int hi = HexDigit(text[1 + c * 2]), lo = HexDigit(text[2 + c * 2]);
            if (hi < 0 || lo < 0) return false;
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    float v[4] = {0, 0, 0, 1};
    // Three numbers fail the first call but leave v[3] alone, so alpha stays 1 when the second
    // succeeds.
    if (ParseFloats(text, v, 4) || ParseFloats(text, v, 3)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

bool ParseField(std::string_view text, bool& out, FieldContext&) {
    text = TrimField(text);
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool ParseField(std::string_view text, std::string& out, FieldContext&) {
    // Taken as it stands, with blanks at the ends kept, unlike the other types.
    out = std::string(text);
    return true;
}

bool ParseField(std::string_view text, float& out, FieldContext&) { return ParseFloats(text, &out, 1); }

bool ParseField(std::string_view text, double& out, FieldContext&) {
    text = TrimField(text);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseField(std::string_view text, glm::vec2& out, FieldContext&) { return ParseFloats(text, &out.x, 2); }
bool ParseField(std::string_view text, glm::vec3& out, FieldContext&) { return ParseFloats(text, &out.x, 3); }

bool ParseField(std::string_view text, glm::vec4& out, FieldContext&) {
    if (ParseFloats(text, &out.x, 4)) return true;
    // Three numbers are accepted through here, with 1 as the fourth: "1 0 0" becomes (1, 0, 0, 1).
    return ParseColor(text, out);
}

bool ParseField(std::string_view text, glm::quat& out, FieldContext&) {
    // Read into a local first, so that bad text leaves out untouched.
    glm::vec3 degrees;
    if (!ParseFloats(text, &degrees.x, 3)) return false;
    out = glm::quat(glm::radians(degrees));
    return true;
}
