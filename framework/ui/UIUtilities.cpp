/*
 * Sets a node's scale, place and turn first and the layout values of its RectTransform after that,
 * either to fixed values or to those of another node.
 */
#include "framework/ui/UIUtilities.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Quillon {

void UIUtilities::StretchRectTransform(Node& node) {
    node.SetLocalScale(glm::vec3(1));
    node.SetLocalPosition(glm::vec3(0));
    node.SetLocalRotation(glm::quat(1, 0, 0, 0));
    auto& rect = node.GetOrAddComponent<RectTransform>();
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 1};
    rect.AnchoredPosition = {0, 0};
    rect.SizeDelta = {0, 0};
    rect.Pivot = {0.5f, 0.5f};
}

void UIUtilities::CopyRectTransform(const Node& from, Node& to) {
    // Position and turn go through the non-local accessors but the scale through the local one, so
    // parents of different scale still show in the result.
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    to.SetLocalScale(from.LocalScale());
    auto* source = from.GetComponent<RectTransform>();
    auto* target = to.GetComponent<RectTransform>();
    // Unless both nodes have a box, the copy ends with the three values above; no box is made
    // here.
    if (!source || !target) return;
    target->AnchorMin = source->AnchorMin;
    target->AnchorMax = source->AnchorMax;
    target->AnchoredPosition = source->AnchoredPosition;
    target->SizeDelta = source->SizeDelta;
    target->Pivot = source->Pivot;
}

} // namespace Quillon
