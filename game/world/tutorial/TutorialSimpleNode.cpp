/*
 * Sets the whole node active or inactive from the virtual IsEnable at each tutorial change, so a
 * subclass alters the condition by overriding that alone.
 */
#include "game/world/tutorial/TutorialSimpleNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(TutorialSimpleNode)

void TutorialSimpleNode::OnCreated() {
    if (IsTutorialPassed()) GetNode().SetActive(false);
    TutorialNode::OnCreated();
}

void TutorialSimpleNode::OnTutorialDataChange(const Quillon::TutorialData& /*tutorialData*/) {
    GetNode().SetActive(IsEnable());
}
