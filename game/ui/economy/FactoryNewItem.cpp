#include "game/ui/economy/FactoryNewItem.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(FactoryNewItem)

bool ParseField(std::string_view text, std::vector<FactoryNewItemData>& out, FieldContext& context) {
    auto items = SplitFieldList(text);
    // Sized first: each holder is resolved later, into its own element.
    out.assign(items.size(), FactoryNewItemData{});
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t at = items[i].find('=');
        if (at == std::string_view::npos) return false;
        if (!ParseField(items[i].substr(0, at), out[i].ItemType, context) ||
            !ParseField(items[i].substr(at + 1), out[i].Holder, context))
            return false;
    }
    return true;
}

void CopyField(std::vector<FactoryNewItemData>& to, const std::vector<FactoryNewItemData>& from, const CloneMap& map) {
    to = from;
    for (size_t i = 0; i < from.size(); ++i)
        CopyField(to[i].Holder, from[i].Holder, map);
}

void FactoryNewItem::Init(const NewItemData& dat) {
    _type = dat.ItemType;
    for (const FactoryNewItemData& item : _items)
        if (item.Holder) item.Holder->SetActive(item.ItemType == dat.ItemType);
    if (_name) _name->Value = dat.Name;
    UIImage* picture = nullptr;
    if (dat.ItemType == MapNewItem::Chest) picture = _chestAvatar.Get();
    if (dat.ItemType == MapNewItem::Machine) picture = _machineAvatar.Get();
    if (dat.ItemType == MapNewItem::UnlockManager) picture = _managerAvatar.Get();
    if (picture) picture->Sprite = dat.Sprite;
}
