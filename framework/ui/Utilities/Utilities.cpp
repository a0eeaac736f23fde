/*
 * Keeps image lists in a map under their names. Ownership is shared, so a list that a caller still
 * holds outlives its unloading or replacement here.
 */
#include "framework/ui/Utilities/Utilities.h"

#include "engine/base/Log.h"

#include <cassert>

namespace Quillon::UI::Utilities {

std::shared_ptr<ImageList> Utilities::LoadImageList(const std::string& name, std::string_view path) {
    auto list = ImageList::Load(path);
    // A failed load leaves an earlier list of that name in place.
    if (list) _imageList[name] = list;
    return list;
}

std::shared_ptr<ImageList> Utilities::GetImageList(std::string_view name) const {
    auto it = _imageList.find(name);
    if (it == _imageList.end() || !it->second) {
        Log::Warn("Utilities.GetImageList: {} is NULL", name);
        return nullptr;
    }
    return it->second;
}

void Utilities::UnloadImageList(std::string_view name) {
    auto it = _imageList.find(name);
    assert(it != _imageList.end() && "UnloadImageList of a list never loaded");
    // The key stays with a null pointer, which GetImageList treats as missing and a second unload
    // accepts.
    if (it != _imageList.end()) it->second.reset();
}

} // namespace Quillon::UI::Utilities
