#pragma once
// One thing a map brings, as a small cell on its factory card: a machine, a manager, a chest, or, for a map still far
// ahead, a padlock. The cell has one holder per kind and shows only the one of its thing.
//
//     <FactoryNewItem _items="Machine = Machine; UnlockManager = Manager; Chest = Chest; Lock = Lock" _name="Name"
//                     _machineAvatar="Machine/Picture" _managerAvatar="Manager/Face" _chestAvatar="Chest/Picture"/>
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

enum class MapNewItem { UnlockManager = 0, Machine = 1, Chest = 2, Lock = 3 };
BOOST_DESCRIBE_ENUM(MapNewItem, UnlockManager, Machine, Chest, Lock)

// What the cell shows.
struct NewItemData {
    bool IsUnlock = false;
    MapNewItem ItemType = MapNewItem::Lock;
    SpriteRef Sprite;
    std::string Name;
};

struct FactoryNewItemData {
    MapNewItem ItemType = MapNewItem::Lock;
    Ref<Node> Holder;
};
// "kind = holder path", entries joined by ";".
bool ParseField(std::string_view text, std::vector<FactoryNewItemData>& out, FieldContext& context);
void CopyField(std::vector<FactoryNewItemData>& to, const std::vector<FactoryNewItemData>& from, const CloneMap& map);

class FactoryNewItem final : public Component {
public:
    std::vector<FactoryNewItemData> _items;
    Ref<Text> _name;
    Ref<UIImage> _managerAvatar;
    Ref<UIImage> _machineAvatar;
    Ref<UIImage> _chestAvatar;

    void Init(const NewItemData& dat);
    MapNewItem ItemType() const { return _type; }

private:
    MapNewItem _type = MapNewItem::Lock;
};
BOOST_DESCRIBE_STRUCT(FactoryNewItem, (Component), (_items, _name, _managerAvatar, _machineAvatar, _chestAvatar))
