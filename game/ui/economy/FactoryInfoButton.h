#pragma once
// The mark on the main screen's factory button: shown while the player holds the gold and the coins the next map
// asks for (on the last map, what the last map itself asked for). It looks again whenever the gold or the maps'
// record changes.
//
//     <FactoryInfoButton go_Notify="Dot"/>
#include "engine/scene/ComponentRegistry.h"

#include <boost/describe.hpp>

class FactoryInfoButton final : public Component {
public:
    Ref<Node> go_Notify;

    bool CanBuyNextMap() const;

protected:
    void OnStart() override;

private:
    void Refresh();
};
BOOST_DESCRIBE_STRUCT(FactoryInfoButton, (Component), (go_Notify))
