#pragma once
// The asset folder and paths into it. Asset paths have no extension ("Prefabs/MainGame/Crusher"); saved texts are
// joined into them, so an absolute path or a ".." segment finds nothing.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class Assets {
public:
    static void SetRoot(std::filesystem::path root) { s_root = std::move(root); }
    static const std::filesystem::path& Root() { return s_root; }

    // Finds the assets wherever the game is started from: the given folder, $SUNPRESS_ASSETS, beside or above the
    // program, or the installed share folder. Empty when none holds the asset index.
    static std::optional<std::filesystem::path> Locate(const std::string& argv0, const std::string& given = {});

    static bool IsSafe(std::string_view path);
    // The first existing file of the path with one of the extensions (each with its dot, or "" for none).
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    static std::optional<std::string> ReadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

private:
    static inline std::filesystem::path s_root = "assets";
};
