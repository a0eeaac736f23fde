#pragma once
// Shows its node only while one of its steps is on: a pointing hand, an arrow, a ring around a button.
#include "game/world/tutorial/TutorialNode.h"

class TutorialSimpleNode : public TutorialNode {
protected:
    // With the tutorial passed the node is hidden at once, before it is ever drawn.
    void OnCreated() override;
    void OnTutorialDataChange(const Quillon::TutorialData& tutorialData) override;

public:
    BOOST_DESCRIBE_CLASS(TutorialSimpleNode, (TutorialNode), (), (), ())
};
