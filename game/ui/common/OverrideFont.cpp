/*
 * Turns a font type into a weight by way of the text resource the font table names for it, and
 * sets that weight on the text. Results are kept in one map shared by all components, so a
 * resource is read on first use only.
 */
#include "game/ui/common/OverrideFont.h"

#include "engine/base/Assets.h"

#include <map>
#include <strings.h>

REGISTER_COMPONENT(OverrideFont)

namespace {
std::map<FontType, std::optional<FontWeight>>& Fonts() {
    static std::map<FontType, std::optional<FontWeight>> fonts;
    return fonts;
}

std::optional<FontWeight> ReadWeight(const std::string& path) {
    auto text = Assets::ReadText(path, {".txt"});
    if (!text) return std::nullopt;
    // The last word names the weight: "Quicksand SemiBold".
    std::string word = *text;
    // Trailing blanks and line ends go first, or the search for the last space would leave an
    // empty word.
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back())))
        word.pop_back();
    if (auto space = word.find_last_of(" \t"); space != std::string::npos) word = word.substr(space + 1);
    std::optional<FontWeight> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<FontWeight>>([&](auto e) {
        // Case does not matter: "semibold" matches SemiBold.
        if (!found && strcasecmp(word.c_str(), e.name) == 0) found = e.value;
    });
    return found;
}
} // namespace

void OverrideFont::ClearCache() { Fonts().clear(); }

std::optional<FontWeight> OverrideFont::Font(::FontType type) {
    const auto& table = GameDefine::MapFontTypeAndInfo();
    // Needs a table with at least one entry. Only the local copy changes here, whereas SetFont
    // writes the replacement back to its field.
    if (!table.contains(type)) type = table.begin()->first;
    auto& fonts = Fonts();
    if (auto it = fonts.find(type); it != fonts.end()) return it->second;
    // An empty result is stored too, so a failed read is not tried again until ClearCache.
    return fonts[type] = ReadWeight(table.at(type).first);
}

void OverrideFont::OnCreated() {
    if (!text) text = Ref<Text>(Get<Text>());
    SetFont();
}

void OverrideFont::SetFont() {
    if (!GameDefine::MapFontTypeAndInfo().contains(FontType))
        FontType = GameDefine::MapFontTypeAndInfo().begin()->first;
    auto weight = Font(FontType);
    // Without a known weight the text keeps the one it has.
    if (!weight || !text) return;
    if (text->Weight != *weight) text->Weight = *weight;
}
