#pragma once
// A card or a button body drawn from geometry rather than a sprite: a rounded rectangle with an outline, a darker lip
// along its bottom and a soft drop shadow, smooth-edged at any size. Lengths in canvas units.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

class RoundedBox : public Graphic {
public:
    float Radius = 16;
    float OutlineWidth = 0;
    glm::vec4 OutlineColor{0, 0, 0, 1};
    // The lip is the box's colour darkened, unless LipColor is given (alpha above 0).
    float LipHeight = 0;
    glm::vec4 LipColor{0, 0, 0, 0};
    glm::vec4 ShadowColor{0, 0, 0, 0};
    glm::vec2 ShadowOffset{0, -6};
    float ShadowBlur = 12;

    void Draw(UIPainter& painter) override;

private:
    // What the mesh was built for; it is built again only when this changes.
    struct Shape {
        glm::vec4 rect{0};
        float pixel = 0;
        glm::vec4 color{0}, tint{0};
        float radius = 0, outlineWidth = 0;
        glm::vec4 outlineColor{0};
        float lipHeight = 0;
        glm::vec4 lipColor{0}, shadowColor{0};
        glm::vec2 shadowOffset{0};
        float shadowBlur = 0;
        bool operator==(const Shape&) const = default;
    };
    void Build();

    Shape _shape;
    UIMesh _mesh;
};
BOOST_DESCRIBE_STRUCT(RoundedBox, (Graphic),
                      (Radius, OutlineWidth, OutlineColor, LipHeight, LipColor, ShadowColor, ShadowOffset, ShadowBlur))
