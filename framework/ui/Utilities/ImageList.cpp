/*
 * Reads named pictures from a JSON asset into a vector and looks them up by a linear search.
 */
#include "framework/ui/Utilities/ImageList.h"

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Quillon::UI::Utilities {

float ImageData::GetWidth() const { return Sprite ? Sprite->size.x : 0; }
float ImageData::GetHeight() const { return Sprite ? Sprite->size.y : 0; }

const ImageData* ImageList::GetImage(std::string_view name) const {
    for (const ImageData& image : Images)
        if (image.Name == name) return &image;
    // A pointer returned above leads into the vector, so it holds only while the list lives and
    // its vector is not changed.
    return nullptr;
}

std::shared_ptr<ImageList> ImageList::Load(std::string_view path) {
    auto text = Assets::ReadText(path, {".json"});
    if (!text) return nullptr;
    std::string error;
    auto json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        // The error text stays empty when the JSON parses but is, say, an array, hence the second
        // wording.
        Log::Error("Image list {}: {}", path, error.empty() ? "not a JSON object" : error);
        return nullptr;
    }
    auto list = std::make_shared<ImageList>();
    for (const Json& item : json->value("Images", Json::array())) {
        // Entries that are not objects are skipped, so an index in the list can be lower than in
        // the asset.
        if (!item.is_object()) continue;
        ImageData image;
        image.Name = item.value("Name", std::string());
        image.Sprite = Sprites::Parse(item.value("Sprite", std::string()));
        list->Images.push_back(std::move(image));
    }
    return list;
}

} // namespace Quillon::UI::Utilities
