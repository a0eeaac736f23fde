/*
 * Shows a resource's sprite and an amount such as "3/5", coloured by whether the caller says it
 * suffices.
 */
#include "game/ui/common/UnlockAttributeComp.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(UnlockAttributeComp)

void UnlockAttributeComp::SetDat(const SpriteRef& needResourceSprite, const std::string& current,
                                 const std::string& need, bool CanActive) {
    if (NeededResource) NeededResource->Sprite = needResourceSprite;
    // The sprite is already set by now; only the amount needs the text.
    if (!Txt) return;
    if (_flexible_Text_Amount)
        Txt->Color = CanActive ? _flexible_Text_Amount->PrimaryColor : _flexible_Text_Amount->SecondaryColor;
    Txt->Value = current + "/" + need;
}
