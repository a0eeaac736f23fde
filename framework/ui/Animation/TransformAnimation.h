#pragma once
// A tween of a node's position, rotation (Euler degrees, each angle on its own, never the short way round) or scale,
// from where the target stands when the tween is made to the given value.
//
//     auto bob = TransformAnimation::Position(std::make_unique<EngineTransform>(arrow), {0, 20, 0}, 0.6f,
//                                             std::make_shared<SinFunctionAnimation>(), 0, 0);
//     bob->SetLoopMode(true);
//     bob->Play();   // and bob->Update() once a frame
#include "framework/ui/Animation/AnimationEffect.h"
#include "framework/ui/Animation/AnimationTargets.h"
#include "framework/ui/Animation/IAnimationControl.h"

#include <memory>

namespace Quillon::UI::Animation {

enum class TransformType { Translate = 0, Rotate = 1, Scale = 2 };

class TransformAnimation : public IAnimationControl {
public:
    using Curve = std::shared_ptr<const IFunctionAnimation>;

    static std::unique_ptr<TransformAnimation> Position(std::unique_ptr<ITransform> target, glm::vec3 position,
                                                        float duration, Curve function, float delay, float endDelay);
    static std::unique_ptr<TransformAnimation> Scale(std::unique_ptr<ITransform> target, glm::vec3 scale,
                                                     float duration, Curve function, float delay, float endDelay);
    static std::unique_ptr<TransformAnimation> Rotation(std::unique_ptr<ITransform> target, glm::vec3 eulerRotation,
                                                        float duration, Curve function, float delay, float endDelay);

    void Play() override;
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
    // A tween that was never played, or is paused, counts as finished.
    bool IsStop() const override { return !animEffect.IsPlaying(); }
    bool IsFinish() const override { return !animEffect.IsPlaying(); }
    void Update() override;

    TransformType Type() const { return type; }

private:
    TransformAnimation(std::unique_ptr<ITransform> target, TransformType type, glm::vec3 value, float duration,
                       Curve function, float delay, float endDelay);

    std::unique_ptr<ITransform> target;
    glm::vec3 value;
    bool inverse = false;
    bool loop = false;
    TransformType type;
    AnimationEffect animEffect;
};

} // namespace Quillon::UI::Animation
