/*
 * Reads keyframe text into keys in time order and samples them at a given time. ParseKeyframes
 * refuses falling times because SampleKeyframes finds its place by binary search.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace {
bool ReadFloat(std::string_view text, float& out) {
    text = TrimField(text);
    // from_chars takes no leading plus, so it is dropped first.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Exactly `width` numbers separated by blanks.
bool ReadValues(std::string_view text, int width, glm::vec4& out) {
    text = TrimField(text);
    if (width == 4 && !text.empty() && text[0] == '#') return ParseColor(text, out);
    // Components beyond the width stay zero.
    out = glm::vec4(0);
    int count = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i >= text.size()) break;
        size_t j = text.find_first_of(" \t", i);
        if (j == std::string_view::npos) j = text.size();
        // The count is tested before the number is read, so a surplus number fails instead of
        // being written past the width.
        if (count == width || !ReadFloat(text.substr(i, j - i), out[count])) return false;
        ++count;
        i = j;
    }
    return count == width;
}
} // namespace

bool ParseKeyframes(std::string_view text, int width, std::vector<Keyframe>& out, std::string& error) {
    out.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = TrimField(text.substr(start, end - start));
        start = end + 1;
        // Empty pieces are skipped: a closing semicolon is fine, and empty text succeeds with no
        // keys.
        if (item.empty()) continue;
        size_t colon = item.find(':');
        Keyframe key;
        if (colon == std::string_view::npos || !ReadFloat(item.substr(0, colon), key.time)) {
            error = fmt::format("key \"{}\" wants a time and a colon before its value", item);
            return false;
        }
        if (!ReadValues(item.substr(colon + 1), width, key.value)) {
            error = fmt::format("key \"{}\" wants {} number{}", item, width, width == 1 ? "" : "s");
            return false;
        }
        // Equal times pass and make a jump: with "0: 0; 1: 0; 1: 5; 2: 5" the value heads for 0
        // until time 1 and is 5 from there.
        if (!out.empty() && key.time < out.back().time) {
            error = fmt::format("key at {} comes before the key at {}", key.time, out.back().time);
            return false;
        }
        out.push_back(key);
    }
    return true;
}

glm::vec4 SampleKeyframes(const std::vector<Keyframe>& keys, float time, Interpolation interpolation) {
    if (keys.empty()) return glm::vec4(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than the time. The two returns above ensure that it exists and has
    // a key before it, and since a.time <= time < b.time the division below is never by zero.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation == Interpolation::Step) return a.value;
    float t = (time - a.time) / (b.time - a.time);
    // A quarter of the way, 0.25 becomes 0.0625 * 2.5 = 0.15625, a slow start.
    if (interpolation == Interpolation::Smooth) t = t * t * (3 - 2 * t);
    return a.value + (b.value - a.value) * t;
}

const AnimationTrack* AnimationClip::FindTrack(std::string_view path, ClipProperty property) const {
    for (const AnimationTrack& track : tracks)
        if (track.property == property && track.path == path) return &track;
    return nullptr;
}
