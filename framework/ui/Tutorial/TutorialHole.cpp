/*
 * Lays the hole of a dim sheet over a target and plays the sheet in and out. Showing and hiding
 * each remember the animation they start; OnUpdate watches it and switches the node off once a
 * hide has run out.
 */
#include "framework/ui/Tutorial/TutorialHole.h"

#include "framework/ui/Tutorial/TutorialPlacement.h"

namespace Quillon::Tutorial {

REGISTER_COMPONENT(TutorialHole)

void TutorialHole::OnCreated() {
    if (backgroundImage) backgroundDefaultColor = backgroundImage->Color;
}

UI::Animation::IAnimationControl* TutorialHole::Play(const Ref<UI::Animation::AnimationControl>& anim) {
    if (!anim) return nullptr;
    // Its behaviours add their tweens afresh at every play.
    anim->ResetAll();
    anim->Play();
    return anim.Get();
}

UI::Animation::IAnimationControl* TutorialHole::PlayFocusAnim(Node* target) {
    GetNode().SetActive(true);
    targetActive = true;
    if (Hole && target) Placement::LayOver(*target, *Hole);
    if (hideAnim) hideAnim->Stop();
    currentAnim = nullptr;
    if (!showAnim) return nullptr;
    // An earlier animation may have left the image in another colour, so each animated show begins
    // from the one kept at creation.
    if (backgroundImage) backgroundImage->Color = backgroundDefaultColor;
    currentAnim = Play(showAnim);
    return currentAnim;
}

UI::Animation::IAnimationControl* TutorialHole::HideAnimation() {
    targetActive = false;
    if (!hideAnim) {
        GetNode().SetActive(false);
        currentAnim = nullptr;
        return nullptr;
    }
    if (showAnim) showAnim->Stop();
    currentAnim = Play(hideAnim);
    return currentAnim;
}

void TutorialHole::OnUpdate(float /*dt*/) {
    if (targetActive) return;
    // A hole that was never shown has no animation either, so its first update switches it off.
    if (!currentAnim || !currentAnim->IsPlaying()) GetNode().SetActive(false);
}

} // namespace Quillon::Tutorial
