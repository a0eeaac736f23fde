/*
 * Enables a tutorial marker only while the base condition holds and the card found above it
 * carries enableID.
 */
#include "game/ui/managers/TutorialNPCSimpleNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/ui/managers/NpcManagerCardItem.h"

REGISTER_COMPONENT(TutorialNPCSimpleNode)

bool TutorialNPCSimpleNode::IsEnable() const {
    return TutorialNode::IsEnable() && npcManagerCardItem && npcManagerCardItem->ID() == enableID;
}

void TutorialNPCSimpleNode::OnStart() {
    // Looked up ahead of the base start, because IsEnable cannot be true without the card.
    npcManagerCardItem = Ref<NpcManagerCardItem>(GetNode().GetComponentInParent<NpcManagerCardItem>());
    TutorialSimpleNode::OnStart();
}
