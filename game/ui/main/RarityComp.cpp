/*
 * Turns each "rarity = sprite = colour" entry into a table row, then dresses the image and label
 * from the row matching a given rarity.
 */
#include "game/ui/main/RarityComp.h"

#include "engine/base/Reflect.h"

#include <algorithm>
#include <string>

REGISTER_COMPONENT(RarityComp)

bool ParseField(std::string_view text, RarityData& out, FieldContext& context) {
    const size_t first = text.find('=');
    const size_t second = first == std::string_view::npos ? first : text.find('=', first + 1);
    if (second == std::string_view::npos) return false;
    // Parts are read left to right and stop at the first failure, so out may be left partly
    // filled.
    return ParseField(text.substr(0, first), out.Rarity, context) &&
           ParseField(text.substr(first + 1, second - first - 1), out.SpriteBg, context) &&
           ParseColor(TrimField(text.substr(second + 1)), out.ColorText);
}

void RarityComp::SetRarity(::Rarity rarity) {
    auto data = std::find_if(RarityDatas.begin(), RarityDatas.end(),
                             [rarity](const RarityData& entry) { return entry.Rarity == rarity; });
    if (data == RarityDatas.end()) return;
    if (Image) Image->Sprite = data->SpriteBg;
    // Without a label, the background set above still stands.
    if (!RarityTxt) return;
    RarityTxt->Color = data->ColorText;
    RarityTxt->Value = std::string(EnumName(rarity));
}
