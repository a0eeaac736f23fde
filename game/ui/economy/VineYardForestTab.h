#pragma once
// The forest tab of the vineyard screen: one item per vineyard plot of the table, in its order.
#include "game/ui/economy/VineYardForestTabItem.h"

#include <vector>

class VineYardForestTab final : public Component {
public:
    std::vector<Ref<VineYardForestTabItem>> _items;

    void Init();
    bool CanBuyVineYard() const;
};
BOOST_DESCRIBE_STRUCT(VineYardForestTab, (Component), (_items))
