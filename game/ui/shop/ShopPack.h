#pragma once
// A shelf of the shop: its heading and the items placed below it in the asset. On its first frame it sets its items
// up and shows those, and itself, that no condition leaves out.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/shop/ShopItem.h"

#include <string>
#include <vector>

class ShopPack final : public Component {
public:
    Ref<Text> _title;
    std::string _titleContent;
    Ref<ShopDisableCondition> _disableCondition;
    // The items below the pack, in the asset's order; gathered from its descendants when the asset leaves it empty.
    std::vector<Ref<ShopItem>> _items;

    bool IsDisable() const { return _disableCondition && _disableCondition->IsDisable(); }

protected:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(ShopPack, (Component), (_title, _titleContent, _disableCondition, _items))
