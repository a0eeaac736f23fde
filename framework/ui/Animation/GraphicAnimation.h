#pragma once
// A tween of a colour, from the target's colour when the tween is made to the given one.
#include "framework/ui/Animation/AnimationEffect.h"
#include "framework/ui/Animation/AnimationTargets.h"
#include "framework/ui/Animation/IAnimationControl.h"

#include <memory>

namespace Quillon::UI::Animation {

class GraphicAnimation : public IAnimationControl {
public:
    using Curve = std::shared_ptr<const IFunctionAnimation>;

    static std::unique_ptr<GraphicAnimation> Color(std::unique_ptr<IGraphic> target, const glm::vec4& color,
                                                   float duration, Curve function, float delay, float endDelay);
    static std::unique_ptr<GraphicAnimation> Color(std::unique_ptr<IGraphic> target, const Utilities::IColor& color,
                                                   float duration, Curve function, float delay, float endDelay);

    void Play() override;
    void Stop() override { animEffect.Stop(); }
    void Pause() override { animEffect.Pause(); }
    void Resume() override { animEffect.Resume(); }
    void SetInverseMode(bool value) override { inverse = value; }
    void SetLoopMode(bool value) override { loop = value; }
    bool IsInverseSupport() const override { return true; }
    bool IsPauseSupport() const override { return false; }
    bool IsLoopSupport() const override { return true; }
    bool IsPlaying() const override { return animEffect.IsPlaying(); }
    bool IsStop() const override { return !animEffect.IsPlaying(); }
    bool IsFinish() const override { return !animEffect.IsPlaying(); }
    void Update() override;

private:
    GraphicAnimation(std::unique_ptr<IGraphic> target, const glm::vec4& color, float duration, Curve function,
                     float delay, float endDelay);

    std::unique_ptr<IGraphic> target;
    glm::vec4 value;
    // One colour, filled every frame.
    Utilities::Color animValue;
    AnimationEffect animEffect;
    bool inverse = false;
    bool loop = false;
};

} // namespace Quillon::UI::Animation
