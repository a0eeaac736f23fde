#pragma once
// What turns a raw picture of a model into an icon that sits on a cream card: a dark outline, a soft shadow under
// it, a greyed look for what is still locked, and one piece of a picture among the faded rest. Each works in place
// on straight-alpha pixels.
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

class PictureEffects {
public:
    // Half the width and height, each pixel the mean of four: a picture drawn at twice its size comes out smooth.
    static Image Halve(const Image& image);

    // A ring of `width` pixels around everything drawn, in `color`, with soft edges.
    static void Outline(Image& image, float width, const glm::vec4& color);
    // A blurred shadow of the picture, `drop` pixels lower, in `color` (its alpha sets how dark).
    static void DropShadow(Image& image, float drop, const glm::vec4& color);
    // Colour drained to a cool grey, and darker: what cannot be had yet.
    static void Grey(Image& image);
    // Keeps piece `index` (from 1) of `count` upright strips of what is drawn as it is; the rest is greyed and faint.
    static void Piece(Image& image, int index, int count);
};
