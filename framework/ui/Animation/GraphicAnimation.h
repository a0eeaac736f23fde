#pragma once
// A tween of a colour, from the target's colour when the tween is made to the given one.
#include "framework/ui/Animation/AnimationTargets.h"
#include "framework/ui/Animation/EffectAnimation.h"

#include <memory>

namespace Quillon::UI::Animation {

class GraphicAnimation : public EffectAnimation {
public:
    using Curve = std::shared_ptr<const IFunctionAnimation>;

    static std::unique_ptr<GraphicAnimation> Color(std::unique_ptr<IGraphic> target, const glm::vec4& color,
                                                   float duration, const Curve& function, float delay, float endDelay);
    static std::unique_ptr<GraphicAnimation> Color(std::unique_ptr<IGraphic> target, const Utilities::IColor& color,
                                                   float duration, const Curve& function, float delay, float endDelay);

private:
    GraphicAnimation(std::unique_ptr<IGraphic> target, const glm::vec4& color, float duration, const Curve& function,
                     float delay, float endDelay);

    void Apply() override;

    std::unique_ptr<IGraphic> target;
    glm::vec4 value;
    // One colour, filled every frame.
    Utilities::Color animValue;
};

} // namespace Quillon::UI::Animation
