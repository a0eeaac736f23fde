#pragma once
// Named pictures loaded as one asset, for scripts and bindings that pick a picture by name. The asset is JSON:
//
//     {"Images": [{"Name": "coin", "Sprite": "Sprites/Icons/Coin"}, {"Name": "gem", "Sprite": "Sprites/Icons/Gem"}]}
#include "engine/ui/Sprites.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::UI::Utilities {

class IImage {
public:
    virtual ~IImage() = default;
    virtual const std::string& GetName() const = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
};

class ImageData final : public IImage {
public:
    ImageData() = default;
    ImageData(std::string name, SpriteRef sprite) : Name(std::move(name)), Sprite(std::move(sprite)) {}

    const std::string& GetName() const override { return Name; }
    // In the picture's own pixels; zero without one.
    float GetWidth() const override;
    float GetHeight() const override;

    std::string Name;
    SpriteRef Sprite;
};

class IImageList {
public:
    virtual ~IImageList() = default;
    virtual int GetNumImage() const = 0;
    // The first of that name; null when none.
    virtual const ImageData* GetImage(std::string_view name) const = 0;
    // The index must be within the list.
    virtual const ImageData& GetImage(int id) const = 0;
};

class ImageList final : public IImageList {
public:
    // Null when there is no such asset or it does not read.
    static std::shared_ptr<ImageList> Load(std::string_view path);

    int GetNumImage() const override { return static_cast<int>(Images.size()); }
    const ImageData* GetImage(std::string_view name) const override;
    const ImageData& GetImage(int id) const override { return Images.at(static_cast<size_t>(id)); }

    std::vector<ImageData> Images;
};

} // namespace Quillon::UI::Utilities
