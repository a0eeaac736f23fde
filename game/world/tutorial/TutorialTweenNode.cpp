/*
 * Plays the tween at every tutorial change that finds a step on, so it can play again within one
 * step; nothing here stops it.
 */
#include "game/world/tutorial/TutorialTweenNode.h"

#include "engine/animation/TweenPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(TutorialTweenNode)

void TutorialTweenNode::OnStart() {
    if (!anim) anim = Ref<TweenPlayer>(GetNode().GetComponent<TweenPlayer>());
    TutorialNode::OnStart();
}

void TutorialTweenNode::OnTutorialDataChange(const Quillon::TutorialData& /*tutorialData*/) {
    if (anim && IsEnable()) anim->Play();
}
