/*
 * Turns the play event of an animation control into tweens for lists of nodes. Each behaviour
 * subscribes to its control; when the event comes, SetAnimation joins its own elements with those
 * of its plug-in, spaces them out in time through Stagger and adds the tweens to the control.
 * Position, rotation and scale share AddPoseTween, while graphics have their own colour version.
 * The ParseField and CopyField overloads load the element lists from text and carry them over to
 * clones.
 */
#include "framework/ui/Animation/AnimationBehavior.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/Animation/GraphicAnimation.h"
#include "framework/ui/Animation/TransformAnimation.h"

#include <cmath>

namespace Quillon::UI::Animation {

REGISTER_COMPONENT(TransformAnimationEntity)
REGISTER_COMPONENT(GraphicAnimationEntity)
REGISTER_COMPONENT(PositionEntityAnimation)
REGISTER_COMPONENT(RotationEntityAnimation)
REGISTER_COMPONENT(ScaleEntityAnimation)
REGISTER_COMPONENT(UIGraphicEntityAnimation)
REGISTER_COMPONENT(PositionAnimation)
REGISTER_COMPONENT(RotationAnimation)
REGISTER_COMPONENT(ScaleAnimation)
REGISTER_COMPONENT(UIGraphicAnimation)

namespace {

// "path|template|value" per element; each element is read in place, so that its node is found into it.
template <class Entity, class Kind, class Value>
bool ParseEntities(std::string_view text, std::vector<Entity>& out, FieldContext& context, Ref<Node> Entity::*target,
                   Kind Entity::*kind, Value Entity::*value) {
    const auto items = SplitFieldList(text);
    // The list gets its full size before any element is read and is not resized afterwards, so the
    // address of each node reference stays valid for the context. Growing it inside the loop could
    // move the elements.
    out.assign(items.size(), Entity{});
    for (size_t i = 0; i < items.size(); ++i) {
        std::string_view item = items[i];
        std::vector<std::string_view> parts;
        // Cuts at each bar and keeps empty pieces: "a|b|c" pushes "a", then "b", and the rest "c"
        // is pushed after the loop. "a|b" makes two parts and "a||c|d" four, and both are refused.
        for (size_t bar; (bar = item.find('|')) != std::string_view::npos; item.remove_prefix(bar + 1))
            parts.push_back(item.substr(0, bar));
        parts.push_back(item);
        if (parts.size() != 3) return false;
        // A part that cannot be read ends the whole list with false; the elements before it stay
        // filled in and the later ones keep their defaults.
        if (!ParseField(parts[0], out[i].*target, context) || !ParseField(parts[1], out[i].*kind, context) ||
            !ParseField(parts[2], out[i].*value, context))
            return false;
    }
    return true;
}

template <class Entity>
void CopyEntities(std::vector<Entity>& to, const std::vector<Entity>& from, const CloneMap& map,
                  Ref<Node> Entity::*target) {
    // The plain copy brings the template and value along but also the source's node references, so
    // each reference is then copied again through the clone map.
    to = from;
    for (size_t i = 0; i < from.size(); ++i)
        CopyField(to[i].*target, from[i].*target, map);
}

// Marked nodes on the plug-in's node and its shown children, in order, at most max when max is above 0.
template <class Marker, class Entity, class Kind, class Value>
std::vector<Entity> FromMarkers(const Component& plugin, int max, Kind kind, Value value) {
    std::vector<Entity> found;
    // All marked nodes get the same kind and value, taken from the plug-in. With max 2 and five
    // markers the first two are used; with 0 all five are.
    for (Marker* marker : plugin.GetNode().GetComponentsInChildren<Marker>()) {
        if (max > 0 && static_cast<int>(found.size()) >= max) break;
        found.push_back({Ref<Node>(&marker->GetNode()), kind, value});
    }
    return found;
}

float Normalised(float degrees) {
    // fmod keeps the sign of its argument, so negative angles need the extra turn: 370 gives 10,
    // while -90 stays -90 and becomes 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// Every element in turn, each starting animationDelay after the one before; one without a target keeps its slot.
template <class Entity, class Build>
void Stagger(const AnimationBehavior& behavior, std::vector<Entity> elements, Build build) {
    // With a beginDelay of 0.5 and an animationDelay of 0.1, three elements start at 0.5, 0.6 and
    // 0.7. The delay grows here and not in build, so an element that build skips still takes up
    // its time.
    float delay = behavior.beginDelay;
    for (const Entity& element : elements) {
        build(element, delay);
        delay += behavior.animationDelay;
    }
}

} // namespace

bool ParseField(std::string_view text, std::vector<PositionEntity>& out, FieldContext& context) {
    return ParseEntities(text, out, context, &PositionEntity::TransformObject, &PositionEntity::AnimationTemplate,
                         &PositionEntity::PositionOffset);
}
bool ParseField(std::string_view text, std::vector<RotationEntity>& out, FieldContext& context) {
    return ParseEntities(text, out, context, &RotationEntity::TransformObject, &RotationEntity::AnimationTemplate,
                         &RotationEntity::RotationOffset);
}
bool ParseField(std::string_view text, std::vector<ScaleEntity>& out, FieldContext& context) {
    return ParseEntities(text, out, context, &ScaleEntity::TransformObject, &ScaleEntity::AnimationTemplate,
                         &ScaleEntity::TargetScale);
}
bool ParseField(std::string_view text, std::vector<UIGraphicEntity>& out, FieldContext& context) {
    return ParseEntities(text, out, context, &UIGraphicEntity::UIGraphic, &UIGraphicEntity::AnimationTemplate,
                         &UIGraphicEntity::GraphicColor);
}
void CopyField(std::vector<PositionEntity>& to, const std::vector<PositionEntity>& from, const CloneMap& map) {
    CopyEntities(to, from, map, &PositionEntity::TransformObject);
}
void CopyField(std::vector<RotationEntity>& to, const std::vector<RotationEntity>& from, const CloneMap& map) {
    CopyEntities(to, from, map, &RotationEntity::TransformObject);
}
void CopyField(std::vector<ScaleEntity>& to, const std::vector<ScaleEntity>& from, const CloneMap& map) {
    CopyEntities(to, from, map, &ScaleEntity::TransformObject);
}
void CopyField(std::vector<UIGraphicEntity>& to, const std::vector<UIGraphicEntity>& from, const CloneMap& map) {
    CopyEntities(to, from, map, &UIGraphicEntity::UIGraphic);
}

// The behaviour base

void AnimationBehavior::OnCreated() {
    // A behaviour that is inactive or disabled at this point does not subscribe here.
    if (IsActiveAndEnabled()) Listen();
}

void AnimationBehavior::Listen() {
    AnimationControl* control = Control();
    if (!control) return;
    // The callback captures this, so the subscription is held in _playing, as a member of the
    // behaviour it calls. The control passed in is not used by the four kinds, which ask Control()
    // again.
    _playing = control->OnPlay().Subscribe([this](IAnimationControl& anim) { SetAnimation(anim); });
}

void AnimationBehavior::ResetForPreview() {
    // Cleared first because Listen returns early when there is no control, which would otherwise
    // leave the former subscription in place. Unlike OnCreated, this does not ask whether the
    // behaviour is active.
    _playing = {};
    Listen();
}

std::shared_ptr<const IFunctionAnimation> AnimationBehavior::GetAnimationFunction() const {
    // Each call makes a new function object, and the custom curve takes precedence over the easing
    // function when it is switched on.
    if (customCurveAnimation) return std::make_shared<CurveFunctionAnimation>(curve.keys);
    return std::make_shared<EasingFunctionAnimation>(function);
}

// Plug-ins

std::vector<PositionEntity> PositionEntityAnimation::GetPositionEntities() const {
    return FromMarkers<TransformAnimationEntity, PositionEntity>(*this, MaxEntity, AnimationTemplate, PositionOffset);
}
std::vector<RotationEntity> RotationEntityAnimation::GetRotationEntities() const {
    return FromMarkers<TransformAnimationEntity, RotationEntity>(*this, MaxEntity, AnimationTemplate, RotationOffset);
}
std::vector<ScaleEntity> ScaleEntityAnimation::GetScaleEntities() const {
    return FromMarkers<TransformAnimationEntity, ScaleEntity>(*this, MaxEntity, AnimationTemplate, TargetScale);
}
std::vector<UIGraphicEntity> UIGraphicEntityAnimation::GetUIGraphicEntities() const {
    return FromMarkers<GraphicAnimationEntity, UIGraphicEntity>(*this, MaxEntity, AnimationTemplate, GraphicColor);
}

// The four kinds

namespace {

// The behaviour's own elements, then its plug-in's.
template <class Entity, class Plugin>
std::vector<Entity> Elements(const std::vector<Entity>& own, const Ref<Plugin>& plugin,
                             std::vector<Entity> (Plugin::*more)() const) {
    // The plug-in's elements come last and so start last: after two own elements, with no
    // beginDelay and an animationDelay of 0.1, the first of the plug-in's starts at 0.2.
    std::vector<Entity> all = own;
    if (plugin)
        for (Entity& element : ((*plugin).*more)())
            all.push_back(std::move(element));
    return all;
}

// A "from" template jumps the node to the offset state and tweens it back to where it was; a "to" template tweens it
// from where it is to the offset state; any other adds nothing.
template <class Jump, class Make>
void AddPoseTween(const AnimationBehavior& behavior, AnimationControl& control, Node& node, int kind, glm::vec3 start,
                  glm::vec3 offset, float delay, Jump jump, Make make) {
    glm::vec3 to;
    // The kind is the template enum cast to int, so the position, rotation and scale enums must
    // all keep 0 for "from" and 1 for "to". The offset is the finished state, not a difference:
    // callers that work with differences add the start themselves.
    if (kind == 0) {
        // The jump happens at once, while the tween waits for its delay, so the node already
        // stands in the offset state during that wait.
        jump(node, offset);
        to = start;
    } else if (kind == 1) {
        to = offset;
    } else {
        return;
    }
    control.Add(make(std::make_unique<EngineTransform>(node), to, behavior.animationDuration,
                     behavior.GetAnimationFunction(), delay, behavior.endDelay),
                false);
}

} // namespace

void PositionAnimation::SetAnimation(IAnimationControl& /*anim*/) {
    AnimationControl* control = Control();
    if (!control) return;
    Stagger(*this, Elements(entities, entitiesPlugin, &PositionEntityAnimation::GetPositionEntities),
            [&](const PositionEntity& element, float delay) {
                if (!element.TransformObject) return;
                Node& node = *element.TransformObject;
                // Read before AddPoseTween moves the node, since a "from" tween has to come back
                // to it. A node at (100, 50, 0) with offset (-200, 0) jumps to (-100, 50, 0) and
                // returns; with a "to" template it ends there. The z stays as it was.
                const glm::vec3 start = node.LocalPosition();
                AddPoseTween(
                    *this, *control, node, static_cast<int>(element.AnimationTemplate), start,
                    start + glm::vec3(element.PositionOffset, 0), delay,
                    [](Node& n, glm::vec3 at) { n.SetLocalPosition(at); }, &TransformAnimation::Position);
            });
}

void RotationAnimation::SetAnimation(IAnimationControl& /*anim*/) {
    AnimationControl* control = Control();
    if (!control) return;
    Stagger(*this, Elements(entities, entitiesPlugin, &RotationEntityAnimation::GetRotationEntities),
            [&](const RotationEntity& element, float delay) {
                if (!element.TransformObject) return;
                Node& node = *element.TransformObject;
                const glm::vec3 euler = node.LocalEuler();
                // Each angle is brought into one positive turn before the offset is added, and the
                // sum is not wrapped again: -30 becomes 330, and an offset of 90 then gives 420.
                const glm::vec3 start(Normalised(euler.x), Normalised(euler.y), Normalised(euler.z));
                AddPoseTween(
                    *this, *control, node, static_cast<int>(element.AnimationTemplate), start,
                    start + element.RotationOffset, delay, [](Node& n, glm::vec3 at) { n.SetLocalEuler(at); },
                    &TransformAnimation::Rotation);
            });
}

void ScaleAnimation::SetAnimation(IAnimationControl& /*anim*/) {
    AnimationControl* control = Control();
    if (!control) return;
    Stagger(*this, Elements(entities, entitiesPlugin, &ScaleEntityAnimation::GetScaleEntities),
            [&](const ScaleEntity& element, float delay) {
                if (!element.TransformObject) return;
                Node& node = *element.TransformObject;
                // TargetScale is the scale itself and is not combined with the current one, so the
                // offset state always has a z of 1. A "from" tween still returns to the node's
                // full former scale, z included.
                AddPoseTween(
                    *this, *control, node, static_cast<int>(element.AnimationTemplate), node.LocalScale(),
                    glm::vec3(element.TargetScale, 1), delay, [](Node& n, glm::vec3 at) { n.SetLocalScale(at); },
                    &TransformAnimation::Scale);
            });
}

// Every graphic of the element's node and its shown children shares the element's slot.
void UIGraphicAnimation::SetAnimation(IAnimationControl& /*anim*/) {
    AnimationControl* control = Control();
    if (!control) return;
    Stagger(*this, Elements(entities, entitiesPlugin, &UIGraphicEntityAnimation::GetUIGraphicEntities),
            [&](const UIGraphicEntity& element, float delay) {
                const bool from = element.AnimationTemplate == UIGraphicAnimationType::FromGraphic;
                // AddPoseTween's check on the template is repeated here, because colours do not go
                // through it: without a node, or with a template that is neither "from" nor "to",
                // nothing is added.
                if (!element.UIGraphic || (!from && element.AnimationTemplate != UIGraphicAnimationType::ToGraphic))
                    return;
                for (Graphic* graphic : element.UIGraphic->GetComponentsInChildren<Graphic>()) {
                    // The colour is saved for each graphic before it is overwritten, so with a
                    // "from" template a red and a blue graphic both take GraphicColor at once and
                    // then return to their own red and blue.
                    const glm::vec4 start = graphic->Color;
                    if (from) graphic->Color = element.GraphicColor;
                    // All tweens of the element get the same delay, so its graphics change
                    // together however many there are.
                    control->Add(GraphicAnimation::Color(std::make_unique<EngineGraphic>(*graphic),
                                                         from ? start : element.GraphicColor, animationDuration,
                                                         GetAnimationFunction(), delay, endDelay),
                                 false);
                }
            });
}

} // namespace Quillon::UI::Animation
