#pragma once
// The rarity badge of a manager card: a background and a word in the rarity's colours.
//
//     <RarityComp Image="." RarityTxt="Label"
//                 RarityDatas="Rare = Sprites/UI/BadgeRare = #FFFFFF; Epic = Sprites/UI/BadgeEpic = #FFFFFF"/>
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/TableEnums.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

struct RarityData {
    ::Rarity Rarity{};
    SpriteRef SpriteBg;
    glm::vec4 ColorText{1};
};
// "rarity = sprite = colour"
bool ParseField(std::string_view text, RarityData& out, FieldContext& context);

class RarityComp final : public Component {
public:
    std::vector<RarityData> RarityDatas;
    Ref<UIImage> Image;
    Ref<Text> RarityTxt;

    // The first entry of the rarity; nothing changes when there is none.
    void SetRarity(::Rarity rarity);
};
BOOST_DESCRIBE_STRUCT(RarityComp, (Component), (RarityDatas, Image, RarityTxt))
