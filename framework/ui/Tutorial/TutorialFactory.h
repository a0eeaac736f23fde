#pragma once
// Who makes a flow's steps and shows what they point at. The logic factory makes the steps by their kind and shows
// nothing; a factory with a dimmed hole, an arrow and a bubble builds on it.
#include "framework/ui/Animation/IAnimationControl.h"
#include "framework/ui/Tutorial/Tutorials.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

class Node;

namespace Quillon::Tutorial {

class ITutorialFactory {
public:
    virtual ~ITutorialFactory() = default;
    virtual std::unique_ptr<ITutorial> CreateTutorial(TutorialManager& manager, const NodeData::TutorialData& data) = 0;
    virtual void OnFinishTutorial(TutorialManager& manager, ITutorial& tutorial) = 0;
    // Each show and hide gives what to wait for, or null.
    virtual UI::Animation::IAnimationWait* ShowMessage(ITutorial& tutorial, Node* presenter, glm::vec4 viewRect,
                                                       const std::string& message, MessagePosition messagePosition,
                                                       ArrowPosition arrowPosition) = 0;
    virtual UI::Animation::IAnimationWait* HideMessage() = 0;
    virtual UI::Animation::IAnimationWait* ShowBackground(ITutorial& tutorial, Node* presenter, glm::vec4 viewRect) = 0;
    virtual UI::Animation::IAnimationWait* ShowIndicator(ITutorial& tutorial, Node* presenter, glm::vec4 viewRect) = 0;
    virtual UI::Animation::IAnimationWait* HideBackground() = 0;
    virtual UI::Animation::IAnimationWait* HideIndicator() = 0;
};

// "ActionTutorialNode", "WaitViewNode", "ClickButtonNode" and "ClickCustomButtonNode" steps; any other kind makes none.
class LogicTutorialFactory : public ITutorialFactory {
public:
    std::unique_ptr<ITutorial> CreateTutorial(TutorialManager& manager, const NodeData::TutorialData& data) override;
    void OnFinishTutorial(TutorialManager&, ITutorial&) override {}
    UI::Animation::IAnimationWait* ShowMessage(ITutorial&, Node*, glm::vec4, const std::string&, MessagePosition,
                                               ArrowPosition) override {
        return nullptr;
    }
    UI::Animation::IAnimationWait* HideMessage() override { return nullptr; }
    UI::Animation::IAnimationWait* ShowBackground(ITutorial&, Node*, glm::vec4) override { return nullptr; }
    UI::Animation::IAnimationWait* ShowIndicator(ITutorial&, Node*, glm::vec4) override { return nullptr; }
    UI::Animation::IAnimationWait* HideBackground() override { return nullptr; }
    UI::Animation::IAnimationWait* HideIndicator() override { return nullptr; }
};

} // namespace Quillon::Tutorial
