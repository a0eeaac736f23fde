#pragma once
// A line through points in the node's own units, of a given thickness: a polyline for paths, guides and charts.
// Written <UILineRenderer Points="0 0; 100 40" Thickness="6"/> in templates.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

#include <vector>

class UILineRenderer : public Graphic {
public:
    std::vector<glm::vec2> Points;
    float Thickness = 4;

    // The mesh is built again at the next draw, after the points were changed in place.
    void SetVerticesDirty() { _dirty = true; }

    void Draw(UIPainter& painter) override;

private:
    void Build();

    UIMesh _mesh;
    bool _dirty = true;
};
BOOST_DESCRIBE_STRUCT(UILineRenderer, (Graphic), (Points, Thickness))
