#pragma once
// The game's node layers by number and by name, for templates, culling masks and ray casts.
#include <cstdint>
#include <optional>
#include <string_view>

struct Layers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Obstacle = 8;
    static constexpr int Wall = 9;
    static constexpr int Map = 10;
    static constexpr int Marker = 11;
    static constexpr int Count = 32;

    static constexpr uint32_t Everything = 0xFFFFFFFFu;
    template <class... L>
    static constexpr uint32_t Mask(L... layers) {
        return ((1u << layers) | ... | 0u);
    }

    // A name from the table or a number from 0 to 31.
    static std::optional<int> Parse(std::string_view text);
    // Empty for a layer without a name.
    static std::string_view Name(int layer);
};
