#pragma once
// The shorthand of the texts: LOC::GetText("Play"), or with arguments for its "{0}" places:
//
//     LOC::GetText("Level {0}", 3);     // the text of "Level {0}", formatted
//
// Without the localisation service every key is its own text.
#include "engine/base/Log.h"
#include "framework/core/LocalizationSystem.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

struct LOC {
    static std::string GetText(std::string_view key) {
        LocalizationSystem* texts = LocalizationSystem::Instance();
        return texts ? texts->GetText(key) : std::string(key);
    }
    // A text whose places do not fit the arguments is logged and shown as it stands.
    template <class... A>
    static std::string GetText(std::string_view key, const A&... arguments) {
        std::string text = GetText(key);
        try {
            return fmt::vformat(text, fmt::make_format_args(arguments...));
        } catch (const fmt::format_error& error) {
            Log::Error("The text of {} does not format: {}", key, error.what());
            return text;
        }
    }
    static bool LoadCDNTexts(const std::string& path, std::optional<std::string> asset = std::nullopt) {
        LocalizationSystem* texts = LocalizationSystem::Instance();
        return texts && texts->LoadCDNTexts(path, std::move(asset));
    }
};

} // namespace Quillon
