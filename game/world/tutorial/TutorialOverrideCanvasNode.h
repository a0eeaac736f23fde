#pragma once
// Lifts a widget above the tutorial's dimming while one of its steps is on, so that it stays visible and takes the
// tap the step asks for. The guide's bubble sorts at 501 and the blocker at 601: a lifted widget sorts at 550 plus
// offset, between them.
#include "engine/base/Object.h"
#include "game/world/tutorial/TutorialNode.h"

class Canvas;

class TutorialOverrideCanvasNode : public TutorialNode {
public:
    static constexpr int LiftedSortOrder = 550;

    int offset = 0;
    // The sort order of a canvas the node had already; -1 when this component added its own.
    int defaultSortOrder = 0;
    Ref<Canvas> canvas;
    int overrideSortOrder = 0;

protected:
    // Sets the canvas up, then listens.
    void OnStart() override;
    void SetUpCanvas();
    void OnTutorialDataChange(const Quillon::TutorialData& tutorialData) override;

public:
    BOOST_DESCRIBE_CLASS(TutorialOverrideCanvasNode, (TutorialNode),
                         (offset, defaultSortOrder, canvas, overrideSortOrder), (), ())
};
