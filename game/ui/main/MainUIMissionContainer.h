#pragma once
// The strip of mission rows on the main screen: the current story missions by ascending id, at most _containerSize
// of them, each with its progress and a claim button. A claim rebuilds the strip, which brings in the next mission.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <vector>

class MainUIMissionItem;

class MainUIMissionContainer : public Component {
public:
    // The row's template, and where the rows go.
    Ref<Node> _itemPrefab;
    Ref<Node> _itemContainer;
    // The most rows shown.
    int _containerSize = 3;

    void Init() { InitItems(); }
    // Throws the rows away and makes them again from the current missions.
    void InitItems();

    const std::vector<Ref<MainUIMissionItem>>& Items() const { return _items; }

private:
    std::vector<Ref<MainUIMissionItem>> _items;

public:
    BOOST_DESCRIBE_CLASS(MainUIMissionContainer, (Component), (_itemPrefab, _itemContainer, _containerSize), (), ())
};
