/*
 * Draws an icon with either a plain amount or a have/need pair. The two-number Load must call
 * LoadSprite before LoadValue, which picks its number format from the sprite name kept there.
 */
#include "game/ui/seaport/ResourceBuildItem.h"

#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/ui/seaport/SeaportParts.h"

REGISTER_COMPONENT(ResourceBuildItem)

void ResourceBuildItem::SetIcon(SpriteName spriteName) {
    GameSprite* sprites = GameSprite::Instance();
    if (Icon && sprites) Icon->Sprite = sprites->GetSprite(spriteName);
}

// Leaves _spriteName and the tick untouched, so a later LoadValue still formats by the name
// LoadSprite last kept.
void ResourceBuildItem::Load(SpriteName spriteName, int maxValue) {
    SetIcon(spriteName);
    SeaportParts::SetText(ValueTxt, std::to_string(maxValue));
}

void ResourceBuildItem::Load(SpriteName spriteName, double currentValue, double maxValue) {
    LoadSprite(spriteName);
    LoadValue(currentValue, maxValue);
    // An exact match counts, so 5 of 5 shows the tick.
    SeaportParts::SetShown(CheckGO, currentValue >= maxValue);
}

void ResourceBuildItem::LoadSprite(SpriteName spriteName) {
    _spriteName = spriteName;
    SetIcon(spriteName);
}

void ResourceBuildItem::LoadValue(double currentValue, double maxValue) {
    if (_spriteName == SpriteName::Coin) {
        SeaportParts::SetText(ValueTxt, DoubleExtensions::ConvertToString(currentValue) + "/" +
                                            DoubleExtensions::ConvertToString(maxValue));
        return;
    }
    SeaportParts::SetText(ValueTxt, TextFormat::Format("{0}/{1}", currentValue, maxValue));
}
