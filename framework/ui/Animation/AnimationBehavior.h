#pragma once
// What moves when the control beside it plays: a list of screen elements that slide, turn, grow or fade, one after
// another. Each element starts animationDelay after the one before; a "from" template jumps the element to its offset
// state and tweens it back, a "to" template tweens it away to that state. A plug-in adds every marked node under it.
//
//     <PositionAnimation entities="Title|FromPos|0 -50; Card|FromPos|0 -80" animationDuration="0.3"/>
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Node.h"
#include "framework/ui/Animation/AnimationControl.h"
#include "framework/ui/Animation/FunctionAnimation.h"

#include <boost/describe.hpp>

#include <memory>
#include <vector>

namespace Quillon::UI::Animation {

class AnimationBehavior : public Component {
public:
    float beginDelay = 0;
    float endDelay = 0;
    float animationDelay = 0.1f;
    float animationDuration = 0.3f;
    EasingFunction::Ease function = EasingFunction::Ease::EaseOutCubic;
    bool customCurveAnimation = false;
    LifeCurve curve;

    // Adds this behaviour's tweens to the control on its node; the control calls it as it plays.
    virtual void SetAnimation(IAnimationControl& /*anim*/) {}
    std::shared_ptr<const IFunctionAnimation> GetAnimationFunction() const;
    void ResetForPreview();

protected:
    void OnCreated() override;
    void OnDestroyed() override { _playing = {}; }
    AnimationControl* Control() const { return Get<AnimationControl>(); }

private:
    void Listen();
    Subscription _playing;

public:
    BOOST_DESCRIBE_CLASS(AnimationBehavior, (Component),
                         (beginDelay, endDelay, animationDelay, animationDuration, function, customCurveAnimation,
                          curve),
                         (), ())
};

// Marks a node for a position, rotation or scale plug-in, and a node with graphics for a colour plug-in.
class TransformAnimationEntity : public Component {
    BOOST_DESCRIBE_CLASS(TransformAnimationEntity, (Component), (), (), ())
};
class GraphicAnimationEntity : public Component {
    BOOST_DESCRIBE_CLASS(GraphicAnimationEntity, (Component), (), (), ())
};

enum class PositionAnimationType { FromPos = 0, ToPos = 1 };
BOOST_DESCRIBE_ENUM(PositionAnimationType, FromPos, ToPos)
enum class RotationAnimationType { FromRotation = 0, ToRotation = 1 };
BOOST_DESCRIBE_ENUM(RotationAnimationType, FromRotation, ToRotation)
enum class ScaleAnimationType { FromScale = 0, ToScale = 1 };
BOOST_DESCRIBE_ENUM(ScaleAnimationType, FromScale, ToScale)
enum class UIGraphicAnimationType { FromGraphic = 0, ToGraphic = 1 };
BOOST_DESCRIBE_ENUM(UIGraphicAnimationType, FromGraphic, ToGraphic)

// In a template each element reads "node path|template|value".
struct PositionEntity {
    Ref<Node> TransformObject;
    PositionAnimationType AnimationTemplate = PositionAnimationType::FromPos;
    glm::vec2 PositionOffset{0};
};
struct RotationEntity {
    Ref<Node> TransformObject;
    RotationAnimationType AnimationTemplate = RotationAnimationType::FromRotation;
    glm::vec3 RotationOffset{0};
};
struct ScaleEntity {
    Ref<Node> TransformObject;
    ScaleAnimationType AnimationTemplate = ScaleAnimationType::FromScale;
    glm::vec2 TargetScale{0};
};
struct UIGraphicEntity {
    Ref<Node> UIGraphic;
    UIGraphicAnimationType AnimationTemplate = UIGraphicAnimationType::FromGraphic;
    glm::vec4 GraphicColor{1};
};

bool ParseField(std::string_view text, std::vector<PositionEntity>& out, FieldContext& context);
bool ParseField(std::string_view text, std::vector<RotationEntity>& out, FieldContext& context);
bool ParseField(std::string_view text, std::vector<ScaleEntity>& out, FieldContext& context);
bool ParseField(std::string_view text, std::vector<UIGraphicEntity>& out, FieldContext& context);
void CopyField(std::vector<PositionEntity>& to, const std::vector<PositionEntity>& from, const CloneMap& map);
void CopyField(std::vector<RotationEntity>& to, const std::vector<RotationEntity>& from, const CloneMap& map);
void CopyField(std::vector<ScaleEntity>& to, const std::vector<ScaleEntity>& from, const CloneMap& map);
void CopyField(std::vector<UIGraphicEntity>& to, const std::vector<UIGraphicEntity>& from, const CloneMap& map);

// Plug-ins: an element for each marked node on their node and its shown children, at most MaxEntity when that is
// above 0, all with the plug-in's template and value.
class PositionEntityAnimation : public Component {
public:
    int MaxEntity = -1;
    PositionAnimationType AnimationTemplate = PositionAnimationType::FromPos;
    glm::vec2 PositionOffset{0};
    virtual std::vector<PositionEntity> GetPositionEntities() const;
    BOOST_DESCRIBE_CLASS(PositionEntityAnimation, (Component), (MaxEntity, AnimationTemplate, PositionOffset), (), ())
};
class RotationEntityAnimation : public Component {
public:
    int MaxEntity = -1;
    RotationAnimationType AnimationTemplate = RotationAnimationType::FromRotation;
    glm::vec3 RotationOffset{0};
    virtual std::vector<RotationEntity> GetRotationEntities() const;
    BOOST_DESCRIBE_CLASS(RotationEntityAnimation, (Component), (MaxEntity, AnimationTemplate, RotationOffset), (), ())
};
class ScaleEntityAnimation : public Component {
public:
    int MaxEntity = -1;
    ScaleAnimationType AnimationTemplate = ScaleAnimationType::FromScale;
    glm::vec2 TargetScale{0};
    virtual std::vector<ScaleEntity> GetScaleEntities() const;
    BOOST_DESCRIBE_CLASS(ScaleEntityAnimation, (Component), (MaxEntity, AnimationTemplate, TargetScale), (), ())
};
class UIGraphicEntityAnimation : public Component {
public:
    int MaxEntity = -1;
    UIGraphicAnimationType AnimationTemplate = UIGraphicAnimationType::FromGraphic;
    glm::vec4 GraphicColor{1};
    virtual std::vector<UIGraphicEntity> GetUIGraphicEntities() const;
    BOOST_DESCRIBE_CLASS(UIGraphicEntityAnimation, (Component), (MaxEntity, AnimationTemplate, GraphicColor), (), ())
};

class PositionAnimation : public AnimationBehavior {
public:
    std::vector<PositionEntity> entities;
    Ref<PositionEntityAnimation> entitiesPlugin;
    void SetAnimation(IAnimationControl& anim) override;
    BOOST_DESCRIBE_CLASS(PositionAnimation, (AnimationBehavior), (entities, entitiesPlugin), (), ())
};
class RotationAnimation : public AnimationBehavior {
public:
    std::vector<RotationEntity> entities;
    Ref<RotationEntityAnimation> entitiesPlugin;
    void SetAnimation(IAnimationControl& anim) override;
    BOOST_DESCRIBE_CLASS(RotationAnimation, (AnimationBehavior), (entities, entitiesPlugin), (), ())
};
class ScaleAnimation : public AnimationBehavior {
public:
    std::vector<ScaleEntity> entities;
    Ref<ScaleEntityAnimation> entitiesPlugin;
    void SetAnimation(IAnimationControl& anim) override;
    BOOST_DESCRIBE_CLASS(ScaleAnimation, (AnimationBehavior), (entities, entitiesPlugin), (), ())
};
class UIGraphicAnimation : public AnimationBehavior {
public:
    std::vector<UIGraphicEntity> entities;
    Ref<UIGraphicEntityAnimation> entitiesPlugin;
    void SetAnimation(IAnimationControl& anim) override;
    BOOST_DESCRIBE_CLASS(UIGraphicAnimation, (AnimationBehavior), (entities, entitiesPlugin), (), ())
};

} // namespace Quillon::UI::Animation
