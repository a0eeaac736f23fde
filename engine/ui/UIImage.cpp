#include "engine/ui/UIImage.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The class is named for C++ beside the renderer's Image; templates know it as Image.
static const component_detail::Registrar<UIImage> s_register_Image{"Image"};

namespace {
glm::vec4 SpriteUv(const SpriteRef& sprite) { return sprite ? sprite->uv : glm::vec4(0, 0, 1, 1); }
std::shared_ptr<Texture> SpriteTexture(const SpriteRef& sprite) { return sprite ? sprite->texture : nullptr; }

// A point of the box to its place in the sprite's uv.
glm::vec2 UvAt(const glm::vec4& rect, const glm::vec4& uv, glm::vec2 p) {
    float fx = (p.x - rect.x) / rect.z, fy = (p.y - rect.y) / rect.w;
    return {uv.x + (uv.z - uv.x) * fx, uv.w + (uv.y - uv.w) * fy};
}
} // namespace

glm::vec2 UIImage::NativeSize() const {
    if (!Sprite) return {0, 0};
    return Sprite->size / (Sprite->pixelsPerUnit / 100);
}

void UIImage::SetNativeSize() {
    if (auto* rt = Get<RectTransform>()) rt->SetSize(NativeSize());
}

LayoutSizes UIImage::LayoutSizesFor(int axis) {
    if (!Sprite) return {0, 0, -1};
    return {0, NativeSize()[axis], -1};
}

glm::vec4 UIImage::AspectRect(const glm::vec4& rect) const {
    glm::vec2 native = NativeSize();
    if (!PreserveAspect || native.x <= 0 || native.y <= 0 || rect.z <= 0 || rect.w <= 0) return rect;
    float scale = std::min(rect.z / native.x, rect.w / native.y);
    glm::vec2 size = native * scale;
    return {rect.x + (rect.z - size.x) * 0.5f, rect.y + (rect.w - size.y) * 0.5f, size};
}

// The sprite stretched over the bounds, as a simple image draws it; a sprite with no pixels in memory is solid.
bool UIImage::HitsAt(glm::vec2 screenPoint, const glm::vec4& screenBounds) const {
    if (AlphaHitTestMinimumThreshold <= 0 || !Sprite || !Sprite->texture) return true;
    const Image& image = Sprite->texture->Pixels();
    if (image.Empty() || screenBounds.z <= 0 || screenBounds.w <= 0) return true;
    const float fx = std::clamp((screenPoint.x - screenBounds.x) / screenBounds.z, 0.0f, 1.0f);
    const float fy = std::clamp((screenPoint.y - screenBounds.y) / screenBounds.w, 0.0f, 1.0f);
    const glm::vec4& uv = Sprite->uv;
    const float u = uv.x + fx * (uv.z - uv.x), v = uv.y + fy * (uv.w - uv.y);
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(image.width)), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(image.height)), 0, image.height - 1);
    const float alpha = image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] / 255.0f;
    return alpha >= AlphaHitTestMinimumThreshold;
}

void UIImage::Draw(UIPainter& painter) {
    glm::vec4 color = DrawColor();
    if (color.a <= 0) return;
    if (Type == ImageType::Sliced && Sprite) return DrawSliced(painter, painter.Rect(), color);
    glm::vec4 rect = AspectRect(painter.Rect());
    if (Type == ImageType::Filled) return DrawFilled(painter, rect, color);
    if (Round) return DrawRound(painter, rect, color);
    painter.Quad(rect, SpriteUv(Sprite), SpriteTexture(Sprite), color, GreyAmount, true);
}

void UIImage::DrawSliced(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color, bool keepRound) {
    const glm::vec4 uv = Sprite->uv;
    // The border in units, shrunk together when the box is smaller than the corners.
    float toUnits = 100 / Sprite->pixelsPerUnit / std::max(PixelsPerUnitMultiplier, 1e-3f);
    glm::vec4 b = Sprite->border * toUnits; // left, bottom, right, top
    float fx = b.x + b.z > rect.z ? rect.z / (b.x + b.z) : 1;
    float fy = b.y + b.w > rect.w ? rect.w / (b.y + b.w) : 1;
    if (keepRound) fx = fy = std::min(fx, fy);
    b *= glm::vec4(fx, fy, fx, fy);
    // Lines across the box, left to right and bottom to top, in local units and in uv.
    const float xs[4] = {rect.x, rect.x + b.x, rect.x + rect.z - b.z, rect.x + rect.z};
    const float ys[4] = {rect.y, rect.y + b.y, rect.y + rect.w - b.w, rect.y + rect.w};
    glm::vec2 size = Sprite->size;
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * Sprite->border.x / size.x,
                         uv.z - (uv.z - uv.x) * Sprite->border.z / size.x, uv.z};
    const float vs[4] = {uv.w, uv.w - (uv.w - uv.y) * Sprite->border.y / size.y,
                         uv.y + (uv.w - uv.y) * Sprite->border.w / size.y, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            glm::vec4 cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.z <= 0 || cell.w <= 0) continue;
            glm::vec4 cellUv{us[col], vs[row + 1], us[col + 1], vs[row]};
            painter.Quad(cell, cellUv, Sprite->texture, color, GreyAmount, true);
        }
    }
}

