#pragma once
// What the seaport shows for one construction phase, set on the phase's holder in the seaport's template: the site
// before and after building (Paddle), the structure going up (Building), and where each of its builders stands and
// paces (WorkerHolders, each with a first child giving the builder's facing). Holder is the entry's own node unless
// the template names another.
//
//     <SeaportBuildingState Phase="1" Paddle="Site" Building="Frame" WorkerHolders="Workers/W0; Workers/W1"/>
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/world/components/WalkPath.h"

#include <boost/describe.hpp>

#include <vector>

class SeaportBuildingState : public Component {
public:
    int Phase = 0;
    Ref<Node> Paddle;
    Ref<Node> Building;
    Ref<Node> Holder;
    std::vector<Ref<WalkPath>> WorkerHolders;

    Node* HolderNode() { return Holder ? Holder.Get() : &GetNode(); }

public:
    BOOST_DESCRIBE_CLASS(SeaportBuildingState, (Component), (Phase, Paddle, Building, Holder, WorkerHolders), (), ())
};
