/*
 * Places one arrow and one message bubble beside a presenter and remembers which are shown, so
 * that the next call can swap them and HideMessage can take them down. Positions start at the
 * presenter's pivot on the canvas and are shifted by parts of its box, where rect.z is the width
 * and rect.w the height. The arrow then gets a looping animation on its anchored position, while
 * the bubble replays AnimationIn.
 */
#include "framework/ui/Tutorial/TutorialDialog.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/Animation/AnimationTargets.h"
#include "framework/ui/Animation/FunctionAnimation.h"
#include "framework/ui/Animation/TransformAnimation.h"
#include "framework/ui/Tutorial/TutorialPlacement.h"

#include <memory>

namespace Quillon::Tutorial {

REGISTER_COMPONENT(TutorialDialog)
REGISTER_COMPONENT(TutorialDialogMsg)

namespace {
// An interface node is placed by its anchored position, so the arrow's bob moves that.
class AnchoredTransform : public UI::Animation::ITransform {
public:
    explicit AnchoredTransform(RectTransform& rect) : _rect(rect) {}
    glm::vec3 GetPosition() const override { return _rect ? glm::vec3(_rect->AnchoredPosition, 0) : glm::vec3(0); }
    void SetPosition(const glm::vec3& position) override {
        if (_rect) _rect->AnchoredPosition = glm::vec2(position);
    }
    glm::quat GetRotation() const override { return _rect ? _rect->GetNode().LocalRotation() : glm::quat(1, 0, 0, 0); }
    void SetRotation(const glm::quat& rotation) override {
        if (_rect) _rect->GetNode().SetLocalRotation(rotation);
    }
    glm::vec3 GetScale() const override { return _rect ? _rect->GetNode().LocalScale() : glm::vec3(1); }
    void SetScale(const glm::vec3& scale) override {
        if (_rect) _rect->GetNode().SetLocalScale(scale);
    }

private:
    // A Ref, as the animation owns this object and may outlive the node: the getters then give
    // neutral values and the setters do nothing.
    Ref<RectTransform> _rect;
};
} // namespace

void TutorialDialog::ShowMessage(ITutorial& tutorial, Node* presenter, glm::vec4 rect, const std::string& text,
                                 MessagePosition messagePosition, ArrowPosition arrowPosition) {
    // The two are independent: each checks for itself whether the step wants it.
    ShowArrow(tutorial, presenter, rect, arrowPosition);
    ShowMessageDialog(tutorial, presenter, rect, text, messagePosition);
}

void TutorialDialog::ShowArrow(ITutorial& tutorial, Node* presenter, glm::vec4 rect, ArrowPosition position) {
    if (!tutorial.IsShowArrow() || !presenter) return;
    Ref<Node> arrow = showArrow;
    glm::vec2 offset(0);
    switch (position) {
    case ArrowPosition::Right:
        arrow = ArrowR;
        // The arrow stands on the side opposite to the way it points. For a box 200 wide it is put
        // 100 to the left of the pivot.
        offset = {-rect.z / 2, 0};
        break;
    case ArrowPosition::Left:
        arrow = ArrowL;
        offset = {rect.z / 2, 0};
        break;
    case ArrowPosition::Up:
        arrow = ArrowU;
        offset = {0, -rect.w / 2};
        break;
    case ArrowPosition::Down:
        arrow = ArrowD;
        offset = {0, rect.w / 2};
        break;
    default:
        break;
    }
    // A custom place keeps the arrow already shown; with none there is nothing to point with.
    if (!arrow) return;
    if (showArrow && showArrow.Get() != arrow.Get()) showArrow->SetActive(false);
    showArrow = arrow;
    // Must come before the bob is built, which takes its end point from the anchored position set
    // here.
    Placement::PutPivotAt(*arrow, Placement::CanvasPivot(*presenter) + offset);
    arrow->SetActive(true);
    auto* control = arrow->GetComponent<UI::Animation::AnimationControl>();
    auto* box = arrow->GetComponent<RectTransform>();
    // The arrow is already shown and placed; without a control or a RectTransform it just stands
    // still.
    if (!control || !box) return;
    control->ResetAll();
    // Unit direction away from the button. A zero offset is kept as zero, since normalizing it
    // would divide by zero. For an offset of (-100, 0) this is (-1, 0), and with the default
    // distance of 30 the bob reaches 30 further left.
    const glm::vec2 away = offset == glm::vec2(0) ? glm::vec2(0) : glm::normalize(offset);
    const glm::vec3 to = glm::vec3(box->AnchoredPosition + away * ArrowAnimDistance, 0);
    auto bob =
        UI::Animation::TransformAnimation::Position(std::make_unique<AnchoredTransform>(*box), to, ArrowAnimationTime,
                                                    std::make_shared<UI::Animation::SinFunctionAnimation>(), 0, 0);
    control->SetLoopMode(true);
    control->Add(std::move(bob), true);
}

TutorialDialogMsg* TutorialDialog::GetDialog(MessagePosition position) const {
    switch (position) {
    case MessagePosition::RightTop:
        return RDialog.Get();
    case MessagePosition::LeftTop:
        return LDialog.Get();
    case MessagePosition::RightBottom:
        return RBDialog.Get();
    case MessagePosition::LeftBottom:
        return LBDialog.Get();
    default:
        return nullptr;
    }
}

void TutorialDialog::ShowMessageDialog(ITutorial& tutorial, Node* presenter, glm::vec4 rect, const std::string& text,
                                       MessagePosition position) {
    if (!tutorial.IsShowMessage() || text.empty() || !presenter) return;
    TutorialDialogMsg* dialog = GetDialog(position);
    // A custom corner has no bubble of its own; one shown earlier is left as it is.
    if (!dialog) return;
    glm::vec2 offset(0);
    switch (position) {
    case MessagePosition::RightTop:
        // A quarter of the width and half the height: a box of 200 by 80 gives (50, 40), so the
        // bubble's pivot lies between the middle and the corner.
        offset = {rect.z / 4, rect.w / 2};
        break;
    case MessagePosition::LeftTop:
        offset = {-rect.z / 4, rect.w / 2};
        break;
    case MessagePosition::RightBottom:
        offset = {rect.z / 4, -rect.w / 2};
        break;
    // This can only be LeftBottom, as GetDialog has returned null for any other value.
    default:
        offset = {-rect.z / 4, -rect.w / 2};
        break;
    }
    if (showDialog && showDialog.Get() != dialog) showDialog->GetNode().SetActive(false);
    showDialog = Ref<TutorialDialogMsg>(dialog);
    Node& node = dialog->GetNode();
    node.SetActive(true);
    Placement::PutPivotAt(node, Placement::CanvasPivot(*presenter) + offset);
    dialog->SetText(text);
    if (AnimationIn) {
        // One animation serves all four bubbles, so it is reset before it is played for the next
        // message.
        AnimationIn->ResetAll();
        AnimationIn->Play();
    }
}

void TutorialDialog::HideMessage() {
    if (showDialog) showDialog->GetNode().SetActive(false);
    if (showArrow) showArrow->SetActive(false);
    // Forgetting both matters for the next step: a custom arrow place reuses showArrow, and would
    // otherwise bring back the arrow of this one.
    showDialog = {};
    showArrow = {};
}

} // namespace Quillon::Tutorial
