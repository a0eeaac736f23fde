/*
 * Lays text out in whole pixel sizes, answers questions about its size, and draws its glyphs.
 * Boxes are multiplied by a scale on the way into a layout, and results are divided by it on the
 * way out. Each layout is cached with the settings, scale and box it was made for, so it is built
 * again only when one of them changes. Draw starts from the measured layout and paints the shadow,
 * then the outline, then the letters.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Text)

namespace {
glm::vec2 BoxOf(const Node& node) {
    glm::vec4 r = UIFrame::Of(node).rect;
    return {r.z, r.w};
}
} // namespace

Text::Text() { Color = {0.2f, 0.2f, 0.2f, 1}; }

// The key of every cache here, so a field that changes the layout must be in it or stale layouts
// are returned. Color belongs too, as the glyphs carry their colours.
Text::Settings Text::Current() const {
    return {Value, Size, LineSpacing, MinSize, MaxSize, Weight, Alignment, Wrap, RichText, BestFit, Color};
}

const StyledText& Text::Styled() {
    Settings now = Current();
    if (!(now == _styledFor)) {
        _styled = StyledText::Parse(Value, Color, RichText);
        _styledFor = std::move(now);
    }
    return _styled;
}

TextLayout Text::Lay(int pixelSize, glm::vec2 boxPixels, bool wrap) {
    TextSettings settings;
    settings.pixelSize = pixelSize;
    settings.lineSpacing = LineSpacing;
    settings.wrap = wrap;
    settings.alignment = Alignment;
    return TextLayout::Build(GlyphSource::For(Weight), Styled(), settings, boxPixels);
}

int Text::FitPixelSize(float scale, glm::vec2 boxPixels) {
    if (!BestFit) return std::max(1, static_cast<int>(std::lround(Size * scale)));
    // The small tolerance stops float error from costing a pixel: a product just above 15 still
    // gives 15, not 16. A maximum below the minimum is raised to it.
    int lo = std::max(1, static_cast<int>(std::ceil(MinSize * scale - 1e-3f)));
    int hi = std::max(lo, static_cast<int>(std::floor(MaxSize * scale + 1e-3f)));
    // The largest size is tried first, so text with room to spare costs one layout and no search.
    if (Lay(hi, boxPixels, Wrap).Fits(boxPixels)) return hi;
    // The largest size that fits; the smallest when none does.
    while (lo < hi) {
        // Rounded up so that the search ends: between 10 and 11 it tries 11, while rounding down
        // would try 10 and, if that fits, leave lo where it was for ever.
        int mid = (lo + hi + 1) / 2;
        if (Lay(mid, boxPixels, Wrap).Fits(boxPixels)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

// The reference points into the cache handed in, so it holds the new layout after a later call
// with other inputs. Each cache keeps one entry: two boxes asked for in turn are laid out every
// time.
const TextLayout& Text::LayoutFor(float scale, glm::vec2 box, Cached& cache) {
    Settings now = Current();
    if (cache.Matches(now, scale, box)) return cache.layout;
    glm::vec2 pixels = box * scale;
    cache.layout = Lay(FitPixelSize(scale, pixels), pixels, Wrap);
    cache.settings = std::move(now);
    cache.scale = scale;
    cache.box = box;
    return cache.layout;
}

const TextLayout& Text::Measured(glm::vec2 box) { return LayoutFor(Canvas::ScaleFactor(), box, _measured); }
const TextLayout& Text::Measured() { return Measured(BoxOf(GetNode())); }

bool Text::Clipped() {
    glm::vec2 box = BoxOf(GetNode());
    return !Measured(box).Fits(box * Canvas::ScaleFactor());
}

float Text::FittedSize() { return static_cast<float>(Measured().pixelSize) / Canvas::ScaleFactor(); }

std::string Text::PlainText() const { return StyledText::Parse(Value, Color, RichText).Plain(); }

int Text::LineCount() { return Measured().lineCount; }

float Text::PreferredWidth() {
    float scale = Canvas::ScaleFactor();
    Settings now = Current();
    if (!_unwrapped.Matches(now, scale, {0, 0})) {
        int size = std::max(1, static_cast<int>(std::lround((BestFit ? MaxSize : Size) * scale)));
        _unwrapped.layout = Lay(size, {0, 0}, false);
        _unwrapped.settings = std::move(now);
        _unwrapped.scale = scale;
        _unwrapped.box = {0, 0};
    }
    // Rounded up in pixels before going back to canvas units, so the width is never a fraction of
    // a pixel short: 100.2 pixels at scale 2 give 50.5.
    return std::ceil(_unwrapped.layout.extent.x) / scale;
}

// Wraps at the width the node has now, so the answer holds only once that width is settled.
float Text::PreferredHeight() {
    float scale = Canvas::ScaleFactor();
    // Only the width matters here; an unbounded height keeps the best fit at its largest.
    glm::vec2 box(BoxOf(GetNode()).x, 0);
    Settings now = Current();
    if (!_wrapped.Matches(now, scale, box)) {
        int size = std::max(1, static_cast<int>(std::lround((BestFit ? MaxSize : Size) * scale)));
        _wrapped.layout = Lay(size, {box.x * scale, 1e9f}, Wrap);
        _wrapped.settings = std::move(now);
        _wrapped.scale = scale;
        _wrapped.box = box;
    }
    return std::ceil(_wrapped.layout.extent.y) / scale;
}

LayoutSizes Text::LayoutSizesFor(int axis) {
    float preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    return {0, preferred, -1};
}

// Whatever changes the preferred width or height must be added here. Color is left out, as it
// changes how glyphs are painted and not the room they take.
void Text::AddLayoutInputs(LayoutInputs& inputs) const {
    inputs.Add(Value);
    inputs.Add(Size);
    inputs.Add(Weight);
    inputs.Add(Alignment);
    inputs.Add(Wrap);
    inputs.Add(LineSpacing);
    inputs.Add(RichText);
    inputs.Add(BestFit);
    inputs.Add(MinSize);
    inputs.Add(MaxSize);
}

glm::vec2 Text::CaretPosition(float* height) {
    float scale = Canvas::ScaleFactor();
    const TextLayout& layout = Measured();
    glm::vec4 r = UIFrame::Of(GetNode()).rect;
    if (height) *height = layout.caretHeight / scale;
    // Layouts count down from the top and the canvas counts up, so this is the caret's lower end:
    // in a box 100 high at scale 2, a caret 40 pixels high that starts 20 down stands 70 above the
    // bottom.
    return {r.x + layout.caret.x / scale, r.y + r.w - (layout.caret.y + layout.caretHeight) / scale};
}

// One pass over the glyphs. A given color paints them all alike, as for a shadow or an outline;
// null keeps each glyph's own colour, times the tint.
void Text::DrawGlyphs(UIPainter& painter, const TextLayout& layout, float layoutScale, glm::vec2 shift, int outline,
                      const glm::vec4* color) {
    GlyphSource& font = GlyphSource::For(Weight);
    auto atlas = font.Atlas();
    const glm::vec4& r = painter.Rect();
    const bool aligned = painter.Frame().IsAxisAligned();
    const float drawScale = painter.PixelScale().y;
    const float ratio = drawScale / layoutScale; // about 1, unless the layout was measured at another scale
    for (const LaidGlyph& g : layout.glyphs) {
        const Glyph& glyph = font.GetGlyph(g.character, layout.pixelSize, outline);
        if (glyph.size.x <= 0 || glyph.size.y <= 0) continue;
        glm::vec2 pen = painter.ToScreen({r.x + g.pen.x / layoutScale, r.y + r.w - g.pen.y / layoutScale});
        pen += shift;
        glm::vec4 tint = color ? *color : g.color * Tint();
        if (aligned) {
            // Upright text has its pen rounded to whole screen pixels, which keeps the letters
            // sharp.
            glm::vec2 lo = glm::round(pen) + glyph.offset * ratio;
            glm::vec2 hi = lo + glyph.size * ratio;
            const glm::vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
            painter.ScreenQuad(corners, glyph.uv, atlas, tint, true);
            continue;
        }
        // Turned text: place the glyph box in local units and let the frame carry it.
        glm::vec2 local0 = {r.x + (g.pen.x + glyph.offset.x * ratio) / layoutScale,
                            r.y + r.w - (g.pen.y + glyph.offset.y * ratio) / layoutScale};
        glm::vec2 sizeLocal = glyph.size * ratio / layoutScale;
        glm::vec2 corners[4] = {painter.ToScreen(local0), painter.ToScreen(local0 + glm::vec2(sizeLocal.x, 0)),
                                painter.ToScreen(local0 + glm::vec2(sizeLocal.x, -sizeLocal.y)),
                                painter.ToScreen(local0 + glm::vec2(0, -sizeLocal.y))};
        // Added after the turn, in screen pixels, so a shadow falls the same way however the text
        // is rotated.
        for (auto& c : corners)
            c += shift;
        painter.ScreenQuad(corners, glyph.uv, atlas, tint, true);
    }
}

void Text::Draw(UIPainter& painter) {
    if (Value.empty()) return;
    float canvasScale = Canvas::ScaleFactor();
    float drawScale = painter.PixelScale().y;
    if (drawScale <= 0.01f) return;
    // Measured at the canvas scale; laid out again only while a scale (a popping popup) changes the pixel size.
    glm::vec2 box(painter.Rect().z, painter.Rect().w);
    const TextLayout* layout = &Measured(box);
    float layoutScale = canvasScale;
    // Size 20 drawn at 1.02 times the canvas scale still rounds to 20 and is only stretched; at
    // 1.06 it becomes 21 and is laid out again.
    int wanted = static_cast<int>(std::lround(layout->pixelSize * drawScale / canvasScale));
    if (wanted != layout->pixelSize) {
        // A cache of its own, so an animated scale does not push out the measured layout.
        layout = &LayoutFor(drawScale, box, _drawn);
        layoutScale = drawScale;
    }
    // A thin outline is kept at one pixel at least, so it does not vanish at small scales.
    int outline = OutlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(OutlineWidth * drawScale))) : 0;
    if (ShadowColor.a > 0) {
        // Screen y runs down, hence the sign: an offset of (2, -3) at scale 2 moves the shadow 4
        // pixels right and 6 down.
        glm::vec2 shift = glm::vec2(ShadowOffset.x, -ShadowOffset.y) * drawScale;
        // Only the tint's alpha is taken: the shadow fades with the text but keeps its own colour.
        glm::vec4 shadow = ShadowColor * glm::vec4(1, 1, 1, Tint().a);
        DrawGlyphs(painter, *layout, layoutScale, glm::round(shift), outline, &shadow);
    }
    if (outline > 0) {
        glm::vec4 edge = OutlineColor * glm::vec4(1, 1, 1, Tint().a);
        DrawGlyphs(painter, *layout, layoutScale, {0, 0}, outline, &edge);
    }
    DrawGlyphs(painter, *layout, layoutScale, {0, 0}, 0, nullptr);
}