void UIImage::DrawFilled(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color) {
    float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (FillMethod == ImageFill::Radial360) return DrawRadial(painter, rect, color);
    glm::vec4 uv = SpriteUv(Sprite);
    glm::vec4 part = rect;
    int axis = FillMethod == ImageFill::Horizontal ? 0 : 1;
    part[2 + axis] = rect[2 + axis] * amount;
    if (Sprite && Sprite->border != glm::vec4(0)) {
        // A sprite with a border is a bar: it is drawn whole over the filled part, its rounded ends kept, and never
        // shorter than its two ends.
        float toUnits = 100 / Sprite->pixelsPerUnit / std::max(PixelsPerUnitMultiplier, 1e-3f);
        float across = (Sprite->border[1 - axis] + Sprite->border[3 - axis]) * toUnits;
        float shrink = across > rect[3 - axis] ? rect[3 - axis] / across : 1;
        float ends = (Sprite->border[axis] + Sprite->border[2 + axis]) * toUnits * shrink;
        part[2 + axis] = std::min(rect[2 + axis], std::max(part[2 + axis], ends));
        if (FillOrigin == 1) part[axis] = rect[axis] + rect[2 + axis] - part[2 + axis];
        return DrawSliced(painter, part, color, true);
    }
    if (FillOrigin == 1) part[axis] = rect[axis] + rect[2 + axis] - part[2 + axis];
    glm::vec2 lo = UvAt(rect, uv, {part.x, part.y + part.w});
    glm::vec2 hi = UvAt(rect, uv, {part.x + part.z, part.y});
    painter.Quad(part, {lo, hi}, SpriteTexture(Sprite), color, GreyAmount, true);
}

void UIImage::DrawRadial(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color) {
    // Swept in a unit square, then stretched over the box, so that a quarter is a quarter of the box.
    const float pi = std::numbers::pi_v<float>;
    float start = pi / 2 - static_cast<float>(FillOrigin) * pi / 2;
    float sweep = 2 * pi * std::clamp(FillAmount, 0.0f, 1.0f) * (FillClockwise ? -1.0f : 1.0f);
    auto edgePoint = [](float angle) {
        glm::vec2 d(std::cos(angle), std::sin(angle));
        float t = 1 / std::max(std::abs(d.x), std::abs(d.y));
        return d * t;
    };
    std::vector<float> angles{start};
    // Every corner passed on the way, so the edge follows the square.
    for (int k = -8; k <= 8; ++k) {
        float corner = pi / 4 + static_cast<float>(k) * pi / 2;
        float along = (corner - start) / sweep;
        if (along > 0 && along < 1) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    glm::vec2 center(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f);
    glm::vec4 uv = SpriteUv(Sprite);
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    auto add = [&](glm::vec2 p) {
        vertices.push_back({p, UvAt(rect, uv, p), color, GreyAmount});
        return static_cast<uint32_t>(vertices.size() - 1);
    };
    uint32_t middle = add(center);
    uint32_t previous = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        glm::vec2 unit = edgePoint(angles[i]);
        uint32_t index = add(center + unit * glm::vec2(rect.z, rect.w) * 0.5f);
        if (i > 0) indices.insert(indices.end(), {middle, previous, index});
        previous = index;
    }
    painter.Triangles(vertices, indices, SpriteTexture(Sprite));
}

void UIImage::DrawRound(UIPainter& painter, const glm::vec4& rect, const glm::vec4& color) {
    // The circle the box holds, cut by the picture where it keeps its aspect and is narrower than the box.
    const glm::vec4& box = painter.Rect();
    if (rect.z <= 0 || rect.w <= 0 || box.z <= 0 || box.w <= 0) return;
    const float pi = std::numbers::pi_v<float>;
    const glm::vec2 pixel = glm::max(painter.PixelScale(), glm::vec2(1e-3f));
    const glm::vec2 center(box.x + box.z * 0.5f, box.y + box.w * 0.5f);
    const float radius = std::min(box.z, box.w) * 0.5f;
    // A pixel's fade at the edge; enough pieces that the edge strays from the arc by a quarter of a pixel at most.
    const glm::vec2 inner = glm::max(glm::vec2(radius) - 1.0f / pixel, glm::vec2(0));
    const float pixels = radius * std::max(pixel.x, pixel.y);
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(pi / std::acos(std::clamp(1 - 0.25f / pixels, -1.0f, 1.0f)))), 12, 128);
    const glm::vec4 uv = SpriteUv(Sprite);
    const glm::vec2 lo(rect.x, rect.y), hi(rect.x + rect.z, rect.y + rect.w);
    glm::vec4 clear = color;
    clear.a = 0;
    auto at = [&](glm::vec2 p, const glm::vec4& c) {
        p = glm::clamp(p, lo, hi);
        return Vertex2D{p, UvAt(rect, uv, p), c, GreyAmount};
    };
    std::vector<Vertex2D> vertices{at(center, color)};
    std::vector<uint32_t> indices;
    for (int i = 0; i < pieces; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(pieces);
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        vertices.push_back(at(center + d * inner, color));
        vertices.push_back(at(center + d * radius, clear));
        const auto a = static_cast<uint32_t>(1 + 2 * i), b = static_cast<uint32_t>(1 + 2 * ((i + 1) % pieces));
        indices.insert(indices.end(), {0, a, b, a, a + 1, b + 1, a, b + 1, b});
    }
    painter.Triangles(vertices, indices, SpriteTexture(Sprite));
}
