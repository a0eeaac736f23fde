/*
 * Computes a node's box from its anchors and reports it in local units, canvas units and screen
 * pixels. The getters build a UIFrame on each call and nothing is stored here, so keep the result
 * when it is needed repeatedly.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFrame.h"

REGISTER_COMPONENT(RectTransform)

void RectTransform::Place(const glm::vec4& parentRect, glm::vec4& rect, glm::vec2& pivotInParent) const {
    // With a parent 200 wide from 0, anchors 0 and 1, SizeDelta -20 and pivot 0.5, the width is
    // 180, the pivot falls at 100 and rect.x is -90.
    glm::vec2 origin(parentRect.x, parentRect.y), span(parentRect.z, parentRect.w);
    glm::vec2 lo = origin + AnchorMin * span;
    glm::vec2 hi = origin + AnchorMax * span;
    glm::vec2 size = hi - lo + SizeDelta;
    pivotInParent = lo + (hi - lo) * Pivot + AnchoredPosition;
    rect = {-Pivot * size, size};
}

glm::vec4 RectTransform::LocalRect() const { return UIFrame::Of(GetNode()).rect; }

glm::vec2 RectTransform::Size() const {
    glm::vec4 r = LocalRect();
    return {r.z, r.w};
}

glm::vec4 RectTransform::CanvasRect() const {
    glm::vec4 px = ScreenRect();
    float s = Canvas::ScaleFactor();
    float height = static_cast<float>(Screen::Height());
    // Screen y runs down and canvas y up, so the lower edge is measured from the bottom: height
    // 1000, top 100, box height 200 and scale 2 give 350.
    return {px.x / s, (height - px.y - px.w) / s, px.z / s, px.w / s};
}

glm::vec4 RectTransform::ScreenRect() const { return UIFrame::Of(GetNode()).ScreenBounds(); }

void RectTransform::ScreenCorners(glm::vec2 out[4]) const { UIFrame::Of(GetNode()).Corners(out); }

glm::vec2 RectTransform::ScreenCenter() const {
    UIFrame frame = UIFrame::Of(GetNode());
    return frame.ToScreen({frame.rect.x + frame.rect.z * 0.5f, frame.rect.y + frame.rect.w * 0.5f});
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
    return UIFrame::Of(GetNode()).ToLocal(screen, local);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const { return UIFrame::Of(GetNode()).Contains(screen); }

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Node* parent = GetNode().Parent();
    // Components 2 and 3 of a rect are width and height; a node without a parent is measured
    // against the canvas.
    float parentSize = parent ? UIFrame::Of(*parent).rect[2 + axis] : Canvas::Size()[axis];
    // Solves Place for SizeDelta: size 250 in a parent of 400 with anchors 0 and 0.5 needs 50.
    SizeDelta[axis] = size - parentSize * (AnchorMax[axis] - AnchorMin[axis]);
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::Stretch() {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    AnchoredPosition = {0, 0};
    SizeDelta = {0, 0};
}
