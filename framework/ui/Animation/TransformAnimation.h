#pragma once
// A tween of a node's position, rotation (Euler degrees, each angle on its own, never the short way round) or scale,
// from where the target stands when the tween is made to the given value.
//
//     auto bob = TransformAnimation::Position(std::make_unique<EngineTransform>(arrow), {0, 20, 0}, 0.6f,
//                                             std::make_shared<SinFunctionAnimation>(), 0, 0);
//     bob->SetLoopMode(true);
//     bob->Play();   // and bob->Update() once a frame
#include "framework/ui/Animation/AnimationTargets.h"
#include "framework/ui/Animation/EffectAnimation.h"

#include <memory>

namespace Quillon::UI::Animation {

enum class TransformType { Translate = 0, Rotate = 1, Scale = 2 };

class TransformAnimation : public EffectAnimation {
public:
    using Curve = std::shared_ptr<const IFunctionAnimation>;

    static std::unique_ptr<TransformAnimation> Position(std::unique_ptr<ITransform> target, glm::vec3 position,
                                                        float duration, const Curve& function, float delay,
                                                        float endDelay);
    static std::unique_ptr<TransformAnimation> Scale(std::unique_ptr<ITransform> target, glm::vec3 scale,
                                                     float duration, const Curve& function, float delay,
                                                     float endDelay);
    static std::unique_ptr<TransformAnimation> Rotation(std::unique_ptr<ITransform> target, glm::vec3 eulerRotation,
                                                        float duration, const Curve& function, float delay,
                                                        float endDelay);

    TransformType Type() const { return type; }

private:
    TransformAnimation(std::unique_ptr<ITransform> target, TransformType type, glm::vec3 value, float duration,
                       const Curve& function, float delay, float endDelay);

    void Apply() override;

    std::unique_ptr<ITransform> target;
    glm::vec3 value;
    TransformType type;
};

} // namespace Quillon::UI::Animation
