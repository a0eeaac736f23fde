#pragma once
// A picture: a sprite, or a plain colour without one. Simple stretches it over the box, Sliced keeps its border
// unscaled (nine-slice) and Filled shows a part of it, as bars and round timers do; a bar's sprite with a border is
// drawn sliced over its filled part, so that its rounded ends stay. Written <Image …/> in templates.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprites.h"

enum class ImageType { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

enum class ImageFill { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(ImageFill, Horizontal, Vertical, Radial360)

class UIImage : public Graphic, public LayoutSource {
public:
    SpriteRef Sprite;
    ImageType Type = ImageType::Simple;
    ImageFill FillMethod = ImageFill::Horizontal;
    float FillAmount = 1;
    // Where the fill starts: left or right, bottom or top; for radial, 0 is the top and the rest go clockwise.
    int FillOrigin = 0;
    bool FillClockwise = true;
    bool PreserveAspect = false;
    // 0 keeps the colours, 1 turns them grey.
    float GreyAmount = 0;
    // Draws only the circle the box holds, smooth-edged: a portrait in a round frame.
    bool Round = false;
    // Larger values draw a sliced sprite's border smaller.
    float PixelsPerUnitMultiplier = 1;
    // Touches pass through where the sprite's opacity is below this; 0 takes them over the whole box.
    float AlphaHitTestMinimumThreshold = 0;

    // The sprite's own size in canvas units.
    glm::vec2 NativeSize() const;
    void SetNativeSize();

    void Draw(UIPainter& painter) override;
    LayoutSizes LayoutSizesFor(int axis) override;
    void AddLayoutInputs(LayoutInputs& inputs) const override { inputs.Add(NativeSize()); }
    bool HitsAt(glm::vec2 screenPoint, const glm::vec4& screenBounds) const override;

private:
    glm::vec4 AspectRect(const glm::vec4& rect) const;
    // With keepRound, corners too big for the box shrink alike on both axes.
    void DrawSliced(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color, bool keepRound = false);
    void DrawFilled(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color);
    void DrawRadial(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color);
    void DrawRound(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color);
};
BOOST_DESCRIBE_STRUCT(UIImage, (Graphic),
                      (Sprite, Type, FillMethod, FillAmount, FillOrigin, FillClockwise, PreserveAspect, GreyAmount,
                       Round, PixelsPerUnitMultiplier, AlphaHitTestMinimumThreshold))
