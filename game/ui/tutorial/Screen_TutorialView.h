#pragma once
// The guide's speech on the Tutorial layer: the message of the step on show beside Grandpa Theo at the left or Rosa
// at the right, popped in, with a next button for the steps that wait for no action in the game. The tutorial opens,
// refreshes and closes it; the screen only completes the step on "CompleteTutorial".
//
//     Screen_TutorialView::Show(ShowType::Change, ViewLayerType::Tutorial, {true});   // Rosa speaks
//
// Behind the bubble a dimmer covers the game and takes every tap, so that only the widget a step lifts above it
// (550 and up) can be pressed. In the steps that wait for a tap on the world it lets taps through to the valley, and
// in the clear steps there is no dimmer at all.
#include "game/data/ConfigTutorial.h"
#include "game/ui/common/BaseView.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

class Text;
class Tween;
class UIImage;

class Screen_TutorialController : public Quillon::UI::Controller {};

class Screen_TutorialView : public GameScreen<Screen_TutorialView, Screen_TutorialController> {
public:
    // Index 0 is the left character and its label, 1 the right ones. Each label sits in its own bubble.
    std::vector<Ref<Text>> _messages;
    std::vector<Ref<Node>> _npcs;
    Ref<Node> _messageGroup;
    Ref<Node> _nextBtnGO;
    // Takes presses while the bubble pops in, so that an early tap cannot skip a message.
    Ref<Node> Overlay;
    Ref<UIImage> _dimmer;
    // The dimmer's colour in the steps that wait for a tap on the world, where it takes no taps.
    glm::vec4 _worldDimColor{0};
    std::vector<TutorialStep> _worldSteps;
    std::vector<TutorialStep> _clearSteps;

    static constexpr float PopInDuration = 0.25f;
    static constexpr float OverlayDuration = 0.5f;

    void InitUI() override;
    // With the side of the screen's first parameter.
    void RefreshView() override;
    void RefreshView(bool isUseRight);
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

protected:
    void OnDestroyed() override;

private:
    bool UseRightParameter() const;
    void ShowMessage(const std::string& message, bool isUseRight);
    void CenterNextUnder(const Node& bubble);
    void ApplyDimmer(TutorialStep step);
    void KillSequence();

    std::shared_ptr<Tween> sequence;
    glm::vec4 _dimColor{0};
    bool _dimColorRead = false;
};
BOOST_DESCRIBE_STRUCT(Screen_TutorialView, (BaseView),
                      (_messages, _npcs, _messageGroup, _nextBtnGO, Overlay, _dimmer, _worldDimColor, _worldSteps,
                       _clearSteps))
