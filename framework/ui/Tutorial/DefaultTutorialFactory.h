#pragma once
// The factory that shows what a click step points at: a dimmed background with a hole on the tutorial layer's bottom
// sheet and an arrow and a message bubble on its top one, made from two templates when the flows are set up. The
// steps themselves come from the logic factory.
//
//     <Node name="Flow"> <TutorialManager tutorialFlowPath="Tutorials/Shop"/>
//       <DefaultTutorialFactory HolePrefab="UI/TutorialFlow/TutorialHole"
//       DialogPrefab="UI/TutorialFlow/TutorialDialog"/>
//     </Node>
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILineRenderer.h"
#include "framework/ui/Animation/AnimationWait.h"
#include "framework/ui/Tutorial/TutorialDialog.h"
#include "framework/ui/Tutorial/TutorialFactory.h"
#include "framework/ui/Tutorial/TutorialHole.h"

#include <string>

namespace Quillon::Tutorial {

class DefaultTutorialFactory : public Component, public ITutorialFactory {
public:
    // Template paths.
    std::string HolePrefab;
    std::string DialogPrefab;

    // Makes the hole and the dialog once, on the tutorial layer's sheets; nothing without a tutorial layer.
    void Init();

    std::unique_ptr<ITutorial> CreateTutorial(TutorialManager& manager, const NodeData::TutorialData& data) override;
    void OnFinishTutorial(TutorialManager&, ITutorial&) override {}
    UI::Animation::IAnimationWait* ShowMessage(ITutorial& tutorial, Node* presenter, glm::vec4 viewRect,
                                               const std::string& message, MessagePosition messagePosition,
                                               ArrowPosition arrowPosition) override;
    UI::Animation::IAnimationWait* HideMessage() override;
    // The hole opens as the step goes on: nothing to wait for.
    UI::Animation::IAnimationWait* ShowBackground(ITutorial& tutorial, Node* presenter, glm::vec4 viewRect) override;
    UI::Animation::IAnimationWait* ShowIndicator(ITutorial&, Node*, glm::vec4) override { return nullptr; }
    UI::Animation::IAnimationWait* HideBackground() override;
    UI::Animation::IAnimationWait* HideIndicator() override;

    // An outline over the presenter, to be shown by a step of its own; it fades out with the indicator.
    UILineRenderer* CreateLineRenderer(Node& presenter, float width);

    TutorialHole* Hole() const { return hole.Get(); }
    TutorialDialog* Dialog() const { return dialog.Get(); }

private:
    Ref<TutorialHole> hole;
    Ref<TutorialDialog> dialog;
    Ref<UILineRenderer> lineIndicator;
    UI::Animation::MultiAnimationWait animationWait;
    LogicTutorialFactory baseTutorial;

public:
    BOOST_DESCRIBE_CLASS(DefaultTutorialFactory, (Component), (HolePrefab, DialogPrefab), (), ())
};

} // namespace Quillon::Tutorial
