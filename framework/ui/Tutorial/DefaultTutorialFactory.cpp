/*
 * Puts a hole and a dialog on the tutorial sheets and turns a click step's show and hide calls
 * into calls on them. Init makes both from their templates, and later calls skip whichever is
 * absent. The hide calls share one animationWait, whose address goes to the step, so the factory
 * must outlive the step's waiting. HideIndicator has to be called before HideBackground, as
 * ClickButtonTutorial does, because it clears that wait.
 */
#include "framework/ui/Tutorial/DefaultTutorialFactory.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIUtilities.h"
#include "framework/ui/ViewManager.h"

namespace Quillon::Tutorial {

REGISTER_COMPONENT(DefaultTutorialFactory)

namespace {
// The sheets of the tutorial layer: the hole under the button's copy, the pointers over it.
constexpr int HoleLayer = 0;
constexpr int DialogLayer = 2;

// Makes the tutorial layer on first use. Gives null without a view manager or when the layer has
// no sheet of that number, and Init then makes nothing for it.
Node* TutorialSheet(int id) {
    UI::ViewManager* views = UI::ViewManager::Instance();
    if (!views) return nullptr;
    if (views->GetNumberTutorialLayer() == 0) views->InitTutorialLayer();
    return id < views->GetNumberTutorialLayer() ? views->GetTutorialLayer(id).GetObject() : nullptr;
}
} // namespace

// Each half checks its own reference, so a repeated call makes just what is still absent.
void DefaultTutorialFactory::Init() {
    if (!hole && !HolePrefab.empty())
        if (Node* sheet = TutorialSheet(HoleLayer))
            if (Ref<Node> made = Instantiate(HolePrefab, sheet)) {
                UIUtilities::StretchRectTransform(*made);
                hole = Ref<TutorialHole>(made->GetComponent<TutorialHole>());
                // Stays hidden until ShowBackground plays the focus animation.
                if (hole) hole->Hide();
            }
    if (!dialog && !DialogPrefab.empty())
        if (Node* sheet = TutorialSheet(DialogLayer))
            if (Ref<Node> made = Instantiate(DialogPrefab, sheet)) {
                UIUtilities::StretchRectTransform(*made);
                dialog = Ref<TutorialDialog>(made->GetComponent<TutorialDialog>());
            }
}

std::unique_ptr<ITutorial> DefaultTutorialFactory::CreateTutorial(TutorialManager& manager,
                                                                  const NodeData::TutorialData& data) {
    return baseTutorial.CreateTutorial(manager, data);
}

UI::Animation::IAnimationWait* DefaultTutorialFactory::ShowBackground(ITutorial&, Node* presenter, glm::vec4) {
    if (!hole) return nullptr;
    // Drops the waits left by the step before. The focus animation is kept in the group although
    // null is returned, so it still counts if HideBackground is called while it plays.
    animationWait.Clear();
    animationWait.Add(hole->PlayFocusAnim(presenter));
    return nullptr;
}

UI::Animation::IAnimationWait* DefaultTutorialFactory::ShowMessage(ITutorial& tutorial, Node* presenter,
                                                                   glm::vec4 viewRect, const std::string& message,
                                                                   MessagePosition messagePosition,
                                                                   ArrowPosition arrowPosition) {
    if (dialog) dialog->ShowMessage(tutorial, presenter, viewRect, message, messagePosition, arrowPosition);
    return nullptr;
}

UI::Animation::IAnimationWait* DefaultTutorialFactory::HideMessage() {
    if (dialog) dialog->HideMessage();
    return nullptr;
}

UI::Animation::IAnimationWait* DefaultTutorialFactory::HideBackground() {
    // Added to what the group already holds, such as the fading outline from HideIndicator, so the
    // step waits for both. The group is returned even without a hole.
    if (hole) animationWait.Add(hole->HideAnimation());
    return &animationWait;
}

UI::Animation::IAnimationWait* DefaultTutorialFactory::HideIndicator() {
    if (!lineIndicator) return nullptr;
    auto* control = Get<UI::Animation::AnimationControl>();
    // With no animation control on this factory's node there is no fade, and the outline goes at
    // once.
    if (!control) {
        Destroy(&lineIndicator->GetNode());
        lineIndicator = {};
        return nullptr;
    }
    control->SetInverseMode(true);
    control->Play();
    // The callback holds its own references because lineIndicator is emptied below, before the
    // fade ends. Either may be gone by then, hence the checks.
    Ref<Node> line(&lineIndicator->GetNode());
    Ref<UI::Animation::AnimationControl> owner(control);
    control->OnFinish().Subscribe(*this, [line, owner](UI::Animation::IAnimationControl&) {
        if (line) Destroy(line.Get());
        if (owner) owner->ResetAll();
    });
    lineIndicator = {};
    animationWait.Clear();
    animationWait.Add(control);
    return &animationWait;
}

UILineRenderer* DefaultTutorialFactory::CreateLineRenderer(Node& presenter, float width) {
    Node& node = GetScene().CreateNode("LineBound", &presenter);
    UIUtilities::StretchRectTransform(node);
    auto& line = node.AddComponent<UILineRenderer>();
    line.Thickness = width;
    // The outline lies over the presenter and must not catch the presses meant for it.
    line.RaycastTarget = false;
    // Round the presenter's box, closed.
    const glm::vec2 size =
        presenter.GetComponent<RectTransform>() ? presenter.GetComponent<RectTransform>()->Size() : glm::vec2(0);
    // A box of 200 by 80 gives halves of 100 and 40: the line runs from (-100, -40) round the
    // corners, and the fifth point repeats the first to close it. Without a RectTransform all the
    // points fall on zero.
    const glm::vec2 half = size / 2.0f;
    line.Points = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
    lineIndicator = Ref<UILineRenderer>(&line);
    return &line;
}

} // namespace Quillon::Tutorial
