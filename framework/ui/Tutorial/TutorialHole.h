#pragma once
// The dimmed background of a click step: it darkens everything, with a ring that opens around the button the step
// points at. The button's copy lies on the sheet above, so it shows bright through the dim and is the one thing to
// press.
//
//     <TutorialHole Hole="Hole" showAnim="Show" hideAnim="Hide" backgroundImage="Dim"/>
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/Animation/AnimationControl.h"

#include <glm/vec4.hpp>

namespace Quillon::Tutorial {

class TutorialHole : public Component {
public:
    // Laid over the target; everything outside it is dimmed.
    Ref<Node> Hole;
    Ref<UI::Animation::AnimationControl> showAnim;
    Ref<UI::Animation::AnimationControl> hideAnim;
    Ref<UIImage> backgroundImage;

    // Shows the dim with the hole over the target; the animation that plays, or null.
    UI::Animation::IAnimationControl* PlayFocusAnim(Node* target);
    // The animation that takes it down, or null when it went at once.
    UI::Animation::IAnimationControl* HideAnimation();
    void Hide() { GetNode().SetActive(false); }
    bool IsShown() const { return targetActive; }

protected:
    void OnCreated() override;
    void OnUpdate(float dt) override;

private:
    static UI::Animation::IAnimationControl* Play(const Ref<UI::Animation::AnimationControl>& anim);

    UI::Animation::IAnimationControl* currentAnim = nullptr;
    bool targetActive = false;
    glm::vec4 backgroundDefaultColor{0};

public:
    BOOST_DESCRIBE_CLASS(TutorialHole, (Component), (Hole, showAnim, hideAnim, backgroundImage), (), ())
};

} // namespace Quillon::Tutorial
