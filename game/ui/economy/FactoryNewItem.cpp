/*
 * Turns one cell into the kind it is given: Init switches on the holders of that kind, switches
 * off the others, and sets the name and the picture.
 */
#include "game/ui/economy/FactoryNewItem.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(FactoryNewItem)

bool ParseField(std::string_view text, std::vector<FactoryNewItemData>& out, FieldContext& context) {
    return ParseKeyedHolders(text, out, context, &FactoryNewItemData::ItemType, &FactoryNewItemData::Holder);
}

void CopyField(std::vector<FactoryNewItemData>& to, const std::vector<FactoryNewItemData>& from, const CloneMap& map) {
    CopyKeyedHolders(to, from, map, &FactoryNewItemData::Holder);
}

void FactoryNewItem::Init(const NewItemData& dat) {
    _type = dat.ItemType;
    for (const FactoryNewItemData& item : _items)
        if (item.Holder) item.Holder->SetActive(item.ItemType == dat.ItemType);
    if (_name) _name->Value = dat.Name;
    // A Lock has no picture to fill from the data, so this stays null and the padlock keeps what
    // the asset gave it.
    UIImage* picture = nullptr;
    if (dat.ItemType == MapNewItem::Chest) picture = _chestAvatar.Get();
    if (dat.ItemType == MapNewItem::Machine) picture = _machineAvatar.Get();
    if (dat.ItemType == MapNewItem::UnlockManager) picture = _managerAvatar.Get();
    if (picture) picture->Sprite = dat.Sprite;
}
