/*
 * Looks layers up in one small table of names and numbers, read in both directions.
 */
#include "engine/scene/Layers.h"

#include <charconv>
#include <utility>

namespace {
constexpr std::pair<std::string_view, int> Named[] = {
    {"Default", Layers::Default}, {"UI", Layers::UI},   {"Obstacle", Layers::Obstacle},
    {"Wall", Layers::Wall},       {"Map", Layers::Map}, {"Marker", Layers::Marker},
};
} // namespace

std::optional<int> Layers::Parse(std::string_view text) {
    for (auto& [name, layer] : Named)
        if (name == text) return layer;
    int layer = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), layer);
    // The whole text must be a number in range: "8" gives 8, while "8a", "-1", "32" and an empty
    // text give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || layer < 0 || layer >= Count) return std::nullopt;
    return layer;
}

std::string_view Layers::Name(int layer) {
    for (auto& [name, number] : Named)
        if (number == layer) return name;
    return {};
}
