#pragma once
// Holds a scroll view still while one of its steps is shown, so that the widget the step points at stays put.
#include "engine/base/Object.h"
#include "game/world/tutorial/TutorialNode.h"

class ScrollRect;

class TutorialDisableScrollNode : public TutorialNode {
public:
    // The scroll view of this node when not set.
    Ref<ScrollRect> scrollRect;

protected:
    void OnStart() override;
    void OnTutorialDataChange(const Quillon::TutorialData& tutorialData) override;

public:
    BOOST_DESCRIBE_CLASS(TutorialDisableScrollNode, (TutorialNode), (scrollRect), (), ())
};
