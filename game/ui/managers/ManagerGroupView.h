#pragma once
// A row of manager cards made from ids: each id gets a copy of the card template, of whatever kind it is.
#include "game/ui/managers/NpcManagerCardItem.h"

#include <string>
#include <vector>

class ManagerGroupView : public Component {
public:
    Ref<Node> _cardHolder;
    // A card of any kind; best kept outside the shown tree.
    Ref<Node> _baseItem;

    // Adds one card per id, in order, after those made before.
    void Init(const std::vector<std::string>& ids);

    const std::vector<Ref<NpcManagerCardItem>>& Items() const { return _items; }

private:
    std::vector<Ref<NpcManagerCardItem>> _items;
};
BOOST_DESCRIBE_STRUCT(ManagerGroupView, (Component), (_cardHolder, _baseItem))
