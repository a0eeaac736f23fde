#include "framework/ui/Animation/GraphicAnimation.h"

namespace Quillon::UI::Animation {

std::unique_ptr<GraphicAnimation> GraphicAnimation::Color(std::unique_ptr<IGraphic> target, const glm::vec4& color,
                                                          float duration, const Curve& function, float delay,
                                                          float endDelay) {
    return std::unique_ptr<GraphicAnimation>(
        new GraphicAnimation(std::move(target), color, duration, function, delay, endDelay));
}

std::unique_ptr<GraphicAnimation> GraphicAnimation::Color(std::unique_ptr<IGraphic> target,
                                                          const Utilities::IColor& color, float duration,
                                                          const Curve& function, float delay, float endDelay) {
    return Color(std::move(target), glm::vec4(color.GetR(), color.GetG(), color.GetB(), color.GetA()), duration,
                 function, delay, endDelay);
}

GraphicAnimation::GraphicAnimation(std::unique_ptr<IGraphic> target, const glm::vec4& color, float duration,
                                   const Curve& function, float delay, float endDelay)
    : target(std::move(target)), value(color) {
    const auto start = this->target->GetColor();
    const glm::vec4 from(start->GetR(), start->GetG(), start->GetB(), start->GetA());
    for (int channel = 0; channel < 4; ++channel)
        animEffect.AddValueAnimation(from[channel], value[channel], duration, function, delay, endDelay);
}

void GraphicAnimation::Apply() {
    animValue.SetRGBA(animEffect.GetAnimationValue(0), animEffect.GetAnimationValue(1), animEffect.GetAnimationValue(2),
                      animEffect.GetAnimationValue(3));
    target->SetColor(animValue);
}

} // namespace Quillon::UI::Animation
