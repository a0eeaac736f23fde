/*
 * Holds the one store that the AssetCache templates share, and loads text assets as strings.
 */
#include "engine/scene/AssetCache.h"

std::unordered_map<std::type_index, AssetCache::Table>& AssetCache::Store() {
    // Built on first use.
    static std::unordered_map<std::type_index, Table> store;
    return store;
}

std::shared_ptr<std::string> AssetLoader<std::string>::Load(std::string_view path) {
    auto text = Assets::ReadText(path, {".tsv", ".txt", ".json", ".xml"});
    if (!text) return nullptr;
    return std::make_shared<std::string>(std::move(*text));
}
