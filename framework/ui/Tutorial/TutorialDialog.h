#pragma once
// The pointers of a click step: an arrow that bobs beside the button, pointing at it, and a message bubble at one of
// its corners. One arrow and one bubble show at a time.
//
//     <TutorialDialog RDialog="RightTop" LDialog="LeftTop" RBDialog="RightBottom" LBDialog="LeftBottom"
//                     ArrowL="ArrowL" ArrowR="ArrowR" ArrowU="ArrowU" ArrowD="ArrowD" AnimationIn="In"/>
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/ui/Animation/AnimationControl.h"
#include "framework/ui/Tutorial/Tutorials.h"

#include <glm/vec4.hpp>

#include <string>

namespace Quillon::Tutorial {

// One bubble.
class TutorialDialogMsg : public Component {
public:
    Ref<Text> message;

    void SetText(const std::string& text) {
        if (message) message->Value = text;
    }

    BOOST_DESCRIBE_CLASS(TutorialDialogMsg, (Component), (message), (), ())
};

class TutorialDialog : public Component {
public:
    // Bubbles by corner: each reaches away from the button towards its own corner.
    Ref<TutorialDialogMsg> RDialog;
    Ref<TutorialDialogMsg> LDialog;
    Ref<TutorialDialogMsg> RBDialog;
    Ref<TutorialDialogMsg> LBDialog;
    // Arrows by the way they point: ArrowR points right, so it stands at the button's left.
    Ref<Node> ArrowL;
    Ref<Node> ArrowR;
    Ref<Node> ArrowU;
    Ref<Node> ArrowD;
    Ref<UI::Animation::AnimationControl> AnimationIn;
    Ref<UI::Animation::AnimationControl> AnimationOut;
    float ArrowAnimationTime = 0.5f;
    float ArrowAnimDistance = 30;

    // The step's arrow and bubble beside the button whose box (canvas units) is given; each only when the step
    // shows it. Nothing to wait for.
    void ShowMessage(ITutorial& tutorial, Node* presenter, glm::vec4 rect, const std::string& text,
                     MessagePosition messagePosition, ArrowPosition arrowPosition);
    void ShowArrow(ITutorial& tutorial, Node* presenter, glm::vec4 rect, ArrowPosition position);
    void ShowMessageDialog(ITutorial& tutorial, Node* presenter, glm::vec4 rect, const std::string& text,
                           MessagePosition position);
    // Takes down what is shown.
    void HideMessage();
    // Null for the custom corners.
    TutorialDialogMsg* GetDialog(MessagePosition position) const;
    Node* ShownArrow() const { return showArrow.Get(); }
    TutorialDialogMsg* ShownDialog() const { return showDialog.Get(); }

private:
    Ref<TutorialDialogMsg> showDialog;
    Ref<Node> showArrow;

public:
    BOOST_DESCRIBE_CLASS(TutorialDialog, (Component),
                         (RDialog, LDialog, RBDialog, LBDialog, ArrowL, ArrowR, ArrowU, ArrowD, AnimationIn,
                          AnimationOut, ArrowAnimationTime, ArrowAnimDistance),
                         (), ())
};

} // namespace Quillon::Tutorial
