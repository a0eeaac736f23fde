#pragma once
// What the tweens share: a value-tween engine played with the modes stored for the next play, and the answers of the
// control about it. A tween that was never played, or is paused, counts as finished.
#include "framework/ui/Animation/AnimationEffect.h"
#include "framework/ui/Animation/IAnimationControl.h"

namespace Quillon::UI::Animation {

class EffectAnimation : public IAnimationControl {
public:
    void Play() override {
        NotifyPlay();
        animEffect.Play(inverse, loop);
    }
    void Stop() override { animEffect.Stop(); }
    void Pause() override { animEffect.Pause(); }
    void Resume() override { animEffect.Resume(); }
    // Kept for the next Play.
    void SetInverseMode(bool value) override { inverse = value; }
    void SetLoopMode(bool value) override { loop = value; }
    bool IsInverseSupport() const override { return true; }
    bool IsPauseSupport() const override { return false; }
    bool IsLoopSupport() const override { return true; }
    bool IsPlaying() const override { return animEffect.IsPlaying(); }
    bool IsStop() const override { return !animEffect.IsPlaying(); }
    bool IsFinish() const override { return !animEffect.IsPlaying(); }
    // One frame while playing: the effect moves on, Apply shows its values, and the finish is told once.
    void Update() override {
        if (!animEffect.IsPlaying()) return;
        animEffect.Update();
        Apply();
        if (!animEffect.IsPlaying()) NotifyFinish();
    }

protected:
    virtual void Apply() = 0;

    AnimationEffect animEffect;
    bool inverse = false;
    bool loop = false;
};

} // namespace Quillon::UI::Animation
