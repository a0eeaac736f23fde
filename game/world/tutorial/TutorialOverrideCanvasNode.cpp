#include "game/world/tutorial/TutorialOverrideCanvasNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(TutorialOverrideCanvasNode)

void TutorialOverrideCanvasNode::OnStart() {
    SetUpCanvas();
    TutorialNode::OnStart();
}

void TutorialOverrideCanvasNode::SetUpCanvas() {
    overrideSortOrder = offset + LiftedSortOrder;
    if (auto* own = GetNode().GetComponent<Canvas>()) {
        canvas = Ref<Canvas>(own);
        defaultSortOrder = own->SortOrder;
        return;
    }
    // An added canvas is switched on only while lifted: switched off, the widget draws and takes taps with its
    // screen again. Every canvas takes its own taps, so nothing else is needed for them.
    defaultSortOrder = -1;
    auto& added = GetNode().AddComponent<Canvas>();
    added.SortOrder = overrideSortOrder;
    canvas = Ref<Canvas>(&added);
}

void TutorialOverrideCanvasNode::OnTutorialDataChange(const Quillon::TutorialData& /*tutorialData*/) {
    if (!canvas) return;
    const bool lifted = IsEnable();
    if (defaultSortOrder != -1) {
        canvas->SortOrder = lifted ? overrideSortOrder : defaultSortOrder;
        return;
    }
    canvas->SortOrder = overrideSortOrder;
    canvas->SetEnabled(lifted);
}
