#pragma once
// The shorthand of the texts: LOC::GetText("Play"), or with arguments for its "{0}" and "{0:F1}" places:
//
//     LOC::GetText("Level {0}", 3);     // the text of "Level {0}", formatted
//
// Without the localisation service every key is its own text.
#include "framework/core/LocalizationSystem.h"
#include "framework/core/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

struct LOC {
    static std::string GetText(std::string_view key) {
        LocalizationSystem* texts = LocalizationSystem::Instance();
        return texts ? texts->GetText(key) : std::string(key);
    }
    // Formatted as every text of the game is (TextFormat); a place without its argument is shown as it stands.
    template <class... A>
    static std::string GetText(std::string_view key, const A&... arguments) {
        return TextFormat::Format(GetText(key), arguments...);
    }
    static bool LoadCDNTexts(const std::string& path, std::optional<std::string> asset = std::nullopt) {
        LocalizationSystem* texts = LocalizationSystem::Instance();
        return texts && texts->LoadCDNTexts(path, std::move(asset));
    }
};

} // namespace Quillon
