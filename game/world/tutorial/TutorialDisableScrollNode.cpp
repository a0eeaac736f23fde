/*
 * Switches the scroll view off while IsEnable holds and on again at the next tutorial change that
 * finds it false, whatever its state was before.
 */
#include "game/world/tutorial/TutorialDisableScrollNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"

REGISTER_COMPONENT(TutorialDisableScrollNode)

void TutorialDisableScrollNode::OnStart() {
    if (!scrollRect) scrollRect = Ref<ScrollRect>(GetNode().GetComponent<ScrollRect>());
    TutorialNode::OnStart();
}

void TutorialDisableScrollNode::OnTutorialDataChange(const Quillon::TutorialData& /*tutorialData*/) {
    if (scrollRect) scrollRect->SetEnabled(!IsEnable());
}
