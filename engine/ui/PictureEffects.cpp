/*
 * Works on straight-alpha pixels, four bytes each, stored row after row without gaps. Outline and
 * DropShadow each turn the picture's alpha into a coverage value per pixel, and OverLayer then
 * lays a flat colour beneath the picture by that coverage. The merged result is written back, so
 * order matters: a shadow added after an outline is cast by the outline too. The in-place effects
 * keep the image's size, so a ring or shadow that would pass its border is cut off there, and the
 * picture needs clear margins.
 */
#include "engine/ui/PictureEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
uint8_t* At(Image& image, int x, int y) { return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4]; }

float AlphaAt(const Image& image, int x, int y) {
    return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] / 255.0f;
}

// Adding 0.5 rounds to the nearest byte, so 0.5 gives 128; the clamp keeps the cast in range.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Lays the picture over a layer of one colour whose coverage is given per pixel.
void OverLayer(Image& image, const std::vector<float>& coverage, const glm::vec4& color) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = At(image, x, y);
            float top = p[3] / 255.0f;
            // The layer counts only where the picture lets it through: a top alpha of 0.5 over
            // full coverage with color.a 0.8 gives under 0.4 and alpha 0.9.
            float under = coverage[static_cast<size_t>(y) * image.width + x] * color.a * (1 - top);
            float alpha = top + under;
            // Nothing to show here, and the division below would be by zero.
            if (alpha <= 0) continue;
            // Both colours are weighted by their share, and dividing by the joint alpha brings the
            // sum back to straight alpha.
            for (int c = 0; c < 3; ++c)
                p[c] = Byte((p[c] / 255.0f * top + color[c] * under) / alpha);
            p[3] = Byte(alpha);
        }
}

// One pass of a box blur along rows or columns.
std::vector<float> BoxBlur(const std::vector<float>& in, int width, int height, int radius, bool alongRows) {
    // Written to a separate buffer because the running sum still needs the unblurred values it
    // will subtract later.
    std::vector<float> out(in.size(), 0);
    int length = alongRows ? width : height, lines = alongRows ? height : width;
    auto index = [&](int line, int i) {
        return alongRows ? static_cast<size_t>(line) * width + i : static_cast<size_t>(i) * width + line;
    };
    // The divisor stays the same at the ends, so what lies outside counts as zero: with radius 1,
    // a line of ones starts at 2/3.
    float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        float sum = 0;
        // Fills the window for the first pixel; from then on each step costs one subtraction and
        // one addition, whatever the radius.
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length) sum += in[index(line, i)];
        for (int i = 0; i < length; ++i) {
            out[index(line, i)] = sum * scale;
            // Slides the window on to i + 1: with radius 2 at i = 5 it covers 3 to 7, so 3 leaves
            // and 8 enters.
            int leaving = i - radius, entering = i + radius + 1;
            if (leaving >= 0) sum -= in[index(line, leaving)];
            if (entering < length) sum += in[index(line, entering)];
        }
    }
    return out;
}
} // namespace

Image PictureEffects::Halve(const Image& image) {
    Image half;
    // An odd last column or row is dropped: a width of 5 gives 2, which also keeps the 2 by 2
    // reads inside the source.
    half.width = image.width / 2;
    half.height = image.height / 2;
    half.pixels.assign(static_cast<size_t>(half.width) * half.height * 4, 0);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            // Averaged with alpha as weight, so that clear neighbours leave no dark fringe.
            float sum[3] = {0, 0, 0}, alpha = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const uint8_t* p = &image.pixels[(static_cast<size_t>(2 * y + dy) * image.width + 2 * x + dx) * 4];
                    float a = p[3] / 255.0f;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c] * a;
                    alpha += a;
                }
            uint8_t* q = At(half, x, y);
            // One opaque pixel of value 200 among three clear ones gives 200 / 1 = 200 here and an
            // alpha of 64 below, so the colour holds while the edge softens. Four clear pixels
            // have no weight to divide by and become black.
            for (int c = 0; c < 3; ++c)
                q[c] = alpha > 0 ? static_cast<uint8_t>(std::min(255.0f, sum[c] / alpha + 0.5f)) : 0;
            q[3] = Byte(alpha / 4);
        }
    return half;
}

