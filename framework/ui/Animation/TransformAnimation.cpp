#include "framework/ui/Animation/TransformAnimation.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quillon::UI::Animation {

namespace {
float Normalised(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}
} // namespace

std::unique_ptr<TransformAnimation> TransformAnimation::Position(std::unique_ptr<ITransform> target, glm::vec3 position,
                                                                 float duration, const Curve& function, float delay,
                                                                 float endDelay) {
    return std::unique_ptr<TransformAnimation>(new TransformAnimation(std::move(target), TransformType::Translate,
                                                                      position, duration, function, delay, endDelay));
}

std::unique_ptr<TransformAnimation> TransformAnimation::Scale(std::unique_ptr<ITransform> target, glm::vec3 scale,
                                                              float duration, const Curve& function, float delay,
                                                              float endDelay) {
    return std::unique_ptr<TransformAnimation>(
        new TransformAnimation(std::move(target), TransformType::Scale, scale, duration, function, delay, endDelay));
}

std::unique_ptr<TransformAnimation> TransformAnimation::Rotation(std::unique_ptr<ITransform> target,
                                                                 glm::vec3 eulerRotation, float duration,
                                                                 const Curve& function, float delay, float endDelay) {
    return std::unique_ptr<TransformAnimation>(new TransformAnimation(
        std::move(target), TransformType::Rotate, eulerRotation, duration, function, delay, endDelay));
}

TransformAnimation::TransformAnimation(std::unique_ptr<ITransform> target, TransformType type, glm::vec3 value,
                                       float duration, const Curve& function, float delay, float endDelay)
    : target(std::move(target)), value(value), type(type) {
    glm::vec3 start(0);
    switch (type) {
    case TransformType::Translate:
        start = this->target->GetPosition();
        break;
    case TransformType::Scale:
        start = this->target->GetScale();
        break;
    case TransformType::Rotate: {
        const glm::vec3 euler = glm::degrees(glm::eulerAngles(this->target->GetRotation()));
        start = {Normalised(euler.x), Normalised(euler.y), Normalised(euler.z)};
        break;
    }
    }
    for (int axis = 0; axis < 3; ++axis)
        animEffect.AddValueAnimation(start[axis], value[axis], duration, function, delay, endDelay);
}

void TransformAnimation::Apply() {
    const glm::vec3 now(animEffect.GetAnimationValue(0), animEffect.GetAnimationValue(1),
                        animEffect.GetAnimationValue(2));
    switch (type) {
    case TransformType::Translate:
        target->SetPosition(now);
        break;
    case TransformType::Scale:
        target->SetScale(now);
        break;
    case TransformType::Rotate:
        target->SetRotation(glm::quat(glm::radians(now)));
        break;
    }
}

} // namespace Quillon::UI::Animation
