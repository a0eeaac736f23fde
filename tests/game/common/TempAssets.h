#pragma once
// A throw-away asset folder: the asset root points at it while it lives, and nothing read before is remembered.
#include "engine/base/Assets.h"
#include "engine/scene/AssetCache.h"
#include "engine/ui/Sprites.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempAssets {
public:
    TempAssets() {
        static int count = 0;
        _root = std::filesystem::temp_directory_path() /
                ("sunpress-common-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(_root);
        Write("sunpress-assets.txt", "test assets\n");
        _previous = Assets::Root();
        Assets::SetRoot(_root);
        AssetCache::Clear();
        Sprites::Clear();
    }
    ~TempAssets() {
        Assets::SetRoot(_previous);
        AssetCache::Clear();
        Sprites::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    // A path with its extension, under the folder.
    void Write(const std::string& path, const std::string& text) {
        auto file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Remove(const std::string& path) { std::filesystem::remove(_root / path); }

    // A small square picture.
    static std::string Svg(const char* colour = "#ffffff") {
        return std::string(
                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill=")") +
               colour + R"("/></svg>)";
    }

private:
    std::filesystem::path _root;
    std::filesystem::path _previous;
};
