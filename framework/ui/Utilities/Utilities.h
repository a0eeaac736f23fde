#pragma once
// What scripts and bindings use to pick pictures and colours: image lists kept by name, and colours.
#include "framework/core/Lifetime.h"
#include "framework/ui/Utilities/Color.h"
#include "framework/ui/Utilities/ImageList.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quillon::UI::Utilities {

class Utilities : public Single<Utilities> {
public:
    static Utilities& GetInstance() { return Instance(); }

    // Loads the asset and keeps it under the name, replacing an earlier one; null when there is no such asset.
    std::shared_ptr<ImageList> LoadImageList(const std::string& name, std::string_view path);
    // Null, with a log line, when nothing is kept under the name.
    std::shared_ptr<ImageList> GetImageList(std::string_view name) const;
    // The name must have been loaded before.
    void UnloadImageList(std::string_view name);

    Color GetColor(float r, float g, float b, float a) const { return Color(r, g, b, a); }
    Color GetColor(float r, float g, float b) const { return Color(r, g, b, 1); }
    Color GetColor() const { return Color(); }

private:
    friend class Single<Utilities>;
    Utilities() = default;
    std::map<std::string, std::shared_ptr<ImageList>, std::less<>> _imageList;
};

} // namespace Quillon::UI::Utilities
