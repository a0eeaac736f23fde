#pragma once
// The root of an interface: its subtree is laid out on a canvas scaled from the 1280 × 800 design, so that a screen
// fits whole from 4:3 to 21:9. The scale is the smaller of width / 1280 and height / 800, and the canvas is the
// screen divided by it. Canvases draw and take touches by SortOrder, the highest on top; a canvas nested inside
// another is drawn and hit by its own SortOrder, not its parent's.
#include "engine/scene/ComponentRegistry.h"

#include <glm/glm.hpp>

#include <vector>

class Canvas final : public Component {
public:
    int SortOrder = 0;

    static constexpr glm::vec2 ReferenceSize{1280, 800};
    // Screen pixels per canvas unit.
    static float ScaleFactor();
    // The canvas in units.
    static glm::vec2 Size();

    // No canvas above it.
    bool IsRoot() const;
    // The outermost canvas this one sits in, or itself.
    Canvas& RootCanvas();

    // The enabled canvases of a scene in drawing order: by SortOrder, and by place in the tree where equal.
    static std::vector<Canvas*> InDrawingOrder(const Scene& scene);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
BOOST_DESCRIBE_STRUCT(Canvas, (Component), (SortOrder))
