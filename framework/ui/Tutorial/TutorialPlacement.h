#pragma once
// Placing the tutorial's pieces over a screen's widgets. The tutorial layer has canvases of its own, so a piece is
// placed by where the widget shows on the canvas, not by its place in its own screen's tree. Every root canvas has
// the same size, so canvas units mean the same on both.
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace Quillon::Tutorial::Placement {

// The widget's box on the canvas: x, y from the lower left, width, height; all zero without a box.
inline glm::vec4 CanvasBox(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    return rect ? rect->CanvasRect() : glm::vec4(0);
}

// Where the widget's pivot shows on the canvas.
inline glm::vec2 CanvasPivot(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    if (!rect) return glm::vec2(0);
    const glm::vec4 box = rect->CanvasRect();
    return glm::vec2(box.x, box.y) + rect->Pivot * glm::vec2(box.z, box.w);
}

// Anchors the node at its parent's lower left and puts its pivot at the canvas point.
inline void PutPivotAt(Node& node, glm::vec2 canvasPoint) {
    auto& rect = node.GetOrAddComponent<RectTransform>();
    const glm::vec4 parent = node.Parent() ? CanvasBox(*node.Parent()) : glm::vec4(0);
    rect.AnchorMin = rect.AnchorMax = glm::vec2(0);
    rect.AnchoredPosition = canvasPoint - glm::vec2(parent.x, parent.y);
}

// The node's box laid exactly over the target's as it shows, turn and scale included.
inline void LayOver(const Node& target, Node& node) {
    const auto* source = target.GetComponent<RectTransform>();
    if (!source) return;
    auto& rect = node.GetOrAddComponent<RectTransform>();
    const glm::vec2 size = source->Size();
    const glm::vec4 box = source->CanvasRect();
    rect.Pivot = source->Pivot;
    rect.SizeDelta = size;
    node.SetLocalRotation(target.Rotation());
    node.SetLocalScale(glm::vec3(size.x > 0 ? box.z / size.x : 1, size.y > 0 ? box.w / size.y : 1, 1));
    PutPivotAt(node, CanvasPivot(target));
}

} // namespace Quillon::Tutorial::Placement
