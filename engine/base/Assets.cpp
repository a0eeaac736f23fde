#include "engine/base/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The file that marks an asset folder.
constexpr const char* IndexFile = "sunpress-assets.txt";

bool IsAssetFolder(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / IndexFile, ec);
}

fs::path ProgramFolder(const std::string& argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}
} // namespace

std::optional<fs::path> Assets::Locate(const std::string& argv0, const std::string& given) {
    if (!given.empty()) {
        if (IsAssetFolder(given)) return fs::absolute(given);
        return std::nullopt;
    }
    if (const char* env = std::getenv("SUNPRESS_ASSETS"); env && IsAssetFolder(env)) return fs::absolute(env);
    fs::path folder = ProgramFolder(argv0);
    for (int up = 0; up < 4 && !folder.empty(); ++up) {
        for (const fs::path& candidate : {folder / "assets", folder / "share" / "sunpress" / "assets"})
            if (IsAssetFolder(candidate)) return candidate;
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
#ifdef SUNPRESS_SOURCE_ASSETS
    if (IsAssetFolder(SUNPRESS_SOURCE_ASSETS)) return fs::path(SUNPRESS_SOURCE_ASSETS);
#endif
    return std::nullopt;
}

bool Assets::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    if (path.size() > 1 && path[1] == ':') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view segment =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Assets::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!IsSafe(path)) return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : extensions) {
        fs::path file = s_root / (std::string(path) + std::string(ext));
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> Assets::ReadText(std::string_view path, std::initializer_list<std::string_view> extensions) {
    auto file = Find(path, extensions);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}
