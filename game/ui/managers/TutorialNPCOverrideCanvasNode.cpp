/*
 * Narrows the tutorial node's own condition to a single manager by comparing enableID with the ID
 * of the card found among its parents.
 */
#include "game/ui/managers/TutorialNPCOverrideCanvasNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/ui/managers/NpcManagerCardItem.h"

REGISTER_COMPONENT(TutorialNPCOverrideCanvasNode)

bool TutorialNPCOverrideCanvasNode::IsEnable() const {
    // False until OnStart has found a card, and for good if there is none.
    return TutorialNode::IsEnable() && npcManagerCardItem && npcManagerCardItem->ID() == enableID;
}

void TutorialNPCOverrideCanvasNode::OnStart() {
    npcManagerCardItem = Ref<NpcManagerCardItem>(GetNode().GetComponentInParent<NpcManagerCardItem>());
    TutorialOverrideCanvasNode::OnStart();
}
