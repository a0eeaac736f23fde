#pragma once
// Sprites by asset path, each loaded once: "Sprites/Icons/Coin" is assets/Sprites/Icons/Coin.svg or .png. An atlas is
// simply a folder of pictures, its SVGs and PNGs packed into one texture the first time one of them is asked for, so
// that the icons of a screen draw together, and its model pictures each drawn into a texture of its own when a frame
// first shows them; in a template it is written "Sprites/Icons:Coin".
//
// SVGs are rasterised at RasterScale pixels per canvas unit and drawn from there; a nine-slice border is given on the
// SVG's root element in its own units, `data-border="24"` or `data-border="left bottom right top"`.
#include "engine/render/Texture.h"
#include "engine/scene/FieldCodec.h"

#include <memory>
#include <string>
#include <string_view>

using SpriteRef = std::shared_ptr<Sprite>;

class Sprites {
public:
    // Null, with an error logged once, when there is no such picture.
    static SpriteRef Get(std::string_view path);
    static SpriteRef FromAtlas(std::string_view atlasPath, std::string_view name);
    // "Folder/Name" or "Atlas:Name"; empty text or "none" gives null.
    static SpriteRef Parse(std::string_view text);

    // Changing the scale draws every loaded SVG again, in place, so sprites already handed out stay valid.
    static void SetRasterScale(float scale);
    static float RasterScale();
    // Forgets everything loaded; sprites handed out keep their pictures.
    static void Clear();
};

// Sprite fields of components read their text through Sprites::Parse.
bool ParseField(std::string_view text, SpriteRef& out, FieldContext& context);
