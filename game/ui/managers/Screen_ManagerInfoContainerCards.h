#pragma once
// The card areas of the manager screen. An area container makes one card per manager of its area, in table order; a
// tree container lays out one card per tree level of its rarity in a grid and sizes its area to the grid.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/TableEnums.h"
#include "game/ui/managers/NpcManagerCardItem.h"

#include <vector>

class Screen_ManagerInfoContainerCards : public Component {
public:
    ::AreaInCharge container_AreaInCharge{};
    // The card template, of any kind; best kept outside the shown tree.
    Ref<Node> _cardTemplate;
    Ref<Node> _itemContainer;

    virtual void Init();

    const std::vector<Ref<Node>>& Cards() const { return _cards; }

protected:
    Ref<Node> AddCard();

private:
    std::vector<Ref<Node>> _cards;
};
BOOST_DESCRIBE_STRUCT(Screen_ManagerInfoContainerCards, (Component),
                      (container_AreaInCharge, _cardTemplate, _itemContainer))

// The tree cards show only what their template shows: they are not bound to anything and open nothing.
class Screen_ManagerInfoContainerTreeCards : public Screen_ManagerInfoContainerCards {
public:
    ::Rarity treeRarity{};
    Ref<GridLayoutGroup> gridLayout;
    // Given the height of the grid's rows.
    Ref<RectTransform> rectTransform_Parent;
    Ref<RectTransform> rectTransform_Content;

    void Init() override;
    // spacing + cell × (rows ÷ columns − 1) + top and bottom margins + 45, rows ÷ columns a whole number.
    static float AreaHeight(const GridLayoutGroup& grid, int rows);
};
BOOST_DESCRIBE_STRUCT(Screen_ManagerInfoContainerTreeCards, (Screen_ManagerInfoContainerCards),
                      (treeRarity, gridLayout, rectTransform_Parent, rectTransform_Content))
