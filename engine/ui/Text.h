#pragma once
// A label. It wraps at its box's width, aligns nine ways, can shrink to fit (BestFit, between MinSize and MaxSize),
// takes <color=…> tags, an outline and a shadow, and is rasterised at the pixel size it is drawn at, so it stays
// sharp at any window size. Sizes are in canvas units.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

#include <string>

class Text : public Graphic, public LayoutSource {
public:
    Text();

    std::string Value;
    float Size = 24;
    FontWeight Weight = FontWeight::Regular;
    TextAlignment Alignment = TextAlignment::UpperLeft;
    bool Wrap = true;
    float LineSpacing = 1;
    bool RichText = true;
    glm::vec4 OutlineColor{0, 0, 0, 1};
    float OutlineWidth = 0;
    glm::vec4 ShadowColor{0, 0, 0, 0};
    glm::vec2 ShadowOffset{0, -2};
    bool BestFit = false;
    float MinSize = 12;
    float MaxSize = 40;

    // Measurement, at the canvas's scale
    // The text does not fit its box, even at the smallest size allowed.
    bool Clipped();
    // The size it is drawn at: Size, or the best fit.
    float FittedSize();
    // The text as shown, without its tags.
    std::string PlainText() const;
    float PreferredWidth();
    // At the box's current width.
    float PreferredHeight();
    int LineCount();
    // After the last character, in the node's own units: the bottom of the caret and its height.
    glm::vec2 CaretPosition(float* height = nullptr);

    void Draw(UIPainter& painter) override;
    LayoutSizes LayoutSizesFor(int axis) override;
    void AddLayoutInputs(LayoutInputs& inputs) const override;

private:
    // Everything the layout depends on besides the box and the scale.
    struct Settings {
        std::string value;
        float size = 0, lineSpacing = 0, minSize = 0, maxSize = 0;
        FontWeight weight{};
        TextAlignment alignment{};
        bool wrap = false, rich = false, bestFit = false;
        glm::vec4 color{0};
        bool operator==(const Settings&) const = default;
    };
    struct Cached {
        Settings settings;
        float scale = 0;
        glm::vec2 box{-1};
        TextLayout layout;
        bool Matches(const Settings& s, float sc, glm::vec2 b) const {
            return sc == scale && b == box && s == settings;
        }
    };
    Settings Current() const;
    const StyledText& Styled();
    TextLayout Lay(int pixelSize, glm::vec2 boxPixels, bool wrap);
    int FitPixelSize(float scale, glm::vec2 boxPixels);
    const TextLayout& LayoutFor(float scale, glm::vec2 box, Cached& cache);
    // At the canvas scale, in the box given or the node's own.
    const TextLayout& Measured(glm::vec2 box);
    const TextLayout& Measured();
    void DrawGlyphs(UIPainter& painter, const TextLayout& layout, float layoutScale, glm::vec2 shift, int outline,
                    const glm::vec4* color);

    Cached _measured;
    Cached _drawn;
    Cached _unwrapped;
    Cached _wrapped;
    Settings _styledFor{{}, -1}; // matches no text until the first parse
    StyledText _styled;
};
BOOST_DESCRIBE_STRUCT(Text, (Graphic),
                      (Value, Size, Weight, Alignment, Wrap, LineSpacing, RichText, OutlineColor, OutlineWidth,
                       ShadowColor, ShadowOffset, BestFit, MinSize, MaxSize))
