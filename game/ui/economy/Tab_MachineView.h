#pragma once
// The machine tab of the structure screen: the chain's machines in table order, without the packing bench, and of
// the maps still ahead only the first three, as a taste of what is to come. It can scroll to one machine.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/economy/Tab_MachineItem.h"

#include <string>
#include <vector>

class Tab_MachineView final : public Component {
public:
    // The item template, kept switched off outside the list.
    Ref<Node> _itemPrefab;
    Ref<RectTransform> _content;
    Ref<VerticalLayoutGroup> _layout;
    // One item's height and the visible height of the list.
    float _itemHeight = 150;
    float _tabHeight = 520;

    void Init();
    // Tweens the list so that the machine's item comes into view; an unlisted id scrolls to the top.
    void GoTo(const std::string& machineID);
    // The item's place in the list; -1 when it is not listed.
    int MachineIndex(const std::string& machineID) const;
    // The scroll position GoTo tweens to.
    float ScrollTarget(const std::string& machineID) const;

    const std::vector<Ref<Tab_MachineItem>>& Items() const { return _items; }

private:
    std::vector<Ref<Tab_MachineItem>> _items;
};
BOOST_DESCRIBE_STRUCT(Tab_MachineView, (Component), (_itemPrefab, _content, _layout, _itemHeight, _tabHeight))
