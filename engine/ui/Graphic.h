#pragma once
// The base of everything the interface draws. A graphic whose RaycastTarget is on takes touches over its whole box,
// even where it is transparent: that is how a clear panel blocks what lies behind it.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIPainter.h"

#include <glm/glm.hpp>

class Graphic : public Component {
public:
    glm::vec4 Color{1};
    bool RaycastTarget = true;

    // A colour over Color that selectables set for their pressed and disabled looks; not saved.
    const glm::vec4& Tint() const { return _tint; }
    void SetTint(const glm::vec4& tint) { _tint = tint; }
    glm::vec4 DrawColor() const { return Color * _tint; }

    // Called by the drawing pass with the painter set to this node.
    virtual void Draw(UIPainter& painter) = 0;
    // Whether a touch at the screen point, inside the graphic's screen bounds, lands on it; everywhere unless a kind
    // of graphic says otherwise.
    virtual bool HitsAt(glm::vec2 /*screenPoint*/, const glm::vec4& /*screenBounds*/) const { return true; }

private:
    glm::vec4 _tint{1};
};
BOOST_DESCRIBE_STRUCT(Graphic, (Component), (Color, RaycastTarget))
