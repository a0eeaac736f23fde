#pragma once
// The PortOrder tab of the port-order screen: every kind of port order as a card, owned or not. Rebuilt each time the
// tab is shown and after each unlock or evolve.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ui/seaport/PortOrderInfoItem.h"

#include <boost/describe.hpp>

#include <vector>

class SeaportPortOrderView : public Component {
public:
    void InitUI();

    const std::vector<Ref<PortOrderInfoItem>>& Items() const { return _items; }

    Ref<PortOrderInfoItem> PortOrderItemPrefab;
    Ref<Node> PortOrderItemContainer;

private:
    std::vector<Ref<PortOrderInfoItem>> _items;

public:
    BOOST_DESCRIBE_CLASS(SeaportPortOrderView, (Component), (PortOrderItemPrefab, PortOrderItemContainer), (), ())
};

// The Manager tab: what it shows is all in the screen asset.
class SeaportManagerView : public Component {
public:
    BOOST_DESCRIBE_CLASS(SeaportManagerView, (Component), (), (), ())
};
