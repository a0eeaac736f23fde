/*
 * Hands the vineyard table's rows to the plot items by position, leaving surplus rows or items
 * unused, and reports whether at least one item's plot can be bought now.
 */
#include "game/ui/economy/VineYardForestTab.h"

#include "game/data/ConfigVineyard.h"

#include <algorithm>

REGISTER_COMPONENT(VineYardForestTab)

void VineYardForestTab::Init() {
    const auto& rows = Quillon::ConfigVineyard::Instance().dataArray();
    for (size_t i = 0; i < rows.size() && i < _items.size(); ++i)
        if (_items[i]) _items[i]->Init(rows[i].ID);
}

bool VineYardForestTab::CanBuyVineYard() const {
    return std::any_of(_items.begin(), _items.end(),
                       [](const Ref<VineYardForestTabItem>& item) { return item && item->CanBuyVineYard(); });
}
