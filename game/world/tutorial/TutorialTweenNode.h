#pragma once
// Plays a tween when one of its steps comes on (a bounce, a glow); leaves it be otherwise.
#include "engine/base/Object.h"
#include "game/world/tutorial/TutorialNode.h"

class TweenPlayer;

class TutorialTweenNode : public TutorialNode {
public:
    // The first tween player of this node when not set.
    Ref<TweenPlayer> anim;

protected:
    void OnStart() override;
    void OnTutorialDataChange(const Quillon::TutorialData& tutorialData) override;

public:
    BOOST_DESCRIBE_CLASS(TutorialTweenNode, (TutorialNode), (anim), (), ())
};
