#pragma once
// The game program's command line, and the pieces of it that the playtest driver shares.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct LaunchOptions {
    std::filesystem::path saveDir; // the user's data folder unless given
    std::string assets;            // empty: found from where the program is
    int width = 1280;
    int height = 800;
    bool fullscreen = false;
};

// False when the program should end at once, with exitCode: 0 after --help or --version, 2 for a bad command line
// (said in one line on standard error).
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, int& exitCode);

// $XDG_DATA_HOME/sunpress, or ~/.local/share/sunpress.
std::filesystem::path DefaultSaveFolder();
// "1280x800"; false for anything else, or a side outside 1 to 16384.
bool ParseSize(std::string_view text, int& width, int& height);
// The asset folder from --assets (empty: wherever the program is started from), or error in one line.
std::optional<std::filesystem::path> FindAssets(const std::string& argv0, const std::string& given, std::string* error);
