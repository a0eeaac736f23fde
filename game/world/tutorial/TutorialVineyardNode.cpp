/*
 * Adds to the inherited step test that a vineyard is set and its id equals enableID.
 */
#include "game/world/tutorial/TutorialVineyardNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/vineyard/Vineyard.h"

REGISTER_COMPONENT(TutorialVineyardNode)

bool TutorialVineyardNode::IsEnable() const {
    return TutorialNode::IsEnable() && vineyard && vineyard->ID() == enableID;
}
