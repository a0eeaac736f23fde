// Labels of every screen write their numbers through the game's one formatter: "{{coins:N0}}" as 12,345.
#include "framework/core/TextFormat.h"
#include "framework/ui/DataBinding/BindText.h"

#include <cstdint>

namespace {
std::optional<std::string> WriteNumber(const std::any& value, std::string_view format) {
    if (auto* i = std::any_cast<int>(&value)) return TextFormat::Number(static_cast<int64_t>(*i), format);
    if (auto* l = std::any_cast<int64_t>(&value)) return TextFormat::Number(*l, format);
    if (auto* f = std::any_cast<float>(&value)) return TextFormat::Number(*f, format);
    if (auto* d = std::any_cast<double>(&value)) return TextFormat::Number(*d, format);
    return std::nullopt;
}

const bool s_installed = [] {
    Quillon::UI::BindText::SetFormatter(WriteNumber);
    return true;
}();
} // namespace