void PictureEffects::Outline(Image& image, float width, const glm::vec4& color) {
    if (width <= 0 || image.Empty()) return;
    const int reach = static_cast<int>(std::ceil(width));
    const int side = 2 * reach + 1;
    // How much each neighbour within reach lends, by its offset: the same for every pixel, so worked out once.
    std::vector<float> edges(static_cast<size_t>(side) * side);
    // The weight falls from 1 to 0 over one pixel centred on `width`. With width 2 a neighbour 1
    // away lends 1, one 2 away lends 0.5, and the corner at 2.83 lends nothing, which rounds the
    // ring.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            edges[static_cast<size_t>(dy + reach) * side + dx + reach] =
                std::clamp(width + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
    std::vector<float> alpha(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = image.pixels[i * 4 + 3] / 255.0f;
    std::vector<float> ring(alpha.size(), 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (alpha[static_cast<size_t>(y) * image.width + x] >= 1) continue; // hidden under the picture anyway
            // Offsets are cut to the image's columns, so the inner loop needs no bounds test: at x
            // = 1 with reach 3, left is -1.
            const int left = std::max(-reach, -x), right = std::min(reach, image.width - 1 - x);
            float most = 0;
            // Takes the strongest neighbour, not a sum, so crowded neighbours don't thicken the
            // ring; at 1 nothing can beat it and the search ends.
            for (int dy = std::max(-reach, -y); dy <= reach && y + dy < image.height && most < 1; ++dy) {
                // Both pointers stand at offset zero, so the same signed dx indexes the alpha row
                // and the weight row.
                const float* row = &alpha[static_cast<size_t>(y + dy) * image.width + x];
                const float* edge = &edges[static_cast<size_t>(dy + reach) * side + reach];
                for (int dx = left; dx <= right; ++dx)
                    most = std::max(most, row[dx] * edge[dx]);
            }
            ring[static_cast<size_t>(y) * image.width + x] = most;
        }
    OverLayer(image, ring, color);
}

void PictureEffects::DropShadow(Image& image, float drop, const glm::vec4& color) {
    if (drop <= 0 || image.Empty()) return;
    int shift = static_cast<int>(std::round(drop));
    std::vector<float> shadow(static_cast<size_t>(image.width) * image.height, 0);
    // The first `shift` rows have no source row above them and stay at zero. A shift of the
    // image's height or more leaves no shadow at all.
    for (int y = shift; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            shadow[static_cast<size_t>(y) * image.width + x] = AlphaAt(image, x, y - shift);
    // The blur grows with the drop: a drop of 10 gives radius 6, a window of 13 pixels. The floor
    // of 1 keeps small drops soft.
    int radius = std::max(1, static_cast<int>(std::round(drop * 0.6f)));
    // Two box passes each way come close enough to a gaussian.
    for (int pass = 0; pass < 2; ++pass) {
        shadow = BoxBlur(shadow, image.width, image.height, radius, true);
        shadow = BoxBlur(shadow, image.width, image.height, radius, false);
    }
    OverLayer(image, shadow, color);
}

void PictureEffects::Grey(Image& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        uint8_t* p = &image.pixels[i];
        float luma = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
        // Squeezes brightness into a narrow range and tints it: black becomes 55, 57, 61 and white
        // 175, 184, 196. Alpha is left as it was.
        glm::vec3 cool = glm::vec3(0.86f, 0.90f, 0.96f) * (0.25f + luma * 0.55f);
        for (int c = 0; c < 3; ++c)
            p[c] = Byte(cool[c]);
    }
}

void PictureEffects::Piece(Image& image, int index, int count) {
    // An index outside 1 to count leaves the picture whole, with nothing greyed.
    if (count <= 0 || index < 1 || index > count) return;
    // The strips share out what is drawn, not the whole width, so that every piece holds some of the picture.
    int left = image.width, right = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (AlphaAt(image, x, y) > 0.5f) {
                // `right` is one past the last drawn column. If no pixel is more than half opaque,
                // left stays at the width and right at 0, and the test below returns.
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    if (left >= right) return;
    // Multiplying before dividing makes neighbouring strips share their cut, without gap or
    // overlap: columns 10 to 110 in three pieces give 10-43, 43-76 and 76-110.
    int from = left + (right - left) * (index - 1) / count, to = left + (right - left) * index / count;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (x >= from && x < to) continue;
            uint8_t* p = At(image, x, y);
            // The rest becomes a light grey between 0.42 and 0.82 at half its alpha. Faint pixels
            // outside left and right belong to no strip and always fade.
            float luma = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(0.42f + luma * 0.4f);
            p[3] = static_cast<uint8_t>(p[3] * 0.5f);
        }
}
