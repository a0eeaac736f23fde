/*
 * Fills in one piece's picture and count; a quantity above zero restores plain white, so an item
 * can be refilled.
 */
#include "game/ui/seaport/PieceItem.h"

#include "game/ui/seaport/SeaportParts.h"

REGISTER_COMPONENT(PieceItem)

void PieceItem::Init(const std::string& path, int quantity) {
    SeaportParts::ShowSeaportSprite(Icon, path);
    SeaportParts::SetText(QuantityTxt, std::to_string(quantity));
    if (Icon) Icon->Color = quantity > 0 ? glm::vec4(1) : DisableColor;
}
