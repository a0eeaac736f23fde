#pragma once
// The box of an interface node, in canvas units with y up: anchors as fractions of the parent's box, a pivot as a
// fraction of its own, the pivot's offset from the anchors and the size beyond them. The node's own position is not
// used; its local scale (x and y) and its rotation about z apply around the pivot. A node without one fills its
// parent's box.
//
// Every computed box follows from the fields as they stand, so it is right at once after a change. Layout groups
// and fitters set these fields; call LayoutRebuilder::ForceRebuild to have them run before reading.
#include "engine/animation/TweenTargets.h"
#include "engine/scene/ComponentRegistry.h"

#include <glm/glm.hpp>

class RectTransform final : public Component, public Anchorable {
public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 AnchoredPosition{0};
    glm::vec2 SizeDelta{100};

    // Computed boxes
    // x, y, width, height in the node's own units, the pivot at the origin.
    glm::vec4 LocalRect() const;
    glm::vec2 Size() const;
    // Bounds in canvas units, from the canvas's lower left.
    glm::vec4 CanvasRect() const;
    // Bounds in screen pixels, x and y from the top left.
    glm::vec4 ScreenRect() const;
    // Clockwise from the top left, in screen pixels.
    void ScreenCorners(glm::vec2 out[4]) const;
    glm::vec2 ScreenCenter() const;
    // False where the box is flat (a zero scale).
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // Setting
    // Sets the size along an axis (0: x, 1: y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(glm::vec2 size);
    // Fills the parent's box.
    void Stretch();

    // The box inside a parent box (x, y, w, h, in the parent's units) and where the pivot falls in it.
    void Place(const glm::vec4& parentRect, glm::vec4& rect, glm::vec2& pivotInParent) const;
    glm::vec2 AnchorPosition() const override { return AnchoredPosition; }
    void SetAnchorPosition(const glm::vec2& position) override { AnchoredPosition = position; }
};
BOOST_DESCRIBE_STRUCT(RectTransform, (Component), (AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta))
