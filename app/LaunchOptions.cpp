/*
 * Turns the command line into LaunchOptions with CLI11 and supplies the size, save folder and
 * asset folder helpers it shares. The size and save folder are read as plain text and converted
 * after the parse, while the fullscreen flag and asset folder go straight into the options.
 */
#include "app/LaunchOptions.h"

#include "engine/base/Assets.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {
bool ParseSide(std::string_view text, int& side) {
    // The number must fill the whole text, so "800px" and an empty side both fail.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
    return ec == std::errc() && end == text.data() + text.size() && side >= 1 && side <= 16384;
}
} // namespace

bool ParseSize(std::string_view text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return false;
    // Written only when both sides are good, so a failure leaves the caller's values alone.
    // "1280x800x2" splits at the first x and fails on "800x2".
    width = w;
    height = h;
    return true;
}

fs::path DefaultSaveFolder() {
    // A relative XDG_DATA_HOME is passed over for HOME; with neither, the folder is relative to
    // the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "sunpress";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/sunpress";
    return fs::path(".sunpress");
}

std::optional<fs::path> FindAssets(const std::string& argv0, const std::string& given, std::string* error) {
    if (auto found = Assets::Locate(argv0, given)) return found;
    if (error) {
        *error = given.empty() ? "cannot find the game's assets; give their folder with --assets DIR"
                               : "no game assets in " + given + " (it has no sunpress-assets.txt)";
    }
    return std::nullopt;
}

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, int& exitCode) {
    CLI::App cli{"Sunpress: an idle game of vineyards, presses and juice.", "sunpress"};
    cli.set_version_flag("--version", "sunpress " SUNPRESS_VERSION);
    std::string saveDir, size = "1280x800";
    cli.add_option("--save-dir", saveDir, "Folder of the saved game (default: " + DefaultSaveFolder().string() + ")");
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--assets", options.assets, "Folder of the game's assets (default: found beside the program)");
    try {
        cli.parse(argc, argv);
        // Checked inside the try, so that a bad size is reported like the parser's own errors.
        if (!ParseSize(size, options.width, options.height))
            throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT, such as 1280x800, not " + size);
    } catch (const CLI::ParseError& e) {
        // Help and version arrive as exceptions too, with code 0, and cli.exit prints their text.
        // Other codes become 2.
        exitCode = e.get_exit_code();
        if (exitCode == 0) {
            cli.exit(e);
            return false;
        }
        std::fprintf(stderr, "sunpress: %s\n", e.what());
        exitCode = 2;
        return false;
    }
    options.saveDir = saveDir.empty() ? DefaultSaveFolder() : fs::path(saveDir);
    exitCode = 0;
    return true;
}
