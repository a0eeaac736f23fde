/*
 * Runs a list of owned animations as one: calls are passed to the members in order, and the
 * playing and finished states are worked out from them. A play is announced before the list is
 * started, so subscribers can fill it first. Each later Update steps the members and then
 * announces a finish if none is unfinished. An animator state joins the list through an adapter
 * that stops it by setting the animator's speed to 0.
 */
#include "framework/ui/Animation/AnimationControl.h"

#include "engine/scene/ComponentRegistry.h"

namespace Quillon::UI::Animation {

REGISTER_COMPONENT(AnimationControl)
REGISTER_COMPONENT(AnimationClipControl)

IAnimationControl* AnimationControl::Add(std::unique_ptr<IAnimationControl> anim, bool play) {
    if (!anim || anim.get() == this) return nullptr;
    IAnimationControl* added = anim.get();
    // The modes are set before Play, so an animation started here already has them. The list is
    // the owner, so the returned pointer is good only until ResetAll.
    added->SetInverseMode(inverseMode);
    added->SetLoopMode(loopMode);
    listAnimation.push_back(std::move(anim));
    if (play) added->Play();
    return added;
}

// The behaviours add their tweens while the play is announced; the first step shows the first frame at once.
void AnimationControl::Play() {
    NotifyPlay();
    for (auto& anim : listAnimation)
        anim->Play();
    // Stepping the members directly, not through this class's Update, means no finish is announced
    // from inside Play.
    for (auto& anim : listAnimation)
        anim->Update();
}

void AnimationControl::Stop() {
    for (auto& anim : listAnimation)
        anim->Stop();
}

void AnimationControl::Pause() {
    for (auto& anim : listAnimation)
        anim->Pause();
}

void AnimationControl::Resume() {
    for (auto& anim : listAnimation)
        anim->Resume();
}

void AnimationControl::SetInverseMode(bool inverse) {
    inverseMode = inverse;
    for (auto& anim : listAnimation)
        anim->SetInverseMode(inverse);
}

void AnimationControl::SetLoopMode(bool loop) {
    loopMode = loop;
    for (auto& anim : listAnimation)
        anim->SetLoopMode(loop);
}

void AnimationControl::ResetAll() {
    SetInverseMode(false);
    OnFinish().Clear();
    // One of these animations may be running its own Update further up the stack, so during a step
    // they are parked instead of destroyed.
    if (_updating)
        for (auto& anim : listAnimation)
            _dropped.push_back(std::move(anim));
    listAnimation.clear();
}

bool AnimationControl::IsPlaying() const {
    for (const auto& anim : listAnimation)
        if (anim->IsPlaying()) return true;
    return false;
}

// An empty list counts as finished though not as playing.
bool AnimationControl::IsFinish() const {
    for (const auto& anim : listAnimation)
        if (!anim->IsFinish()) return false;
    return true;
}

void AnimationControl::Update() {
    // An animation added during the step waits for the next one, and the second test ends the loop
    // if ResetAll empties the list.
    const size_t count = listAnimation.size();
    _updating = true;
    for (size_t i = 0; i < count && i < listAnimation.size(); ++i)
        listAnimation[i]->Update();
    _updating = false;
    _dropped.clear();
    if (IsFinish()) NotifyFinish();
}

EngineAnimationControl::EngineAnimationControl(Animator& animation, std::string clipName)
    : animation(animation), clipName(std::move(clipName)) {}

void EngineAnimationControl::Play() {
    NotifyPlay();
    if (!animation) return;
    if (animation->Speed == 0) animation->Speed = _speed;
    animation->Play(clipName);
    _played = true;
}

void EngineAnimationControl::Stop() {
    _played = false;
    // Leaving at speed 0 keeps a second stop from saving 0: a speed of 1.5 is saved once, and Play
    // gives 1.5 back.
    if (!animation || animation->Speed == 0) return;
    _speed = animation->Speed;
    animation->Speed = 0;
}

bool EngineAnimationControl::IsPlaying() const {
    if (!_played || !animation || animation->Speed == 0 || !animation->IsInState(clipName)) return false;
    // The state name is also looked up as a clip name; with no such clip the control reports that
    // it is not playing.
    for (const AnimationClip& clip : animation->Clips())
        if (clip.name == clipName) return clip.loop || animation->NormalizedTime() < 1;
    return false;
}

void AnimationClipControl::OnStart() {
    if (animation && !clipName.empty()) Add(std::make_unique<EngineAnimationControl>(*animation, clipName), false);
}

} // namespace Quillon::UI::Animation
