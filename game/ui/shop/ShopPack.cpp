/*
 * Fills the heading, then runs Init on each item before the first Refresh, so that items a
 * condition hides are set up too.
 */
#include "game/ui/shop/ShopPack.h"

REGISTER_COMPONENT(ShopPack)

void ShopPack::OnStart() {
    if (_title) _title->Value = _titleContent;
    if (_items.empty())
        for (ShopItem* item : GetNode().GetComponentsInChildren<ShopItem>(true))
            _items.emplace_back(item);
    for (const Ref<ShopItem>& item : _items)
        if (item) item->Init();
    for (const Ref<ShopItem>& item : _items)
        if (item) item->Refresh();
    GetNode().SetActive(!IsDisable());
}
